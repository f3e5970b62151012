#pragma once

#include "brax/ui/controls/ILoadProgressCtrl.hpp"
#include "platform/display/Sprite.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// Holds the preloading art. It is gone before the first file loads, so it shows neither progress nor errors.
class PreloaderCtrl : public platform::Sprite, public brax::ILoadProgressCtrl {
public:
    explicit PreloaderCtrl(Ref<platform::DisplayObject> art = nullptr) {
        if (art) addChild(std::move(art));
    }

    void setStatus(const std::string&) override {}
    void setProgress(double) override {}
    void setError(const Error&) override {}
    void clearProgress() override {}
};

} // namespace zolt
