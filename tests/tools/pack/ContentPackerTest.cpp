/*
 * Runs the packer on source folders written by each test and on the game's own content, and reads
 * its result as a map from output path to bytes. packContent turns sources into that map, and
 * writePackedFiles brings a folder in line with such a map. The packed bytes are loaded again
 * through ArtLibrary, so a change of format has to be made in the packer and the loader together.
 */
#include "pack/ContentPacker.hpp"

#include <gmock/gmock.h>

#include "pack/Folders.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/Errors.hpp"
#include "support/Paths.hpp"
#include "support/ReleaseParked.hpp"
#include "support/Sounds.hpp"
#include "zolt/StartupArt.hpp"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

namespace {

class ContentPackerTest : public testing::Test {
protected:
    tests::TempFolder content;
};

// A folder with a library.xml becomes one .vmo named after the folder, but not when it says
// packed="false" or is the startup library. A .sound folder becomes one bank, and the hidden swap
// file is dropped. ElementsAre also checks the order, in which capitals come first.
TEST_F(ContentPackerTest, PacksLibrariesAndBanksAndCopiesTheRest) {
    content.write("ui/Art/library.xml", R"(<library><symbol name="A"/></library>)");
    content.write("kit/library.xml", R"(<library packed="false"/>)");
    content.write("startup/library.xml", "<library/>");
    content.write("Sfx.sound/pop.wav", tests::toneFile(10));
    content.write("data/level.xml", "<level/>");
    content.write("data/.level.xml.swp", "");

    const auto files = tools::packContent(content.path());
    ASSERT_THAT(files, ElementsAre(Key("Sfx.sound"), Key("data/level.xml"), Key("ui/Art.vmo")));
    EXPECT_EQ(files.at("data/level.xml"), "<level/>");
    EXPECT_TRUE(platform::ArtLibrary("", files.at("ui/Art.vmo")).hasSymbol("A"));
    EXPECT_EQ(*platform::ArtLibrary("", files.at("Sfx.sound")).sound("pop"), tests::toneFile(10));
}

// The three faults must arrive in one error, so packing has to go on after the first. A sound is
// named by its file without the extension, which makes pop.ogg and pop.wav clash.
TEST_F(ContentPackerTest, ReportsEveryBrokenSourceAtOnce) {
    content.write("Art/library.xml", "<library><oops/></library>");
    content.write("A.sound/noise.wav", "not a sound");
    content.write("B.sound/pop.ogg", tests::toneFile(10));
    content.write("B.sound/pop.wav", tests::toneFile(10));
    EXPECT_THAT(tests::errorOf([&] { tools::packContent(content.path()); }),
                AllOf(HasSubstr("<oops>"), HasSubstr("noise.wav"), HasSubstr("already has a sound \"pop\"")));
}

TEST_F(ContentPackerTest, RemovesWhatNoSourceStandsForAnyMore) {
    content.write("old/gone.txt", "");
    // A plain file stands where the new content needs a folder, so it must be gone before
    // swapped/new.txt can be written.
    content.write("swapped", "");
    tools::writePackedFiles({{"swapped/new.txt", "new"}}, content.path());
    EXPECT_THAT(tools::entriesOf(content.path()), ElementsAre(content.path() / "swapped"));
    EXPECT_THAT(tools::filesBelow(content.path()), ElementsAre(content.path() / "swapped/new.txt"));
}

TEST(GameArt, EverySymbolPlaysThroughAllItsFrames) {
    const tests::ReleaseParked parking;
    auto files = tools::packContent(tests::sourceFolder() / "content");
    // packContent leaves the startup library out, so its bytes are added here to be played as
    // well.
    files["startup.vmo"] = zolt::startupArtBytes();
    for (const auto& [name, bytes] : files) {
        if (name.extension() != ".vmo") continue;
        const platform::ArtLibrary library(name, bytes);
        for (const std::string& symbol : library.symbolNames()) {
            // Frames count from 1, so the last one is totalFrames() itself.
            EXPECT_NO_THROW({
                const auto clip = library.symbol(symbol)->instantiatePlain();
                for (int frame = 1; frame <= clip->totalFrames(); ++frame) clip->stopAt(frame);
            }) << name
               << " " << symbol;
        }
    }
}

} // namespace
