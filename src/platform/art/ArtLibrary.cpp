/*
 * Decodes the list of entries at once but parses symbols on demand, caching each result under its
 * entry's index so that a part placed by several symbols is built once. `symbol` enters `parse` at
 * depth 0, and `parseSymbol` calls `parse` again, one level deeper, for children that refer to an
 * entry.
 */
#include "platform/art/ArtLibrary.hpp"

#include <fmt/format.h>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

using Kind = ArtFile::Entry::Kind;

constexpr int MAX_NESTING = 64;
constexpr int MAX_OBJECTS = 100'000;

template <class Map>
std::vector<std::string> namesIn(const Map& map) {
    std::vector<std::string> names;
    for (const auto& item : map) names.push_back(item.first);
    return names;
}

} // namespace

ArtLibrary::ArtLibrary(std::string fileName, std::string_view bytes) : mFileName(std::move(fileName)) {
    try {
        mEntries = ArtFile::decode(bytes);
    } catch (const Error& cause) {
        failForDamage(cause);
    }
    // Sized once and not resized later, so the references that `parse` holds across its recursion
    // stay valid.
    mParsed.resize(mEntries.size());
    for (int i = 0; i < std::ssize(mEntries); ++i) {
        ArtFile::Entry& entry = mEntries[i];
        // `emplace` keeps the first of several entries with one name. Sound bytes can be moved out
        // because `parseSymbol` refuses a child that refers to a sound entry.
        if (entry.kind == Kind::SYMBOL) mSymbolIndex.emplace(entry.name, i);
        if (entry.kind == Kind::SOUND) mSounds.emplace(entry.name, make<std::string>(std::move(entry.bytes)));
    }
}

std::vector<std::string> ArtLibrary::symbolNames() const {
    return namesIn(mSymbolIndex);
}

std::vector<std::string> ArtLibrary::soundNames() const {
    return namesIn(mSounds);
}

Ref<const Symbol> ArtLibrary::symbol(std::string_view name) const {
    const auto found = mSymbolIndex.find(name);
    // Thrown outside the `try`, so a wrong name is not reported as damage to the file.
    if (found == mSymbolIndex.end()) throw Error(fmt::format("{} has no symbol \"{}\".", mFileName, name));
    try {
        return parse(found->second, 0).content.symbol;
    } catch (const Error& cause) {
        failForDamage(cause);
    }
}

Ref<const std::string> ArtLibrary::sound(std::string_view name) const {
    const auto found = mSounds.find(name);
    if (found == mSounds.end()) throw Error(fmt::format("{} has no sound \"{}\".", mFileName, name));
    return found->second;
}

const ArtLibrary::Parsed& ArtLibrary::parse(int index, int depth) const {
    std::optional<Parsed>& parsed = mParsed[index];
    // A cached part brings its known height: at depth 60, one of height 5 makes 65 and is refused,
    // even if it was accepted nearer the top. Testing before the descent also bounds the
    // recursion.
    if (depth + (parsed ? parsed->height : 0) > MAX_NESTING) throw Error("its symbols nest too deep");
    if (parsed) return *parsed;

    const ArtFile::Entry& entry = mEntries[index];
    // If parsing throws, the slot stays empty and the next request tries again.
    if (entry.kind != Kind::DRAWING) return parsed.emplace(parseSymbol(index, depth));
    const std::string name = fmt::format("{} ({})", mFileName, entry.name);
    return parsed.emplace(Parsed{{.drawing = std::make_shared<Drawing>(name, entry.bytes, entry.box)}});
}

ArtLibrary::Parsed ArtLibrary::parseSymbol(int index, int depth) const {
    SymbolData data = ArtFile::decodeSymbol(mEntries[index].bytes);
    const auto partOf = [&](const Placement& child) -> Parsed {
        if (child.kind == Placement::Kind::AREA || child.kind == Placement::Kind::TEXT) return {};
        // Strictly smaller indices rule out cycles, so the recursion must end.
        if (child.entry < 0 || child.entry >= index)
            throw Error(data.name + " holds itself or a later entry");
        const Kind kind = mEntries[child.entry].kind;
        if (kind == Kind::SOUND || (kind == Kind::DRAWING) != (child.kind == Placement::Kind::DRAWING))
            throw Error(data.name + " holds an entry of the wrong kind");
        return parse(child.entry, depth + 1);
    };

    Parsed parsed;
    std::vector<Symbol::Content> contents;
    for (const Placement& child : data.placements) {
        const Parsed part = partOf(child);
        contents.push_back(part.content);
        parsed.height = std::max(parsed.height, part.height + 1);
        // Counts instances, not distinct parts: a part of 10 objects placed three times gives 1 +
        // 30 = 31. Testing after each addition keeps the sum far from overflow.
        parsed.objects += part.objects;
        if (parsed.objects > MAX_OBJECTS) throw Error(data.name + " holds too many objects");
    }
    parsed.content.symbol = std::make_shared<Symbol>(std::move(data), std::move(contents));
    return parsed;
}

void ArtLibrary::failForDamage(const std::exception& cause) const {
    throw Error(fmt::format("{} is damaged: {}.", mFileName, cause.what()));
}

} // namespace platform
