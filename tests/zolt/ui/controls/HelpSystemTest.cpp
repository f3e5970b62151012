/*
 * Moves the pointer over a room and reads which page the help box shows, with "closed" standing
 * for a hidden box. One table of cells serves both the desktop and the tablet run, where some page
 * labels gain a suffix. The remaining tests compare the box with the room itself: whether a
 * puddle's warning matches the harm done, whether the picture has the right colour, and whether a
 * panel or menu keeps the box quiet. Nearly every check goes through pageAt, which moves the
 * pointer and lets game time pass, so the order of the checks is part of each test.
 */
#include "brax/io/KeyCodes.hpp"
#include "platform/data/Regex.hpp"
#include "zolt/RoomPicture.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/ui/controls/InterfaceTest.hpp"

namespace tests {
namespace {

using platform::Point;

/// The page that the help box shows over a cell of a level.
struct Sight {
    const char* level;
    int column;
    int row;
    const char* page;
    // True where the tablet has its own page, labelled with "Mobile" after the name, as in
    // "cubeMobile". Rows that leave it out expect the same label on both devices.
    bool hasTabletPage = false;
};

// Keep the rows of one level together: a level is opened whenever the name differs from the row
// before, so scattered rows would reopen it.
constexpr Sight SIGHTS[] = {
    {"21ID", 1, 1, "acidic"},          {"21ID", 9, 2, "basic"},           {"21ID", 9, 0, "exit"},
    {"21ID", 2, 4, "dispenser", true}, {"21ID", 1, 2, "burner"},          {"21ID", 1, 5, "burnerSwitch"},
    {"21ID", 0, 0, "woodenBox"},       {"21ID", 2, 5, "avatar", true},    {"21ID", 2, 3, "closed"},
    {"23ID", 1, 4, "cube", true},      {"23ID", 1, 3, "flameCube", true}, {"5ID", 5, 1, "neutral"},
    {"2ID", 4, 3, "closed"}, // Cubes have no help on the early levels.
};

class HelpSystemTest : public InterfaceTest {
protected:
    // Gives the stage position of a cell's centre. Cells are 70 units wide, so column 1, row 4 is
    // (105, 315) in the object layer before the conversion.
    static Point cell(int column, int row) {
        return screen().objectLayer().localToGlobal({column * 70.0 + 35, row * 70.0 + 35});
    }

    // Leaves the pointer at the point and runs 400 ms so that the box can react before it is read.
    // The pointer stays there, so the next call starts from this place.
    std::string pageAt(Point point) {
        host.movePointer(point);
        host.runFor(400);
        const auto& box = screen().content().clip("infoLayer_mc");
        return std::string(box.currentLabel() == "off" ? "closed" : box.clip("content_mc").currentLabel());
    }

    /// The explanation on the page that shows.
    static const platform::TextField& pageWords() {
        const platform::TextField* words = nullptr;
        // A std::function is needed because the walk calls itself by name. It goes depth first and
        // overwrites its find, so the last text field in drawing order wins.
        const std::function<void(const platform::DisplayObject&)> visit = [&](const auto& object) {
            if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) words = field;
            if (const auto* sprite = object.asSprite())
                for (const auto& child : sprite->children()) visit(*child);
        };
        visit(screen().content().clip("infoLayer_mc.content_mc"));
        if (!words) throw platform::Error("The page has no words.");
        return *words;
    }

    void expectEveryPage(const std::string& suffix) {
        std::string_view open;
        for (const Sight& sight : SIGHTS) {
            // The exchange stores this row's level and returns the previous one. The first row
            // compares with an empty view and opens 21ID; the next eight rows find the same name
            // and stay in the room.
            if (std::exchange(open, sight.level) != sight.level) game.openLevel(sight.level);
            EXPECT_EQ(pageAt(cell(sight.column, sight.row)),
                      sight.page + (sight.hasTabletPage ? suffix : ""));
        }
        EXPECT_EQ(pageAt(game.hover(hud().couplerBtn())), "coupler" + suffix);
    }
};

TEST_F(HelpSystemTest, ExplainsEverythingInTheRoom) {
    expectEveryPage("");
}

TEST_F(HelpSystemTest, SpeaksOfTapsOnTheTablet) {
    becomeTablet();
    expectEveryPage("Mobile");
}

TEST_F(HelpSystemTest, APuddlesPageTellsTrulyWhenItHurts) {
    // Such as "pH 2 or less"; without a bound, a page that speaks of harm means every pH that it covers.
    const platform::Regex harm(R"(pH (\d+) or (less|more))");
    for (int ph = 0; ph <= 14; ++ph) {
        // Seven is neither acidic nor basic, so the two-way choice of page below does not apply to
        // it.
        if (ph == 7) continue;
        SCOPED_TRACE(ph);
        game.openLevelText(levelFrom("A p" + std::to_string(ph)));
        ASSERT_EQ(pageAt(cell(1, 0)), ph < 7 ? "acidic" : "basic");
        const platform::TextField& words = pageWords();
        EXPECT_FALSE(words.overflows()) << words.text();
        // The word "hurt" alone means a warning at every pH on the page; a stated bound then
        // replaces that answer. With "pH 2 or less" the edge is 2, so a puddle of 2 should hurt
        // and one of 3 should not.
        bool warns = words.text().find("hurt") != std::string::npos;
        if (const auto bound = harm.exec(words.text())) {
            const int edge = std::stoi(*bound->group(1));
            warns = *bound->group(2) == "less" ? ph <= edge : ph >= edge;
        }

        // The avatar starts in column 0 and the puddle is in column 1, so one step puts the page's
        // claim to the test.
        host.tapKey(brax::KeyCodes::RIGHT);
        host.runFor(400);
        EXPECT_EQ(warns, !screen().hurt().empty()) << words.text();
    }
}

TEST_F(HelpSystemTest, GoesByTheShapeOfWhatStandsOnTopAndFollowsARebuild) {
    game.openLevel("21ID");
    // The avatar starts at (2, 5), beside the burner switch at (1, 5), and this step puts it on
    // top.
    host.tapKey(brax::KeyCodes::LEFT);
    host.runFor(400);
    EXPECT_EQ(pageAt(cell(1, 5)), "avatar") << "it stands on the switch";
    // A cell reaches 35 units from its centre, so an offset of 30 both ways is still inside it. A
    // lookup by cell alone would answer "avatar" here.
    EXPECT_EQ(pageAt(cell(1, 5) + Point{30, -30}), "closed") << "the corner of its cell is bare floor";

    game.click(hud().localRestartBtn());
    host.runFor(2000);
    EXPECT_EQ(pageAt(cell(1, 5)), "burnerSwitch");
    // The box must not catch the pointer, or it would hide the things it explains.
    EXPECT_FALSE(game.reachablePoint(screen().content().clip("infoLayer_mc")));
}

TEST_F(HelpSystemTest, DrawsASwitchOrABurnerInTheColourOfTheOnePointedAt) {
    // The slash starts a new row: switches of colours 0 and 2 stand above burners of the same
    // colours, in columns 1 and 2.
    game.openLevelText(levelFrom("A S0 S2 / . B0 B2"));
    // Where the box shows its picture, on the stage.
    const auto& box = screen().content().clip("infoLayer_mc");
    const Point corner = box.localToGlobal({11, 6.5});
    const Point farCorner = box.localToGlobal({46, 41.5});
    const platform::Rectangle picture{corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y};
    // Takes a fresh screenshot and counts the pixels in the picture area whose red, green and blue
    // each differ from the wanted colour by at most 8.
    const auto countOf = [&](std::uint32_t colour) {
        const platform::Bitmap shot = host.screenshot();
        int count = 0;
        for (int y = static_cast<int>(picture.y); y < static_cast<int>(picture.y + picture.height); ++y) {
            for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.x + picture.width); ++x) {
                const std::uint32_t pixel = shot.at(x, y);
                bool near = true;
                for (const int shift : {0, 8, 16})
                    near = near && std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                                            static_cast<int>((colour >> shift) & 0xFF)) <= 8;
                count += near ? 1 : 0;
            }
        }
        return count;
    };
    for (const auto& [column, row, page] :
         {std::tuple{1, 0, "burnerSwitch"}, {2, 0, "burnerSwitch"}, {1, 1, "burner"}, {2, 1, "burner"}}) {
        SCOPED_TRACE(testing::Message() << page << " at " << column << "," << row);
        ASSERT_EQ(pageAt(cell(column, row)), page);
        const int swatch = column == 1 ? 0 : 2;
        EXPECT_GT(countOf(zolt::Swatches::colorOf(swatch)), 10);
        // Subtracting from 2 swaps the two colours in the room, 0 for 2 and 2 for 0, so the
        // neighbour's colour must be absent.
        EXPECT_EQ(countOf(zolt::Swatches::colorOf(2 - swatch)), 0);
        EXPECT_EQ(countOf(zolt::Swatches::colorOf(5)), 0) << "the pink of a switch of another colour";
    }
}

TEST_F(HelpSystemTest, KeepsQuietUnderAPanelButStillCloses) {
    game.openLevel("23ID");
    ASSERT_EQ(pageAt(cell(1, 4)), "cube");
    host.click(cell(1, 4));
    ASSERT_TRUE(screen().phaseCtrl());

    // The order of these three moves matters. The page already open stays at (1, 0), the move to
    // (2, 3) closes it, and going back to (1, 0) does not open it again.
    EXPECT_EQ(pageAt(cell(1, 0)), "cube");
    EXPECT_EQ(pageAt(cell(2, 3)), "closed");
    EXPECT_EQ(pageAt(cell(1, 0)), "closed");
}

TEST_F(HelpSystemTest, KeepsQuietUnderThePauseMenu) {
    game.openLevel("23ID");
    game.click(hud().menuBtn());
    host.runFor(1000);
    EXPECT_EQ(pageAt(game.hover(screen().restartBtn())), "closed");
    EXPECT_EQ(pageAt(cell(1, 4)), "closed");

    game.click(screen().resumeBtn());
    host.runFor(1000);
    EXPECT_EQ(pageAt(cell(1, 4)), "cube");
}

} // namespace
} // namespace tests
