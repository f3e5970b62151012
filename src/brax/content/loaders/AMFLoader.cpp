/*
 * Converts between values and the binary object form. Loading goes through DecodingLoader, which
 * calls decode at the first read of the data, so the two settings count as they stand then and not
 * as they were at load.
 */
#include "brax/content/loaders/AMFLoader.hpp"

#include "platform/data/ByteArray.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void AMFLoader::describe(ClassBuilder<AMFLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::AMFLoader").extends<FileLoader>();
    type.property("compressed", &AMFLoader::compressed, {"optional"});
    type.property("encoding", &AMFLoader::encoding, {"optional"});
}

// The result is compressed, so only a loader with compressed set can read it back.
std::string AMFLoader::pack(const Value& value) {
    ByteArray bytes;
    bytes.writeObject(value);
    bytes.compress();
    return bytes.str();
}

Ref<Object> AMFLoader::clone() const {
    const auto copy = as<AMFLoader>(FileLoader::clone());
    copy->compressed = compressed;
    copy->encoding = encoding;
    return copy;
}

Value AMFLoader::decode(const platform::UrlLoader& file) const {
    ByteArray bytes{std::string(file.bytes())};
    if (compressed) bytes.uncompress();
    // Must come before readObject, which reads by the encoding set here.
    bytes.setObjectEncoding(encoding);
    return bytes.readObject();
}

} // namespace brax
