/*
 * Encodes structures as bytes and decodes them again, choosing the form of each field by its type.
 * Numbers have a fixed width with the lowest byte first, and texts and lists begin with a
 * four-byte count. The bytes hold no names or types, so the order in which `fields` passes its
 * members is the format itself, and changing it changes what older bytes mean.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/ArtFile.hpp"
#include "platform/core/Error.hpp"

/// The two directions of the art file's encoding. A structure lists its fields once, in a function
/// `fields(archive, structure)` of this namespace, and both archives follow that list.
namespace platform::ArtFile {

/// Appends values to a string of bytes.
class Writer {
public:
    // Lets a `fields` function declare its parameter for either archive: constant when writing,
    // changeable when reading.
    template <class T>
    using Subject = const T;

    // The fold runs from left to right, so the bytes follow the order of the arguments.
    template <class... Values>
    void operator()(const Values&... values) {
        (write(values), ...);
    }

    // `last` is unused here, but lets the same call serve the reader, which checks against it. The
    // value must fit in one byte.
    template <class Enum>
    void choice(Enum value, Enum /*last*/) {
        writeBits(static_cast<std::uint64_t>(value), 1);
    }

    std::string bytes;

private:
    void writeBits(std::uint64_t bits, int size) {
        // With size 4, 0x0102 gives the bytes 02 01 00 00.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
    }

    void write(bool value) { writeBits(value, 1); }
    void write(std::uint32_t value) { writeBits(value, 4); }
    void write(int value) { write(static_cast<std::uint32_t>(value)); }
    void write(double value) { writeBits(std::bit_cast<std::uint64_t>(value), 8); }

    void write(const std::string& text) {
        writeBits(text.size(), 4);
        bytes += text;
    }

    template <class T>
    void write(const std::optional<T>& value) {
        write(value.has_value());
        if (value) write(*value);
    }

    template <class T>
    void write(const std::vector<T>& items) {
        writeBits(items.size(), 4);
        for (const T& item : items) write(item);
    }

    // A type without an exact overload lands here and needs a `fields` function. A `float`, for
    // example, is not converted to `double`.
    template <class Structure>
    void write(const Structure& structure) {
        fields(*this, structure);
    }
};

/// Takes values from a string of bytes, trusting none of them.
class Reader {
public:
    template <class T>
    using Subject = T;

    explicit Reader(std::string_view bytes) : mRest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (read(values), ...);
    }

    template <class Enum>
    void choice(Enum& value, Enum last) {
        const std::uint64_t number = readBits(1);
        // Checked before the cast, so no value beyond the last enumerator gets through.
        if (number > static_cast<std::uint64_t>(last)) throw Error("it holds an unknown kind of value");
        value = static_cast<Enum>(number);
    }

    std::string_view rest() const { return mRest; }

private:
    std::string_view take(std::size_t size) {
        if (size > mRest.size()) throw Error("it ends too early");
        // Moves the rest forward and cuts the old view to size: taking 1 from "abcd" returns "a"
        // and leaves "bcd".
        return std::exchange(mRest, mRest.substr(size)).substr(0, size);
    }

    std::uint64_t readBits(int size) {
        const std::string_view bytes = take(size);
        std::uint64_t bits = 0;
        // Without the unsigned cast, a byte from 0x80 up could turn negative and spoil the higher
        // bits.
        for (int i = 0; i < size; ++i) bits |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        return bits;
    }

    void read(bool& value) { value = readBits(1) != 0; }
    void read(std::uint32_t& value) { value = static_cast<std::uint32_t>(readBits(4)); }
    void read(int& value) { value = static_cast<int>(readBits(4)); }
    void read(std::string& text) { text = take(readBits(4)); }

    void read(double& value) {
        value = std::bit_cast<double>(readBits(8));
        // Written as a negation so that NaN, for which the comparison is false, is refused too.
        if (!(std::abs(value) <= MAX_NUMBER)) throw Error("a number is out of range");
    }

    template <class T>
    void read(std::optional<T>& value) {
        // An absent value leaves the field as it was, and lists are appended to, so the structure
        // should start out empty.
        if (readBits(1)) read(value.emplace());
    }

    template <class T>
    void read(std::vector<T>& items) {
        // No room is reserved: a false count runs into the end of the bytes, not out of memory.
        for (std::uint64_t count = readBits(4); count > 0; --count) read(items.emplace_back());
    }

    template <class Structure>
    void read(Structure& structure) {
        fields(*this, structure);
    }

    // Only a view: the bytes must outlive the reader and whatever `rest` returned.
    std::string_view mRest;
};

} // namespace platform::ArtFile
