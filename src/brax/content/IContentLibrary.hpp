#pragma once

#include <string_view>

#include "brax/Base.hpp"
#include "platform/art/Definition.hpp"

namespace brax {

/// Anything that hands out symbols by name. With a prefix, "prefix.name" is tried after the plain name.
class IContentLibrary {
public:
    virtual ~IContentLibrary() = default;

    virtual Value getInstance(std::string_view name, std::string_view prefix = {}) = 0;
    virtual Ref<platform::Definition> getDefinition(std::string_view name,
                                                    std::string_view prefix = {}) const = 0;
    virtual bool hasDefinition(std::string_view name, std::string_view prefix = {}) const = 0;
};

} // namespace brax
