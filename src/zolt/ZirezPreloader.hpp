#pragma once

#include "brax/Preloader.hpp"
#include "zolt/ui/controls/PreloaderCtrl.hpp"

namespace zolt {

/// The game's first object: it shows the preloading art until it has created `Main`.
class ZirezPreloader : public brax::Preloader {
public:
    Ref<PreloaderCtrl> preloaderUI;

protected:
    void setUp() override;
    std::string mainClass() const override { return "com.ostrel.zolt.Main"; }
};

} // namespace zolt
