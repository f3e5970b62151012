#pragma once

#include "platform/data/Xml.hpp"

namespace platform {

/// XML that stored data holds as a whole document. The binary form tells it apart from an element.
class XmlDocument : public Object {
public:
    explicit XmlDocument(Xml root) : root(std::move(root)) {}

    std::string toString() const override { return root.toXMLString(); }

    Xml root;
};

} // namespace platform
