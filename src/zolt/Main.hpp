#pragma once

#include "brax/Program.hpp"
#include "zolt/Base.hpp"
#include "zolt/Edition.hpp"

namespace ws {
class Dezi;
}

namespace zolt {

class PreloaderCtrl;

/// The application object: it runs the platform's gate, then the engine's start-up behind the loading art,
/// and then holds the screens.
class Main : public brax::Program {
public:
    // The start-up art, by its names in content/startup.
    static constexpr std::string_view DEZI_CTRL = "Main_DEZI_CTRL";
    static constexpr std::string_view LOGOUT_POPUP_CLASS = "Main_LOGOUT_POPUP_CLASS";
    static constexpr std::string_view SPLASH_CTRL = "Main_SPLASH_CTRL";
    static constexpr std::string_view LOAD_CTRL = "Main_LOAD_CTRL";

    static void describe(ClassBuilder<Main>& type);

    static constexpr int stageWidth() { return 940; }
    static constexpr int stageHeight() { return 640; }

    brax::ILoadProgressCtrl* loaderUI() const override;
    bool standAlone() const { return Edition::current.standAlone; }
    /// The platform client; null until the program is on the stage.
    ws::Dezi* dezi() const { return mDezi.get(); }
    /// Null until the engine's start-up begins.
    const Ref<platform::DisplayObject>& loadCtrl() const { return mLoadCtrl; }
    void removeLoader();

    void dispose() override;

protected:
    GameClass gameClass() const override;
    void main() override;
    void addContent(brax::BulkLoader& loader) override;

private:
    PreloaderCtrl* preloaderUI() const;
    void startEngine();

    Ref<ws::Dezi> mDezi;
    Ref<platform::DisplayObject> mLoadCtrl;
};

} // namespace zolt
