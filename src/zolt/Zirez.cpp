/*
 * Runs the game object from set-up to disposal and holds the screen manager, survey, music fade
 * and platform connectors. setUp() builds the display and fits it to the window; initialize()
 * reads loaded content, registers sounds and component data, and then goes to the platform or
 * straight to startGame(). That fills the level lists, shows the launch screen and takes the
 * loading art away. update() also drives the save notice and the fade of the title music, which
 * begins when the launch screen continues.
 */
#include "zolt/Zirez.hpp"

#include "brax/animation/ValueTween.hpp"
#include "brax/audio/SoundBank.hpp"
#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "brax/ui/controls/DevPanel.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/Strings.hpp"
#include "platform/runtime/Runtime.hpp"
#include "zolt/Edition.hpp"
#include "zolt/Main.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/SaveNoticeCtrl.hpp"
#include "zolt/ui/controls/SurveyCtrl.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/utils/RecursionUtils.hpp"

namespace zolt {

using brax::ContentManager;
using platform::Event;
using platform::Runtime;

namespace {
constexpr double MUSIC_FADE_SECONDS = 2;
constexpr const char* SURVEY_LINK = "https://survey.example.org/zolt";
} // namespace

Zirez::Zirez(Main& program) : Game(&program), mMain(program) {
    sInstance = this;
}

Zirez::~Zirez() {
    // A newer instance may have taken over sInstance, and its entry must survive the end of this
    // one.
    if (sInstance == this) sInstance = nullptr;
}

void Zirez::setUp() {
    // First, so that its console has what the rest logs.
    if (Edition::current.developer) mDevPanel = make<brax::DevPanel>();
    mScreenManager = make<brax::ScreenManager>(this);
    mSoundChannels.zirez_st().play(VideDozadIduvura::TITLE_MUSIC, true);
    Game::setUp();

    addComponent(mScreenManager);
    mMain.addChild(mScreenManager->display());
    mPathSearch = make<RecursionUtils>();
    GameData::init();
    mSurvey = make<SurveyCtrl>(mMain, SURVEY_LINK);
    hideSurvey();
    // Added after the screens, so that it lies above them.
    if (mDevPanel) mMain.addChild(mDevPanel);
    if (isMobile()) becomeTabletApp();

    stage().setScaleMode(platform::Stage::ScaleMode::NO_SCALE);
    // Main::main() had clipped to 940 by 640; without the clip, art can also fill the margins of
    // the window.
    mMain.setClipRect(std::nullopt);
    stage().addEventListener(Event::RESIZE, this, &Zirez::fitToWindow);
    fitToWindow();
}

void Zirez::initialize() {
    Game::initialize();
    brax::SoundManager::addSoundBank(ContentManager::getContent<brax::SoundBank>("audio/Sfx.sound"));
    ComponentExports::init();
    ComponentTypes::init();
    if (mMain.dezi())
        connectToPlatform();
    else
        startGame();
}

void Zirez::startGame() {
    for (const std::string& name :
         platform::split(ContentManager::getContent<std::string>("data/final"), ",")) {
        // The two lists grow together: "a,b,c" gives three names and three false flags, and an
        // index means the same level in both.
        levelSequence.add(name);
        completedLevels.add(false);
    }
    gotoLaunchScreen();
    // Last, so the launch screen is already up when the loading art goes.
    mMain.removeLoader();
}

void Zirez::dispose() {
    // Without a screen manager there is no set-up to undo.
    if (!mScreenManager) return;
    stage().removeEventListeners(this);
    // The runtime may be gone before the game, and current() must not be asked then.
    if (Runtime::exists()) Runtime::current().removeEventListeners(this);
    if (mDevPanel) mDevPanel->dispose();
    disposeSurvey();
    removeSaveNotice();
    mScreenManager->dispose();
    platform::retire(mScreenManager);
    platform::retire(mSaveConnector);
    platform::retire(mTrackingConnector);
    Game::dispose();
}

void Zirez::update(brax::TimeSpan& dt) {
    Game::update(dt);
    if (mSaveNotice) mSaveNotice->update(dt);
    if (!mMusicFade) return;
    // While muted, the fade runs on without writing a volume, which could otherwise make the music
    // audible.
    if (!mSoundChannels.muted()) mSoundChannels.zirez_st().setVolume(mMusicFade->value());
    // Stays last, since endTitleMusic() retires the tween when it finishes.
    mMusicFade->update(dt);
}

void Zirez::gotoLaunchScreen() {
    const auto title = make<LaunchScreen>();
    mScreenManager->addScreen(title);
    title->onContinue.addDelegate(this, &Zirez::fadeTitleMusic);
}

void Zirez::fadeTitleMusic() {
    mMusicFade = make<brax::ValueTween>(mSoundChannels.zirez_st().volume(), 0, MUSIC_FADE_SECONDS);
    mMusicFade->rewind();
    mMusicFade->onFinished.addDelegate(this, &Zirez::endTitleMusic);
}

void Zirez::endTitleMusic() {
    platform::retire(mMusicFade);
    mSoundChannels.zirez_st().stop();
    // The outro plays on this voice again, and would take a faded-out volume for the game being muted.
    mSoundChannels.zirez_st().setVolume(mSoundChannels.muted() ? 0 : 1);
}

bool Zirez::isMobile() const {
    // The player type "Desktop" stands for the tablet app here, as it does in StatusBar.
    return Runtime::current().info().playerType == "Desktop";
}

void Zirez::becomeTabletApp() {
    Runtime& runtime = Runtime::current();
    runtime.mixer().audioMode = platform::Mixer::AudioMode::AMBIENT;
    runtime.addEventListener(Event::DEACTIVATE, this, [this] { mSoundChannels.focusOutMute(); });
    runtime.addEventListener(Event::ACTIVATE, this, [this] { mSoundChannels.focusInMute(); });
    stage().fullScreen = true;
}

void Zirez::fitToWindow() {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    // The smaller ratio wins, so the whole area fits: a window of 1880 by 640 gives min(2, 1) = 1,
    // a left margin of (1880 - 940) / 2 = 470 and none at the top.
    const double scale = std::min(width / Main::stageWidth(), height / Main::stageHeight());
    mMain.setMatrix({scale, 0, 0, scale, (width - Main::stageWidth() * scale) / 2,
                     (height - Main::stageHeight() * scale) / 2});
}

void Zirez::updateLiquidColor(int pH, platform::Sprite& layer) {
    constexpr platform::ColorTransform ACID{1, 1, 0.3};
    constexpr platform::ColorTransform BASE{1, 0.5, 0.7, 1, 30, 0, 50};
    // A pH from 5 to 11 gets the default transform, which also clears a tint set earlier; 4 is
    // still acid and 12 already base.
    layer.child<platform::DisplayObject>("mount_mc")
        .setColorTransform(pH <= 4    ? ACID
                           : pH >= 12 ? BASE
                                      : platform::ColorTransform{});
}

void Zirez::showSurvey() {
    // The survey is made in setUp(), so an earlier call does nothing.
    if (mSurvey) mSurvey->show();
}

void Zirez::hideSurvey() {
    if (mSurvey) mSurvey->hide();
}

void Zirez::disposeSurvey() {
    if (mSurvey) mSurvey->dispose();
    platform::retire(mSurvey);
}

void Zirez::traceClickedObject(const Event& click) {
    // The target has to be a display object; for another type the reference cast throws
    // std::bad_cast.
    brax::DisplayUtils::backtraceSceneTree(dynamic_cast<platform::DisplayObject&>(*click.target()));
}

} // namespace zolt
