#pragma once

#include "brax/content/loaders/DecodingLoader.hpp"

namespace brax {

/// Loads one value in the binary object form. Compressed as one zlib stream, that is a packed object file.
class AMFLoader : public DecodingLoader {
public:
    static void describe(ClassBuilder<AMFLoader>& type);

    /// The bytes of the packed object file that holds the value.
    static std::string pack(const Value& value);

    explicit AMFLoader(Source url = {}, bool compressed = false, unsigned encoding = 3)
        : DecodingLoader(std::move(url)), compressed(compressed), encoding(encoding) {}

    Ref<Object> clone() const override;

    bool compressed;
    /// 3 for AMF3, 0 for AMF0.
    unsigned encoding;

private:
    Value decode(const platform::UrlLoader& file) const override;
};

} // namespace brax
