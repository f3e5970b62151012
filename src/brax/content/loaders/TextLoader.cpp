/*
 * Passes the file's text through toValidUtf8 at the first read; DecodingLoader keeps the result
 * for later reads.
 */
#include "brax/content/loaders/TextLoader.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

void TextLoader::describe(ClassBuilder<TextLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::TextLoader").extends<FileLoader>();
}

Value TextLoader::decode(const platform::UrlLoader& file) const {
    return platform::toValidUtf8(file.text());
}

} // namespace brax
