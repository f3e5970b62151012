/*
 * Parses the file's text as XML and builds the object from it; an Error from either step reaches
 * the reader of the data through DecodingLoader.
 */
#include "brax/content/loaders/OXMLLoader.hpp"

#include "brax/content/ObjectXml.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void OXMLLoader::describe(ClassBuilder<OXMLLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::OXMLLoader").extends<FileLoader>();
}

Value OXMLLoader::decode(const platform::UrlLoader& file) const {
    return ObjectXml::deserialize(Xml::parse(file.text()), mType);
}

} // namespace brax
