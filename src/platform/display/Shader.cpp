#include "platform/display/Shader.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

constexpr std::uint32_t MAGIC = 0x07230203;
constexpr std::size_t HEADER_WORDS = 5;

/// Whether the bytes are a header and whole instructions, each of which begins with its length.
bool isWellFormed(std::string_view bytes) {
    std::vector<std::uint32_t> words(bytes.size() / 4);
    if (bytes.size() % 4 != 0 || words.size() <= HEADER_WORDS) return false;
    std::memcpy(words.data(), bytes.data(), bytes.size());
    std::size_t next = HEADER_WORDS;
    while (next < words.size() && words[next] >> 16 != 0) next += words[next] >> 16;
    return words[0] == MAGIC && next == words.size();
}

} // namespace

Shader::Shader(std::string_view byteCode) : mByteCode(byteCode) {
    if (!isWellFormed(byteCode)) throw Error("The bytes are no valid shader program");
}

} // namespace platform
