/*
 * Builds a shader from the file's raw bytes at the first read of the data; DecodingLoader keeps it
 * for later reads.
 */
#include "brax/content/loaders/PBLoader.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/display/Shader.hpp"

namespace brax {

void PBLoader::describe(ClassBuilder<PBLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::PBLoader").extends<FileLoader>();
}

Value PBLoader::decode(const platform::UrlLoader& file) const {
    return make<platform::Shader>(file.bytes());
}

} // namespace brax
