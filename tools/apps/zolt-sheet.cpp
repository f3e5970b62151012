/*
 * Draws chosen symbols of an art library onto contact sheets. The library is compiled from its
 * sources in memory, each pattern picks symbols by name, and their poses are gathered in one
 * ContactSheet while a TextCheck looks at the same symbols. The text faults are printed before the
 * pages are written and do not change the exit code.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include "pack/ArtCompiler.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/core/Error.hpp"
#include "sheet/ContactSheet.hpp"
#include "sheet/TextCheck.hpp"

namespace {

using namespace tools;

std::vector<std::string> namesMatching(const platform::ArtLibrary& library, const std::string& pattern) {
    auto names = library.symbolNames();
    // fnmatch returns 0 for a match, so any other result removes the name.
    std::erase_if(names,
                  [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
    // A pattern without a match is an error, so that a misspelt name cannot pass for an empty
    // sheet.
    if (names.empty())
        throw platform::Error(fmt::format("{} has no symbol {}.", library.fileName(), pattern));
    return names;
}

void drawSheet(const SheetOptions& options) {
    const platform::ArtLibrary library(options.library, compileArtLibrary(options.content, options.library));
    ContactSheet sheet(options.scale);
    TextCheck texts;
    for (const auto& [pattern, label] : options.choices) {
        for (const std::string& name : namesMatching(library, pattern)) {
            const auto symbol = library.symbol(name);
            sheet.add(name, Poser(*symbol, label, options).poses());
            texts.check(*symbol);
        }
    }
    for (const std::string& fault : texts.faults()) fmt::print("{}\n", fault);

    int number = 0;
    for (const platform::Bitmap& page : sheet.draw(options.pages)) {
        std::filesystem::path file = options.output;
        // The first page keeps the given name and later ones are numbered from 2: sheet.png,
        // sheet-2.png, sheet-3.png. Each name is made afresh from the output path, so the numbers
        // do not pile up.
        if (++number > 1) file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), number));
        page.writePng(file);
        fmt::print("Wrote {} ({} by {})\n", file.string(), page.width(), page.height());
    }
}

} // namespace

int main(int count, char** arguments) {
    std::optional<SheetOptions> options;
    try {
        options = SheetOptions::parse(std::vector<std::string>(arguments + 1, arguments + count));
        drawSheet(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}", error.what(), options ? "" : SheetOptions::USAGE);
        // The options are set once parsing has succeeded. Empty options therefore mean a wrong
        // command line, which gets the usage and code 2, and set ones mean that drawing failed.
        return options ? 1 : 2;
    }
}
