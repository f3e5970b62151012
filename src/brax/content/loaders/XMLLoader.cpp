/*
 * Parses the file's text into an XML tree at the first read of the data.
 */
#include "brax/content/loaders/XMLLoader.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

void XMLLoader::describe(ClassBuilder<XMLLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::XMLLoader").extends<FileLoader>();
}

// The transfer is not closed, but its completion no longer marks this loader as loaded.
void XMLLoader::removeListeners() {
    if (mConnection) mConnection->removeEventListeners(this);
}

Value XMLLoader::decode(const platform::UrlLoader& file) const {
    return platform::Xml::parse(file.text()).toValue();
}

} // namespace brax
