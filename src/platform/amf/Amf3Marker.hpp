#pragma once

#include <cstdint>

namespace platform {

/// The byte that begins every AMF3 value.
enum class Amf3Marker : std::uint8_t {
    UNDEFINED,
    NULL_,
    FALSE_,
    TRUE_,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    VECTOR_INT,
    VECTOR_UINT,
    VECTOR_DOUBLE,
    VECTOR_OBJECT,
    DICTIONARY,
};

/// The low bits of the header of an AMF3 object, above the bit that tells a reference from a new object.
struct Amf3Traits {
    static constexpr std::uint32_t INLINE = 1;
    static constexpr std::uint32_t EXTERNALIZABLE = 2;
    static constexpr std::uint32_t DYNAMIC = 4;
    static constexpr int SEALED_COUNT_SHIFT = 3;
};

} // namespace platform
