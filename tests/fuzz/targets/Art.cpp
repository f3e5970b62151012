#include <set>

#include "fuzz/targets/Target.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"

// An input is an art library without its header, which holds the checksum.

namespace fuzz {

using namespace platform;
using ArtFile::Entry;

namespace {

constexpr std::size_t HEADER_SIZE = 12;
constexpr std::size_t MAX_SEED_SIZE = 3000;

std::string withHeader(const std::string& body) {
    std::string file = ArtFile::encode({}).substr(0, HEADER_SIZE - 4);
    const std::uint32_t sum = checksumOf(body);
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(sum >> shift);
    return file + body;
}

void play(const Symbol& symbol, Renderer& renderer) {
    const auto stage = make<Stage>();
    stage->setWindowSize(94, 64);
    const auto clip = symbol.instantiatePlain();
    stage->addChild(clip);

    renderer.repaintAll();
    Bitmap window(94, 64);
    for (const int frame : {1, symbol.totalFrames() / 2, symbol.totalFrames()}) {
        clip->playFrom(frame);
        MovieClip::advancePlayheads();
        clip->hitTestPoint(clip->getBounds(nullptr).centre(), true);
        attempt([&] { renderer.render(*stage, window.view()); });
    }
    for (const FrameLabel& label : symbol.labels()) clip->stopAt(label.name);
}

void readArt(GameDriver& game, const std::string& input) {
    attempt([&] {
        const ArtLibrary library("Fuzz.vmo", withHeader(input));
        for (const std::string& name : library.symbolNames())
            attempt([&] { play(*library.symbol(name), game.host().renderer()); });
    });
}

/// Copies an entry and all that it places, and gives its new index. The SVG parser is not ours to fuzz, so
/// every drawing becomes the same short one.
int extract(const std::vector<Entry>& library, int index, std::vector<Entry>& part) {
    Entry entry = library[index];
    if (entry.kind == Entry::Kind::DRAWING) {
        entry.bytes = R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="40"/></svg>)";
    } else {
        SymbolData symbol = ArtFile::decodeSymbol(entry.bytes);
        for (Placement& child : symbol.placements)
            if (child.kind != Placement::Kind::AREA && child.kind != Placement::Kind::TEXT)
                child.entry = extract(library, child.entry, part);
        entry.bytes = ArtFile::encodeSymbol(symbol);
        entry.kind = Entry::Kind::PART;
    }
    part.push_back(std::move(entry));
    return static_cast<int>(part.size()) - 1;
}

/// A letter for each feature of the format that the symbol uses.
std::string featuresOf(const SymbolData& symbol) {
    std::set<char> features;
    const auto note = [&](char letter, bool isUsed) { features.insert(isUsed ? letter : '-'); };
    note('a', !symbol.actions.empty());
    note('t', symbol.step > 1);
    for (const Placement& child : symbol.placements) {
        note(static_cast<char>('0' + static_cast<int>(child.kind)), true);
        note('f', !child.filters.empty());
        note('k', child.keys.size() > 1);
        note('m', child.mask.has_value());
        note('s', !child.spans.empty());
    }
    return {features.begin(), features.end()};
}

/// One of the game's smaller symbols for each mix of features, as a library of its own.
Inputs artSeeds(GameDriver&) {
    Inputs seeds;
    for (const auto& [name, file] : packedFiles(".vmo")) {
        const std::vector<Entry> library = ArtFile::decode(file);
        for (int i = 0; i < std::ssize(library); ++i) {
            if (library[i].kind == Entry::Kind::DRAWING || library[i].bytes.size() > MAX_SEED_SIZE) continue;
            std::vector<Entry> part;
            extract(library, i, part);
            part.back().kind = Entry::Kind::SYMBOL;
            const std::string body = ArtFile::encode(part).substr(HEADER_SIZE);
            if (body.size() <= MAX_SEED_SIZE)
                seeds.emplace("symbol" + featuresOf(ArtFile::decodeSymbol(library[i].bytes)), body);
        }
    }
    return seeds;
}

} // namespace

const Target ART{"art", readArt, artSeeds};

} // namespace fuzz
