/*
 * Holds what the targets share: collecting inputs, running one of them and judging the result. A
 * reader reports a refusal by catching an Error through attempt(), while a broken claim leaves as
 * a std::logic_error, which attempt() does not catch.
 */
#include "fuzz/targets/Target.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include "pack/Folders.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"

namespace fuzz {

namespace {

Inputs filesIn(const std::filesystem::path& folder, std::string_view ending = {}) {
    Inputs files;
    // A target without a folder of stored inputs is allowed.
    if (!exists(folder)) return files;
    // The key is the file name without its folder, so of two files with the same name the later
    // one replaces the earlier.
    for (const auto& file : tools::filesBelow(folder))
        if (file.string().ends_with(ending)) files[file.filename()] = platform::readFile(file);
    return files;
}

} // namespace

Inputs Target::inputs(GameDriver& game) const {
    Inputs all = filesIn(tests::sourceFolder() / "tests/fuzz/inputs" / name);
    // A stored input wins over a seed of the same name, because merge() does not overwrite.
    if (seeds) all.merge(seeds(game));
    return all;
}

void Target::feed(GameDriver& game, const std::string& input) const {
    // An exception from here skips the clean-up below and is itself the fault.
    read(game, input);
    // Frees what has been parked.
    game.host().runFor(0);
    game.sounds.clear();
    game.tasks.clear();
    const auto faults = game.takeFaults();
    require(faults.empty(), fmt::format("the game has no faults, but: {}", fmt::join(faults, " ")));
}

platform::Ref<GameDriver> startGame() {
    const auto game = platform::make<GameDriver>(GameDriver::Options{.edition = {.developer = true}});
    game->awaitTitle();
    return game;
}

Inputs packedFiles(std::string_view ending) {
    return filesIn(tests::buildFolder() / "dist", ending);
}

std::uint32_t checksumOf(std::string_view bytes) {
    // crc32_z takes a size_t length, so the size is not narrowed as it would be for crc32.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

void require(bool holds, const std::string& claim) {
    if (!holds) throw std::logic_error("Expected that " + claim);
}

} // namespace fuzz
