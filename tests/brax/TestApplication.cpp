/*
 * Supplies the application that the start-up tests run: it writes the sources, registers the
 * classes, and shows a menu that leads to a second screen. The preloader makes a `TestProgram` by
 * name, the program loads the content, and the game then puts its first screen on display. Screens
 * get their look from the packed library, so the symbol and clip names used here must match those
 * in `writeContent`.
 */
#include "brax/TestApplication.hpp"

#include "brax/ArtClasses.hpp"
#include "brax/audio/SoundManager.hpp"
#include "brax/content/BulkLoader.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "brax/vfs/VFS.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "support/Sounds.hpp"

namespace tests {

using namespace brax;
using platform::MouseEvent;

namespace {

/// A screen whose button leads on to the symbol "Second".
class TestScreen : public Screen {
public:
    TestScreen(TestGame& game, const std::string& symbol)
        : mGame(game), mContent(ContentManager::getContent<GuiControl>("ui/Screens(" + symbol + ")")) {
        mContent->setName(symbol);
    }

    void loadContent() override {
        mContent->child<Button>("next_mc").addEventListener(MouseEvent::CLICK, this, &TestScreen::goOn);
        // "Second" has no `music_mc`, so null is normal here.
        if (auto* toggle = mContent->findChild<ToggleButton>("music_mc"))
            toggle->addEventListener(ToggleButton::TOGGLE, this, [=, this] { playMusic(toggle->isOn()); });
    }

    void update(TimeSpan& dt) override {
        Screen::update(dt);
        mContent->update(dt);
    }

    void render(SpriteRenderer& renderer) override { renderer.render(mContent); }

private:
    void goOn() {
        SoundManager::play("click");
        // The next screen is added before this one leaves, so the manager is not left without a
        // screen in between.
        screenManager()->addScreen(make<TestScreen>(mGame, "Second"));
        exit();
    }

    void playMusic(bool on) const {
        if (on)
            mGame.music.play("audio/theme", true);
        else
            mGame.music.stop();
    }

    TestGame& mGame;
    Ref<GuiControl> mContent;
};

} // namespace

TestGame::TestGame(TestProgram& program) : Game(&program) {}

void TestGame::initialize() {
    Game::initialize();
    // As a component the manager gets the game's updates and draws; its display must also hang
    // below the program to be seen.
    addComponent(screens);
    mProg->addChild(screens->display());
    screens->addScreen(make<TestScreen>(*this, "Menu"));
}

void TestGame::dispose() {
    music.dispose();
    screens->dispose();
    Game::dispose();
}

void TestProgram::describe(ClassBuilder<TestProgram>& type) {
    type.name("test.app::TestProgram");
}

void TestProgram::writeContent(const TempFolder& sources) {
    sources.write("audio/Sfx.sound/click.wav", toneFile(50));
    sources.write("audio/theme.wav", toneFile(200));
    sources.write("data/notes.txt", "not needed to start");
    // The button of "Second" is at x 400, clear of the menu's, which spans 0 to 100, so the
    // pointer that clicked does not rest on it.
    sources.write("ui/Screens/library.xml", R"(<library>
      <symbol name="Push" class="Button">
        <label name="up" frame="1" hold="true"/><label name="over" frame="2" hold="true"/>
        <area width="100" height="40"/>
      </symbol>
      <symbol name="Switch" class="ToggleButton"><area width="100" height="40"/></symbol>
      <symbol name="Menu" class="GuiControl">
        <clip name="next_mc" symbol="Push"/><clip name="music_mc" symbol="Switch" y="100"/>
        <clip name="spinner_mc" class="GuiControl" y="200">
          <drawing box="0 0 20 20"><key frame="1"/><key frame="40" x="90" alpha="0.5"/><circle r="20"/></drawing>
        </clip>
      </symbol>
      <symbol name="Second" class="GuiControl"><clip name="next_mc" symbol="Push" x="400"/></symbol>
    </library>)");
}

void TestProgram::addContent(BulkLoader& loader) {
    Program::addContent(loader);
    loader.add(VFS::root()->resolvePath("rsl/Game.kbl/catalog.kcz"));
    loader.add(VFS::root()->resolvePath(CONTENT_FOLDER)->descendantFiles());
    if (extraContent) loader.add(extraContent);
}

TestPreloader::TestPreloader(std::string mainClass) : mMainClass(std::move(mainClass)) {
    // The main class is looked up by name, so the program must be registered before the start; the
    // art classes serve the `class` names in the library.
    platform::Classes::add<TestProgram>();
    registerArtClasses();
}

} // namespace tests
