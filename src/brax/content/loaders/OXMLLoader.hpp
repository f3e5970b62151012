#pragma once

#include "brax/content/loaders/DecodingLoader.hpp"

namespace brax {

/// Loads an object from object XML.
class OXMLLoader : public DecodingLoader {
public:
    static void describe(ClassBuilder<OXMLLoader>& type);

    /// `type` is the class to read when the document names none. It is neither stored nor cloned.
    explicit OXMLLoader(Source url = {}, ClassRef type = {}) : DecodingLoader(std::move(url)), mType(type) {}

private:
    Value decode(const platform::UrlLoader& file) const override;

    ClassRef mType;
};

} // namespace brax
