#pragma once

#include "brax/content/IContentLibrary.hpp"
#include "platform/art/MovieLoader.hpp"

namespace brax {

/// A loaded art library. Symbols are looked up in the code domain that it was loaded into.
class Vmo : public platform::MovieLoader, public IContentLibrary {
public:
    /// Objects placed on the movie's root are found by their instance names, before any class.
    static inline bool sSearchStage = false;

    bool isSameDomain() const { return contentLoaderInfo().sameDomain(); }

    bool hasDefinition(std::string_view name, std::string_view prefix = {}) const override;
    Ref<platform::Definition> getDefinition(std::string_view name,
                                            std::string_view prefix = {}) const override;
    Value getInstance(std::string_view name, std::string_view prefix = {}) override;

private:
    Ref<platform::Definition> findDefinition(std::string_view name, std::string_view prefix) const;
    Ref<platform::DisplayObject> findOnStage(std::string_view name) const;
};

} // namespace brax
