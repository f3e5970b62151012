#pragma once

#include "pack/ArtSources.hpp"
#include "pack/SvgDocument.hpp"
#include "platform/art/ArtFile.hpp"

namespace tools {

/// Collects the entries of one library. Each drawing, and each symbol with each set of parameters, is
/// compiled once, after all that it places.
class LibraryBuilder {
public:
    LibraryBuilder(const std::filesystem::path& contentFolder, const std::filesystem::path& library)
        : mSources(contentFolder, library) {}

    /// The bytes of the library. The error for a broken one tells of every symbol that is at fault.
    std::string build();

    // Each of these gives the index of an entry.
    /// The symbol that a `<clip symbol>` places; takes its parameters from the attributes.
    int addInstance(const std::string& symbol, Attributes& arguments);
    int addPart(platform::SymbolData symbol);
    /// "file.svg" or "file.svg#group", from the folder of the user's file.
    int addDrawingFile(const std::string& src, const Element& user);
    int addDrawing(SvgDocument::Extract drawing, const std::string& name, const Element& user);

    const platform::SymbolData& symbolAt(int entry) const { return mSymbols.at(entry); }

private:
    int compile(const SymbolSource& symbol, Attributes& arguments);
    int add(platform::ArtFile::Entry entry);

    ArtSources mSources;
    std::vector<platform::ArtFile::Entry> mEntries;
    std::map<int, platform::SymbolData> mSymbols;
    std::map<std::pair<const SymbolSource*, Scope>, int> mInstances;
    std::vector<const SymbolSource*> mBeingCompiled;
    std::map<std::filesystem::path, SvgDocument> mSvgFiles;
    std::map<std::string, int> mDrawingsBySource;
    std::map<std::string, int> mDrawingsBySvg;
};

} // namespace tools
