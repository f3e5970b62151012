/*
 * Checks that what the data files name exists, and that what the voice-over says is what the
 * screen shows. The levels are opened one by one; the pages of a guide are turned and their texts
 * compared with the script of the sound just played, then the same is done for the objective. The
 * list of played sounds is shared state: it must be emptied before each step that starts a voice,
 * so that exactly one is left to compare.
 */
#include <fstream>
#include <sstream>

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "support/Paths.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/InterfaceTest.hpp"

namespace tests {
namespace {

using namespace zolt;
using brax::ContentManager;

/// Holds the data files, the art and the voice-over against each other.
class ContentTest : public InterfaceTest {
protected:
    void SetUp() override { game.awaitTitle(); }

    /// The words from which a voice-over was made.
    static std::string scriptOf(const std::string& id) {
        // Searches the guide's table first, then the objectives'. The tab after the id keeps "a1"
        // from matching a row for "a12", and the words are whatever follows the row's last tab. An
        // unknown id gives a text that names it, so the failed comparison tells which line is
        // absent.
        for (const char* table : {"guide.tsv", "objectives.tsv"}) {
            std::ifstream rows(sourceFolder() / "tools/audio/speech" / table);
            for (std::string row; std::getline(rows, row);)
                if (row.starts_with(id + '\t')) return row.substr(row.rfind('\t') + 1);
        }
        return "(no line " + id + ")";
    }

    // Walks the tree depth first and adds every text field, visible or not.
    static void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& texts) {
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object))
            texts.push_back(field->text());
        if (const auto* sprite = object.asSprite())
            for (const auto& child : sprite->children()) collectTexts(*child, texts);
    }

    /// Turns to each page; every one must speak, and show what it says.
    void readThrough(HalvidCtrl& lesson) {
        // The clip has one frame per page, and frames count from 1.
        const auto& pages = lesson.clip("switch_mc");
        for (int page = 1; page <= pages.totalFrames(); ++page) {
            // Fatal, because front() below needs a sound to be there.
            ASSERT_EQ(spoken().size(), 1u) << "on page " << page;
            std::vector<std::string> texts;
            collectTexts(pages, texts);
            EXPECT_THAT(texts, testing::Contains(scriptOf(spoken().front())));
            // Emptied before the click, since turning the page starts the next voice. After the
            // last page the click ends the lesson, and what is heard next is the objective.
            game.sounds.clear();
            game.click(lesson.clip("tutHalvidContinueBtn_mc"));
        }
    }

    void hearEveryLevel() {
        for (const std::string& level : game.zirez().levelSequence) {
            SCOPED_TRACE(level);
            // Opening a level starts a voice at once, so the sounds of the level before are
            // dropped first.
            game.sounds.clear();
            game.openLevel(level);
            if (level.starts_with("tut_")) {
                readThrough(*guide());
                awaitGuideGone();
            }
            ASSERT_EQ(spoken().size(), 1u);
            EXPECT_EQ(objective(), scriptOf(spoken().front()));
            const auto& line = hud().child<platform::TextField>("title_mc.objective_txt");
            // The objective has to fit its field on one line, with room to spare.
            EXPECT_LT(line.textWidth(), line.width());
        }
    }
};

TEST_F(ContentTest, EverySoundAndSymbolThatTheDataNamesExists) {
    for (const auto& [id, record] : *GameData::levelData)
        EXPECT_TRUE(brax::SoundManager::hasSound("audio/vo/" + record->vo)) << id;

    for (const std::string& level : game.zirez().levelSequence) {
        std::istringstream entries(ContentManager::getContent<std::string>("data/levels/" + level));
        for (std::string entry; std::getline(entries, entry, ';');) {
            // The symbol is the part before the first underscore: "TileFloor_0_0_0_floor_0_0" asks
            // for "shared/Art(TileFloor)". An entry without an underscore is taken whole.
            const std::string symbol = entry.substr(0, entry.find('_'));
            EXPECT_TRUE(ContentManager::hasContent("shared/Art(" + symbol + ")")) << level << ": " << symbol;
        }
    }
}

TEST_F(ContentTest, EveryPageAndObjectiveIsSpokenAndShown) {
    hearEveryLevel();
}

TEST_F(ContentTest, EveryPageAndObjectiveIsSpokenAndShownOnTheTablet) {
    // Done before any level is opened, so each screen is built for the tablet.
    becomeTablet();
    hearEveryLevel();
}

TEST_F(ContentTest, TheCouplersLessonSaysWhyItsCubeCannotBePushed) {
    game.openLevel("tut_3ID");
    std::vector<std::string> texts;
    collectTexts(guide()->clip("switch_mc"), texts);
    // Both phrases must stand in the same text field.
    EXPECT_THAT(texts, testing::Contains(testing::AllOf(testing::HasSubstr("can't be pushed"),
                                                        testing::HasSubstr("a wall is behind it"))));
}

TEST_F(ContentTest, TheMinigamesLessonIsSpokenAndShown) {
    game.openLevel("11ID");
    // Drops the objective's voice, which readThrough() would otherwise count on the first page.
    game.sounds.clear();
    const auto lesson =
        ContentManager::getContent<HalvidCtrl>("ui/screens/GameplayScreen(HalvidFlammabilityID)");
    // The lesson is mounted by hand instead of being reached through play. It is initialised, hung
    // into the intro's mount and played in; setParent() takes no argument and is called once the
    // lesson is in place.
    lesson->init("FlammabilityID");
    screen().halvidLayer().addChild(screen().intro);
    screen().intro->clip("mount_mc").addChild(lesson);
    screen().intro->playFrom("toOn");
    lesson->setParent();
    readThrough(*lesson);
}

} // namespace
} // namespace tests
