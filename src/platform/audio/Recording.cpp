/*
 * Opens the bytes once to check them and learn their rate and length, keeping no decoded samples.
 */
#include "platform/audio/Recording.hpp"

#include "platform/audio/Decoder.hpp"

namespace platform {

Recording::Recording(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {
    const Decoder decoder(this->name, this->bytes);
    rate = decoder.rate();
    length = decoder.length();
}

} // namespace platform
