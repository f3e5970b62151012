#pragma once

#include <set>

#include "platform/art/Symbol.hpp"

namespace tools {

/// Finds the texts that do not fit their boxes or that the typeface cannot show, on whichever frame.
class TextCheck {
public:
    /// Looks at the symbol and at all that it places.
    void check(const platform::Symbol& symbol) { check(symbol, symbol.name()); }

    const std::vector<std::string>& faults() const { return mFaults; }

private:
    void check(const platform::Symbol& symbol, const std::string& path);

    std::set<const platform::Symbol*> mChecked;
    std::vector<std::string> mFaults;
};

} // namespace tools
