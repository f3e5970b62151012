#pragma once

#include "platform/art/SymbolData.hpp"

/// The bytes of a ".vmo" file: a signature, the version and a CRC-32 of the rest, then a list of entries.
/// Numbers are little-endian, and every text and list starts with its length. Whatever is wrong with
/// bytes that are read is an `Error`.
namespace platform::ArtFile {

constexpr int VERSION = 1;
constexpr int MAX_FRAMES = 100'000;
/// No length, angle or factor in art is larger.
constexpr double MAX_NUMBER = 1e6;

/// A symbol refers only to entries before its own, so no symbol can hold itself.
struct Entry {
    /// A `SYMBOL` can be asked for by name; a `PART` is a symbol that only others place.
    enum class Kind { SYMBOL, PART, DRAWING, SOUND };

    Kind kind = Kind::SYMBOL;
    std::string name;
    /// An encoded symbol, an SVG document or a sound file.
    std::string bytes;
    /// Of a drawing.
    Rectangle box;
};

std::string encode(const std::vector<Entry>& entries);
std::vector<Entry> decode(std::string_view file);

std::string encodeSymbol(const SymbolData& symbol);
/// The result is sound in itself; the entries that it names are not looked at.
SymbolData decodeSymbol(std::string_view bytes);

} // namespace platform::ArtFile
