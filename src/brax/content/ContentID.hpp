#pragma once

#include <string>
#include <string_view>

namespace brax {

/// A parsed content id.
struct ContentID {
    /// "file", "file(instance)", "file[definition]", or the legacy form "{namespace::file}instance".
    static ContentID parse(std::string_view contentId);

    /// The symbol's name in a library that keeps its symbols in a package named after its file.
    std::string prefixedName() const { return prefix + "." + name; }

    /// Relative to the content directory; the extension is optional.
    std::string file;
    /// Empty when the id names only a file.
    std::string name;
    /// Whether a new instance is wanted, and not the symbol's class.
    bool instance = false;
    /// Empty for a legacy id.
    std::string prefix;
};

} // namespace brax
