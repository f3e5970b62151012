/*
 * Packs and unpacks a byte array's whole content with zlib, whatever the position. Both directions
 * build the result in a separate string and swap it in last, so an error leaves the array
 * unchanged. The macro must precede the zlib header, as it lets the stream take constant input.
 */
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

#include "platform/core/ScopeExit.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/data/Errors.hpp"

namespace platform {

void ByteArray::compress() {
    // Starts as the upper bound for the buffer; zlib then sets it to the real size.
    uLongf size = compressBound(length());
    std::string packed(size, '\0');
    if (::compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes().data(), length()) != Z_OK)
        throw Error("The data could not be compressed.");
    packed.resize(size);
    mBytes = std::move(packed);
    mPosition = length();
}

void ByteArray::uncompress(std::size_t maxLength) {
    z_stream stream{};
    if (length() > std::numeric_limits<uInt>::max() || inflateInit(&stream) != Z_OK)
        throw FormatError("The data could not be uncompressed.");
    const ScopeExit finish([&] { inflateEnd(&stream); });
    stream.next_in = bytes().data();
    stream.avail_in = static_cast<uInt>(length());

    std::string unpacked;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early lands here too, because `inflate` reports a buffer error once it
        // can make no progress.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("The data is no complete zlib stream.");
        // Checked after each chunk and before appending, so a small stream cannot swell far beyond
        // the limit in memory.
        if (stream.total_out > maxLength) throw FormatError("The uncompressed data is too large.");
        unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    mBytes = std::move(unpacked);
    mPosition = 0;
}

} // namespace platform
