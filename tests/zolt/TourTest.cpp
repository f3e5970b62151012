#include "tour/Tour.hpp"

#include <gmock/gmock.h>

#include "support/Paths.hpp"

namespace tools {
namespace {

TEST(Tour, ReachesEveryKindOfScreenWithoutAFault) {
    const tests::TempFolder folder;
    // A small window keeps it quick, and shows that no move depends on the size.
    Album album(folder.path() / "tour", {300, 160});
    tourEverything(album);

    // These are taken only if the play happens upon them.
    EXPECT_THAT(album.names(),
                testing::IsSupersetOf({"level-won", "guide-17-page-1", "phase-ph-14", "guide-minigame-page-1",
                                       "minigame-won", "play-gas", "play-fire", "dispenser-popup-above"}));
    EXPECT_THAT(album.names(), testing::Contains(testing::StartsWith("help-")).Times(17));
    EXPECT_TRUE(exists(folder.path() / "tour/001-preloading.png"));
}

} // namespace
} // namespace tools
