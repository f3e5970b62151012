#pragma once

#include <deque>
#include <set>

#include "pack/SymbolSource.hpp"

namespace tools {

/// The XML of one library and of all that it uses. It finds symbols by name and spells their content out.
class ArtSources {
public:
    static constexpr std::string_view MAIN_FILE = "library.xml";

    ArtSources(std::filesystem::path contentFolder, const std::filesystem::path& library);

    /// The library's own symbols.
    const std::map<std::string, SymbolSource>& symbols() const { return mRoot->symbols; }

    /// The symbol that an element means by a name: one of the element's own library, or else of those that it
    /// uses, or else, as when a name comes in by a parameter, of the library being compiled.
    const SymbolSource& find(const std::string& name, const Element& user) const;

    /// The symbol's element with every repeat, condition, insert and expression in it worked out.
    Element expand(const SymbolSource& symbol, const Scope& scope);

    /// Whether an `<insert>` has taken the symbol so far.
    bool wasInserted(const SymbolSource& symbol) const { return mInserted.contains(&symbol); }

private:
    struct Library {
        std::deque<Element> files;
        std::map<std::string, SymbolSource> symbols;
        std::vector<const Library*> uses;
    };

    const Library& load(const std::filesystem::path& folder);
    void read(Library& library, const Element& item, const Scope& scope);
    static const SymbolSource* search(const Library& start, const std::string& name);
    void expandInto(std::vector<Element>& items, const Element& parent, const Scope& scope, int inserts);

    std::filesystem::path mContentFolder;
    std::map<std::filesystem::path, Library> mLibraries;
    std::map<const std::filesystem::path*, const Library*> mLibraryOfFile;
    std::set<const SymbolSource*> mInserted;
    const Library* mRoot;
};

} // namespace tools
