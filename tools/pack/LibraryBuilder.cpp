/*
 * Compiles the symbols and drawings of a library into one list of entries that refer to each other
 * by index. build starts every symbol that can stand by itself; compiling a timeline calls back
 * into the builder for what it places, so those parts get their entries first. Caches for symbol
 * instances, SVG files and drawings make a repeated use return the index it already has. Errors
 * are gathered over all symbols before the build fails.
 */
#include "pack/LibraryBuilder.hpp"

#include <fmt/format.h>

#include "pack/TimelineCompiler.hpp"
#include "platform/core/ScopeExit.hpp"

namespace tools {

namespace {

using EntryKind = platform::ArtFile::Entry::Kind;

/// A symbol may place itself with other parameters, but not for ever.
constexpr int MAX_RECURSION = 16;

/// Keys that move nothing make sense only once they are inserted into a child.
bool holdsLooseKeys(const Element& element) {
    return std::ranges::any_of(element.children, [](const Element& child) {
        return child.tag == "key" || (child.tag == "repeat" && holdsLooseKeys(child));
    });
}

} // namespace

std::string LibraryBuilder::build() {
    std::vector<std::pair<const SymbolSource*, std::string>> failures;
    for (const auto& [name, symbol] : mSources.symbols()) {
        // A template has no values for some of its parameters here, so it is compiled only where a
        // placement supplies them.
        if (symbol.isTemplate() || holdsLooseKeys(symbol.element())) continue;
        try {
            // The empty element borrows the file and line of the symbol, so that an error about
            // the arguments still has a place to name.
            const Element noArguments{.file = symbol.element().file, .line = symbol.element().line};
            Attributes arguments(noArguments);
            const int entry = compile(symbol, arguments);
            // The entry may already exist as a PART, because a symbol compiled earlier placed this
            // one with the same values. It is then raised to SYMBOL rather than added again.
            mEntries[entry].kind = EntryKind::SYMBOL;
        } catch (const platform::Error& error) {
            failures.emplace_back(&symbol, error.what());
        }
    }

    // What is written to be inserted may lean on the labels and children around it.
    std::vector<std::string> messages;
    // A failure counts only if the symbol was never inserted elsewhere, which is known only after
    // the loop above. One broken symbol can fail many that place it with the same message, which
    // is then told once.
    for (const auto& [symbol, message] : failures)
        if (!mSources.wasInserted(*symbol) && std::ranges::count(messages, message) == 0)
            messages.push_back(message);
    if (!messages.empty()) throw platform::Error(fmt::to_string(fmt::join(messages, "\n")));
    return platform::ArtFile::encode(mEntries);
}

int LibraryBuilder::addInstance(const std::string& symbol, Attributes& arguments) {
    return compile(mSources.find(symbol, arguments.element()), arguments);
}

int LibraryBuilder::compile(const SymbolSource& symbol, Attributes& arguments) {
    // The key holds the bound values, not the attributes as written, so leaving out a parameter
    // and writing its default value share one entry.
    const std::pair key(&symbol, symbol.bind(arguments));
    if (const auto known = mInstances.find(key); known != mInstances.end()) return known->second;
    // An instance enters mInstances only when it is finished, so a symbol that places itself is
    // not found there and would recurse without end. Sixteen nested compilations of one symbol are
    // allowed, whatever their parameters; the next one fails.
    if (std::ranges::count(mBeingCompiled, &symbol) >= MAX_RECURSION)
        arguments.element().fail(symbol.name() + " is placed inside itself");

    mBeingCompiled.push_back(&symbol);
    // Declared outside the try block, so the symbol is still on the stack while the catch block
    // counts it, and is popped on every way out.
    const platform::ScopeExit done([this] { mBeingCompiled.pop_back(); });
    try {
        const Element expanded = mSources.expand(symbol, key.second);
        Attributes attributes(expanded);
        platform::SymbolData data = compileTimeline(*this, symbol.name(), attributes);
        attributes.finish();
        return mInstances[key] = addPart(std::move(data));
    } catch (const platform::Error& error) {
        // The fault may lie with the parameters, so the place that gave them is named too.
        const bool isOutermostUse = std::ranges::count(mBeingCompiled, &symbol) == 1;
        // Without values, or when build itself asked for the symbol, there is no placement worth
        // naming. In a recursion only the outermost use adds its place, or the message would grow
        // by a line per level.
        if (key.second.empty() || mBeingCompiled.size() == 1 || !isOutermostUse) throw;
        throw platform::Error(fmt::format("{}\n  placed at {}", error.what(), arguments.element().place()));
    }
}

int LibraryBuilder::addPart(platform::SymbolData symbol) {
    // Encoded before the symbol is moved into mSymbols, where symbolAt finds it for actions that
    // reach into a placed clip.
    const int entry = add({EntryKind::PART, symbol.name, platform::ArtFile::encodeSymbol(symbol)});
    mSymbols.emplace(entry, std::move(symbol));
    return entry;
}

int LibraryBuilder::addDrawingFile(const std::string& src, const Element& user) {
    // Without a '#' the hash is the length of the text, so the whole of it is the path. For
    // "a.svg#arm" it is 5, and the key becomes the normalized path followed by "#arm".
    const std::size_t hash = std::min(src.find('#'), src.size());
    const auto file = (user.file->parent_path() / src.substr(0, hash)).lexically_normal();
    const std::string key = file.string() + src.substr(hash);
    if (const auto known = mDrawingsBySource.find(key); known != mDrawingsBySource.end())
        return known->second;

    if (!mSvgFiles.contains(file)) {
        if (!std::filesystem::is_regular_file(file)) user.fail("there is no file " + file.string());
        // Built in place, since an SvgDocument cannot be copied.
        mSvgFiles.try_emplace(file, Element::load(file));
    }
    const SvgDocument& document = mSvgFiles.at(file);
    auto drawing = hash == src.size() ? document.whole() : document.group(src.substr(hash + 1));
    if (!drawing)
        user.fail(fmt::format("{} has no top-level group \"{}\"", src.substr(0, hash), src.substr(hash + 1)));
    return mDrawingsBySource[key] = addDrawing(*std::move(drawing), src, user);
}

int LibraryBuilder::addDrawing(SvgDocument::Extract drawing, const std::string& name, const Element& user) {
    // Different sources can yield the same SVG text; they share the entry and the name of the
    // first.
    if (const auto known = mDrawingsBySvg.find(drawing.svg); known != mDrawingsBySvg.end())
        return known->second;
    user.blame([&] { platform::Drawing(name, drawing.svg, drawing.box).check(); });
    return mDrawingsBySvg[drawing.svg] = add({EntryKind::DRAWING, name, drawing.svg, drawing.box});
}

int LibraryBuilder::add(platform::ArtFile::Entry entry) {
    mEntries.push_back(std::move(entry));
    return static_cast<int>(mEntries.size()) - 1;
}

} // namespace tools
