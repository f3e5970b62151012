#pragma once

#include "platform/art/CodeDomain.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/io/Transfer.hpp"

namespace platform {

/// The transfer of a `MovieLoader`. Besides the events of any transfer it raises `INIT`, just before
/// `COMPLETE`, when the movie's root is in place and its symbols can be looked up.
class LoaderInfo final : public Transfer {
public:
    /// The symbol that is the movie's root. A library without one has an empty root.
    static constexpr std::string_view ROOT_SYMBOL = "root";

    /// Null until `INIT`.
    const CodeDomain* codeDomain() const { return mCodeDomain.get(); }
    /// Whether the movie has the program's origin, as every file does that has loaded.
    bool sameDomain() const { return isComplete(); }

private:
    friend class MovieLoader;

    void accept(std::string bytes) override;
    /// What the names of the movie's sounds begin with.
    std::string soundPrefix() const { return url() + "#"; }

    Ref<CodeDomain> mCodeDomain;
    std::vector<Ref<Definition>> mDefinitions;
    Ref<Sprite> mRoot;
};

} // namespace platform
