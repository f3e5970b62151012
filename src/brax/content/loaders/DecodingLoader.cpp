/*
 * Collects a file through a UrlLoader and puts off decoding until the data is read. A set
 * mConnection means that the bytes still wait; once it is gone, reads return mData.
 */
#include "brax/content/loaders/DecodingLoader.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/core/Parking.hpp"

namespace brax {

Value DecodingLoader::data() {
    Diagnostics::assertFatal(isLoaded(), "Not loaded yet");
    if (!mConnection) return mData;
    try {
        // If this throws, mConnection stays set, so the next read tries to decode again.
        mData = decode(*mConnection);
    } catch (const Error& error) {
        throw AdvancedError(fmt::format("Cannot decode {}: {}", url(), error.what()), 0,
                            std::current_exception());
    }
    platform::retire(mConnection);
    return mData;
}

void DecodingLoader::load() {
    unload();
    FileLoader::load();
    mConnection = make<platform::UrlLoader>();
    listenTo(*mConnection);
    mConnection->load(mUrl);
}

void DecodingLoader::unload() {
    if (mConnection) detachFrom(*mConnection);
    platform::retire(mConnection);
    mData = {};
    FileLoader::unload();
}

} // namespace brax
