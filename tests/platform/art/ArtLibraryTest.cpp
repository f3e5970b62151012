/*
 * Feeds packed art libraries to ArtLibrary and checks that damaged or contradictory ones end in an
 * Error, not in a crash or endless work. Samples start as markup, are packed by tests::packArt,
 * and are then changed either as a finished file or entry by entry between ArtFile::decode and
 * ArtFile::encode. playEverything is the shared driver that instantiates and plays what a library
 * offers, while chain builds libraries whose symbols refer to each other by entry number.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/core/Error.hpp"
#include "platform/core/Parking.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr std::string_view SAMPLE = R"(
  <symbol name="Lamp" frames="4" step="2"><label name="on" frame="3" hold="true"/>
    <drawing name="shape" box="0 0 9 9"><circle r="9"/><glow radius="2"/></drawing>
    <area mask="shape" width="5" height="5" on="on"><key frame="1" ease="bounce"/><key frame="4" x="3"/></area>
  </symbol>
  <symbol name="Room"><action frame="2" target="g.lamp" playFrom="2"/>
    <group name="g"><clip name="lamp" symbol="Lamp" stopAt="on"/></group>
    <text width="50" height="20" tabIndex="1" input="true">a <span color="#f00">b</span></text>
  </symbol>)";

// Lamp has 4 frames, so the first stop at 5 asks for one past its end and the later stops go
// backwards. The results are dropped because only a throw or a crash matters here.
void playEverything(std::string_view bytes) {
    const ArtLibrary library("Art.vmo", bytes);
    for (const std::string& name : library.symbolNames()) {
        const auto clip = library.symbol(name)->instantiate();
        for (int frame = 5; frame > 0; --frame) {
            clip->stopAt(frame);
            clip->currentLabel();
            clip->width();
        }
    }
    releaseParked();
}

/// A library in which each symbol places the entry that `next` gives for it, `copies` times.
std::string chain(int length, int copies, int (*next)(int)) {
    // Entry 0 is an empty symbol, so the entry added in round i has number i, and a `next` that
    // returns 0 ends the chain.
    std::vector<ArtFile::Entry> entries{{ArtFile::Entry::Kind::PART, "", ArtFile::encodeSymbol({})}};
    for (int i = 1; i <= length; ++i) {
        const Placement child{.kind = Placement::Kind::CLIP, .entry = next(i), .keys = {{}}};
        // Every entry of the chain is named "A", but only the last is a SYMBOL, so a lookup of "A"
        // has one candidate: the outermost link.
        const auto kind = i == length ? ArtFile::Entry::Kind::SYMBOL : ArtFile::Entry::Kind::PART;
        entries.push_back(
            {kind, "A", ArtFile::encodeSymbol({.name = "A", .placements = std::vector(copies, child)})});
    }
    return ArtFile::encode(entries);
}

TEST(ArtLibrary, RefusesEveryCutAndEveryChangedByte) {
    const std::string whole = tests::packArt(SAMPLE);
    EXPECT_NO_THROW(playEverything(whole));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        // Flipping one bit guarantees that the byte really differs, which writing a fixed value
        // would not.
        changed[i] ^= 0x10;
        for (const std::string& bytes : {changed, whole.substr(0, i)})
            ASSERT_THAT(tests::errorOf([&] { ArtLibrary("Art.vmo", bytes); }),
                        StartsWith("Art.vmo is damaged"))
                << i;
    }
}

TEST(ArtLibrary, SurvivesDamageBehindARightChecksum) {
    const auto entries = ArtFile::decode(tests::packArt(SAMPLE));
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        auto mutated = entries;
        ArtFile::Entry& entry = mutated[random() % mutated.size()];
        if (round % 10 == 0) entry.kind = static_cast<ArtFile::Entry::Kind>(random() % 5);
        // round % 3 makes this one to three changes. Odd rounds write any byte value, even rounds
        // only 0 to 4, which are more likely to pass as small counts or kinds.
        for (int i = round % 3; i >= 0; --i)
            entry.bytes[random() % entry.bytes.size()] = static_cast<char>(random() % (round % 2 ? 256 : 5));
        try {
            // The entries are packed again after the change, so the damage is part of what the
            // checksum covers and reaches the code that reads the symbols.
            playEverything(ArtFile::encode(mutated));
        } catch (const Error&) {
            ++refused;
        }
    }
    // Both bounds matter: too few refusals would mean that damage goes unnoticed, too many that
    // hardly any changed library gets as far as being played.
    EXPECT_THAT(refused, AllOf(testing::Gt(300), testing::Lt(2700)));
}

TEST(ArtLibrary, RefusesSymbolsThatWouldNeverBeFinished) {
    // The first entry places itself, and the next two place each other. The 5000 links fail by
    // depth alone. The 40 links are shallow, but each places the one below twice, which would make
    // 2^40 objects at the bottom.
    const std::pair<std::string, std::string> cases[] = {
        {chain(1, 1, [](int i) { return i; }), "holds itself"},
        {chain(2, 1, [](int i) { return 3 - i; }), "holds itself"},
        {chain(5000, 1, [](int i) { return i - 1; }), "nest too deep"},
        {chain(40, 2, [](int i) { return i - 1; }), "too many objects"},
    };
    for (const auto& [bytes, reason] : cases) {
        const ArtLibrary library("Art.vmo", bytes);
        EXPECT_THAT(tests::errorOf([&] { library.symbol("A"); }),
                    AllOf(StartsWith("Art.vmo"), HasSubstr(reason)));
    }
}

} // namespace
