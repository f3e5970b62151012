/*
 * Takes the driver from one screen to the next, either by clicking the buttons a player would or
 * by putting in a gameplay screen directly. Each way begins by waiting for a screen to leave from,
 * so calls can follow one another with no waits between them. The direct ways set the campaign
 * position first and then share one swap.
 */
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "brax/vfs/VFS.hpp"
#include "driver/GameDriver.hpp"
#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tools {

using namespace zolt;

void GameDriver::awaitTitle() {
    awaitScreen<LaunchScreen>();
}

void GameDriver::startNewGame() {
    auto& title = awaitScreen<LaunchScreen>();
    click(title.content()->clip("playBtn_mc"));
    if (title.question()) click(title.question()->clip("panel_mc.confirmBtn_mc"));
    awaitScreen<IntroScreen>();
}

void GameDriver::skipCutscene() {
    click(awaitScreen<CutSceneScreen>().content()->clip("skipBtn_mc"));
}

void GameDriver::openLevelSelect() {
    click(awaitScreen<LaunchScreen>().content()->clip("levelSelectBtn_mc"));
    awaitScreen<LevelSelectScreen>();
}

GameplayScreen& GameDriver::chooseLevel(int number) {
    click(awaitScreen<LevelSelectScreen>().content()->clip("lvl" + std::to_string(number) + "_mc"));
    return awaitScreen<GameplayScreen>();
}

GameplayScreen& GameDriver::openLevel(const std::string& name) {
    // Any active screen will do; the wait makes sure that the game object exists before it is
    // used.
    awaitScreen<brax::Screen>();
    zirez().levelInd = zirez().levelSequence.indexOf(name);
    if (zirez().levelInd < 0) throw Error("The campaign has no level " + name);
    return showGameplay(make<GameplayScreen>(zirez().levelSequence, name));
}

GameplayScreen& GameDriver::openLevelText(std::string_view text, const std::string& name) {
    awaitScreen<brax::Screen>();
    const std::filesystem::path file = mScratchFolder / "level.zlv";
    platform::writeFileAtomically(file, text);

    const auto handle = [&] {
        return brax::VFS::root()->resolvePath("content/data/levels/" + name + ".zlv");
    };
    // An entry of that name may stand from an earlier call or from the campaign. It is unlinked
    // first, and the path is then resolved anew for the file to be created.
    if (handle()->exists()) handle()->unlink();
    const auto level = handle();
    level->createFile(static_cast<double>(text.size()), make<brax::TextLoader>(platform::fileUrl(file)));
    level->load();
    // The text has to be in before the gameplay screen is made from the level's name.
    waitUntil("the level to load", [&] { return level->isLoaded(); });

    // The campaign passed below holds this one level, so its index is 0.
    zirez().levelInd = 0;
    return showGameplay(make<GameplayScreen>(brax::List<std::string>{name}, name));
}

GameplayScreen& GameDriver::showGameplay(const Ref<GameplayScreen>& screen) {
    mRuntime->handle([&] {
        // The old screens exit before the new one is added, so this loop cannot reach the new one.
        for (const auto& member : zirez().screenManager().screens().iterator())
            member.as<brax::Screen>()->exit();
        zirez().screenManager().addScreen(screen);
    });
    return awaitScreen<GameplayScreen>();
}

} // namespace tools
