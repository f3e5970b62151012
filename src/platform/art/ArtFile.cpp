/*
 * Turns entries and symbols into bytes and back through `fields` overloads that serve the writer
 * and the reader alike, so the order of their calls is the layout of the file. `encode` puts the
 * signature, the version and a checksum before the body, and `decode` checks them in that order
 * before it parses an entry. A symbol stays a plain run of bytes inside its entry until
 * `decodeSymbol` parses it and tests that its timeline agrees with itself.
 */
#include "platform/art/ArtFile.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include "platform/art/ArtArchive.hpp"

namespace platform::ArtFile {

/// A `T` as the archive sees it: constant when it is written.
template <class Archive, class T>
using Of = typename Archive::template Subject<T>;

// `A` is deduced from the archive alone, as `Of` is a nested name. A change to the order or the
// types of members in these overloads changes the layout, so `VERSION` has to change with it for
// older files to be refused by number and not misread.
template <class A>
void fields(A& io, Of<A, Point>& point) {
    io(point.x, point.y);
}

template <class A>
void fields(A& io, Of<A, Rectangle>& box) {
    io(box.x, box.y, box.width, box.height);
}

template <class A>
void fields(A& io, Of<A, Filter>& filter) {
    io.choice(filter.kind, Filter::Kind::SHADOW);
    io(filter.radius, filter.color, filter.alpha, filter.offset);
}

template <class A>
void fields(A& io, Of<A, Keyframe>& key) {
    // The second argument names the last enumerator, as `HOLD` is in `KeyEase`. An enumerator
    // added after it has to take its place here.
    io.choice(key.ease, KeyEase::HOLD);
    io(key.frame, key.x, key.y, key.scaleX, key.scaleY, key.rotation);
    io(key.alpha, key.tint, key.tintAmount, key.visible);
}

template <class A>
void fields(A& io, Of<A, FrameLabel>& label) {
    io(label.name, label.frame);
}

template <class A>
void fields(A& io, Of<A, FrameSpan>& span) {
    io(span.first, span.last);
}

template <class A>
void fields(A& io, Of<A, ClipCommand>& command) {
    io.choice(command.move, ClipCommand::Move::PLAY_FROM);
    io.choice(command.mouse, MouseMode::SELF);
    io(command.destination);
}

template <class A>
void fields(A& io, Of<A, FrameAction>& action) {
    io(action.frame, action.target, action.command);
}

template <class A>
void fields(A& io, Of<A, TextRun>& run) {
    io(run.text, run.color);
}

template <class A>
void fields(A& io, Of<A, TextFormat>& format) {
    io.choice(format.weight, TextFormat::Weight::BOLD);
    io.choice(format.align, TextFormat::Align::RIGHT);
    io.choice(format.verticalAlign, TextFormat::VerticalAlign::BOTTOM);
    io(format.size, format.color, format.leading, format.wrap);
}

template <class A>
void fields(A& io, Of<A, TextData>& text) {
    io(text.width, text.height, text.format, text.autoSize, text.runs);
    io(text.input, text.password, text.restriction, text.maxChars);
}

template <class A>
void fields(A& io, Of<A, Placement>& child) {
    io.choice(child.kind, Placement::Kind::GROUP);
    io.choice(child.hit, Shape::Hit::NONE);
    io(child.name, child.entry, child.area, child.text, child.start, child.tabIndex, child.mask);
    io(child.filters, child.pivot, child.keys, child.spans);
}

template <class A>
void fields(A& io, Of<A, SymbolData>& symbol) {
    io.choice(symbol.mouse, MouseMode::SELF);
    io(symbol.name, symbol.className, symbol.frames, symbol.step);
    io(symbol.labels, symbol.actions, symbol.placements);
}

template <class A>
void fields(A& io, Of<A, Entry>& entry) {
    io.choice(entry.kind, Entry::Kind::SOUND);
    io(entry.name, entry.bytes, entry.box);
}

namespace {

constexpr std::string_view SIGNATURE = "ZVMO";

std::uint32_t checksum(std::string_view bytes) {
    // `crc32_z` takes a `size_t` length, so a large body is not cut to the width of `uInt`.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

template <class T>
std::string toBytes(const T& value) {
    Writer writer;
    writer(value);
    return std::move(writer.bytes);
}

template <class T>
T fromBytes(std::string_view bytes) {
    Reader reader(bytes);
    T value;
    reader(value);
    // Left-over bytes mean that the lengths and the content disagree, so they are refused and not
    // ignored.
    if (!reader.rest().empty()) throw Error("it goes on after its end");
    return value;
}

// Two items may share a frame. Once the order is known, the first and the last item alone decide
// whether all lie in the range.
template <class Item>
bool isInFrameOrder(const std::vector<Item>& items, int first, int last) {
    return std::ranges::is_sorted(items, {}, &Item::frame) &&
           (items.empty() || (items.front().frame >= first && items.back().frame <= last));
}

// `lookAt` dereferences a key even for a single-frame child, so one key must exist, though keys
// may lie outside the symbol's own frames. `makeChild` dereferences the text of a `TEXT` child, so
// that must be there too. A mask is an index into the placements of the same symbol.
bool isSound(const Placement& child, const SymbolData& symbol) {
    return !child.keys.empty() && isInFrameOrder(child.keys, -MAX_FRAMES, MAX_FRAMES) &&
           child.text.has_value() == (child.kind == Placement::Kind::TEXT) &&
           (!child.mask || (*child.mask >= 0 && *child.mask < std::ssize(symbol.placements)));
}

// A `step` of zero would make `Symbol::pictureFrame` divide by zero, and the binary searches in
// `Symbol` rely on labels and actions being in frame order.
bool isSound(const SymbolData& symbol) {
    return symbol.frames >= 1 && symbol.frames <= MAX_FRAMES && symbol.step >= 1 &&
           isInFrameOrder(symbol.labels, 1, symbol.frames) &&
           isInFrameOrder(symbol.actions, 1, symbol.frames) &&
           std::ranges::all_of(symbol.placements,
                               [&](const Placement& child) { return isSound(child, symbol); });
}

} // namespace

std::string encode(const std::vector<Entry>& entries) {
    const std::string body = toBytes(entries);
    return std::string(SIGNATURE) + toBytes(VERSION) + toBytes(checksum(body)) + body;
}

std::vector<Entry> decode(std::string_view file) {
    if (!file.starts_with(SIGNATURE)) throw Error("it is not an art library");
    Reader header(file.substr(SIGNATURE.size()));
    int version = 0;
    // These two types must match what `encode` writes, an `int` and a 32-bit unsigned number, or
    // the rest would start at the wrong byte.
    std::uint32_t sum = 0;
    header(version, sum);
    // Tested before the checksum, so a file of another version is reported as that and not as
    // damaged.
    if (version != VERSION) throw Error(fmt::format("its version is {}, not {}", version, VERSION));
    if (sum != checksum(header.rest())) throw Error("its checksum is wrong");
    return fromBytes<std::vector<Entry>>(header.rest());
}

std::string encodeSymbol(const SymbolData& symbol) {
    return toBytes(symbol);
}

SymbolData decodeSymbol(std::string_view bytes) {
    auto symbol = fromBytes<SymbolData>(bytes);
    if (!isSound(symbol)) throw Error("a timeline contradicts itself");
    return symbol;
}

} // namespace platform::ArtFile
