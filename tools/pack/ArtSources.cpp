/*
 * Loads a library with all that it uses, and then spells out its symbols on request. The
 * constructor does all the reading, so `find` and `expand` work on what is in memory. Libraries
 * point to one another and elements are traced to their library by address, which works because
 * the map and the deque do not move their items as they grow.
 */
#include "pack/ArtSources.hpp"

#include <fmt/format.h>

#include "pack/ArtCompiler.hpp"
#include "pack/Folders.hpp"
#include "pack/Repetition.hpp"

namespace tools {

namespace {
// Inserts that go round in a circle are caught by their depth: 32 may lie within one another, and
// the next one fails.
constexpr int MAX_NESTED_INSERTS = 32;
}

ArtSources::ArtSources(std::filesystem::path contentFolder, const std::filesystem::path& library)
    : mContentFolder(std::move(contentFolder)) {
    const auto folder = mContentFolder / library;
    if (!isArtLibrary(folder)) throw platform::Error(fmt::format("{} has no {}", folder.string(), MAIN_FILE));
    mRoot = &load(folder);
}

const ArtSources::Library& ArtSources::load(const std::filesystem::path& folder) {
    // The canonical path gives a library one entry, however its folder is spelled.
    const auto [place, isNew] = mLibraries.try_emplace(std::filesystem::canonical(folder));
    Library& library = place->second;
    // The entry exists before its files are read, so two libraries that use each other do not load
    // for ever. The caller may get a library that is still being filled, but it keeps only the
    // address.
    if (!isNew) return library;

    for (const auto& file : filesBelow(folder)) {
        if (file.extension() != ".xml") continue;
        const Element& root = library.files.emplace_back(Element::load(file));
        // `find` looks a library up by this pointer and not by the text of the path.
        mLibraryOfFile[root.file.get()] = &library;
        if (root.tag != "library") root.fail("the root element should be <library>");
        Attributes attributes(root);
        // Asking for the flag marks it as read, so `finish` accepts it here and refuses it in the
        // other files.
        if (file.filename() == MAIN_FILE) attributes.flag("packed");
        attributes.finish();

        forEachItem(root, {}, [&](const Element& item, const Scope& scope) {
            if (item.tag == "symbol" || item.tag == "uses") return read(library, item, scope);
            if (!item.isBlank()) item.failInside(root);
        });
    }
    return library;
}

void ArtSources::read(Library& library, const Element& item, const Scope& scope) {
    if (item.tag == "symbol") {
        const SymbolSource symbol(item, scope);
        // Names need to be unique within a library only; another library may define the same one.
        if (const auto [first, isNew] = library.symbols.emplace(symbol.name(), symbol); !isNew)
            item.fail(fmt::format("the symbol {} is already defined at {}", symbol.name(),
                                  first->second.element().place()));
        return;
    }
    const Element uses = resolved(item, scope);
    Attributes attributes(uses);
    const std::string name = attributes.required("library");
    attributes.finish();
    if (!isArtLibrary(mContentFolder / name)) item.fail(fmt::format("there is no library \"{}\"", name));
    library.uses.push_back(&load(mContentFolder / name));
}

const SymbolSource& ArtSources::find(const std::string& name, const Element& user) const {
    for (const Library* start : {mLibraryOfFile.at(user.file.get()), mRoot})
        if (const SymbolSource* symbol = search(*start, name)) return *symbol;
    user.fail(fmt::format("there is no symbol \"{}\"", name));
}

const SymbolSource* ArtSources::search(const Library& start, const std::string& name) {
    // The queue also records what has been seen, so circles end. Nearer libraries win: if A uses B
    // and C, and B uses D, the order is A, B, C, D.
    std::vector<const Library*> queue{&start};
    // An index is used because `push_back` can move the queue's storage, which would break an
    // iterator.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Library& library = *queue[i];
        if (const auto found = library.symbols.find(name); found != library.symbols.end())
            return &found->second;
        for (const Library* used : library.uses)
            if (std::ranges::find(queue, used) == queue.end()) queue.push_back(used);
    }
    return nullptr;
}

Element ArtSources::expand(const SymbolSource& symbol, const Scope& scope) {
    const Element& source = symbol.element();
    Element head{source.tag, source.attributes, {}, {}, source.file, source.line};
    // These two declare the symbol and are no part of what it draws.
    std::erase_if(head.attributes, [](const auto& a) { return a.name == "name" || a.name == "params"; });
    Element expanded = resolved(head, scope);
    expandInto(expanded.children, source, scope, 0);
    return expanded;
}

void ArtSources::expandInto(std::vector<Element>& items, const Element& parent, const Scope& scope,
                            int inserts) {
    forEachItem(parent, scope, [&](const Element& item, const Scope& itemScope) {
        Element copy = resolved(item, itemScope);
        // Plain nesting leaves the depth as it is; only an insert raises it.
        expandInto(copy.children, item, itemScope, inserts);
        if (copy.tag != "insert") return items.push_back(std::move(copy));

        Attributes arguments(copy);
        const SymbolSource& symbol = find(arguments.required("symbol"), copy);
        const Scope inner = symbol.bind(arguments);
        // Whatever `symbol` and `bind` have not taken is refused as an unknown argument.
        arguments.finishEmpty();
        if (inserts >= MAX_NESTED_INSERTS) copy.fail(symbol.name() + " is inserted into itself");
        // The content goes into the list where the insert stood: between "a" and "b", a symbol
        // holding "c" and "d" gives a, c, d, b.
        expandInto(items, symbol.element(), inner, inserts + 1);
        mInserted.insert(&symbol);
    });
}

} // namespace tools
