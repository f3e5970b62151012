// libFuzzer's entry points. scripts/fuzz names the target and the folder for its inputs in the environment.

#include <fmt/format.h>

#include <random>

#include "fuzz/targets/Target.hpp"
#include "pack/Folders.hpp"

namespace {

const fuzz::Target* sTarget = nullptr;
platform::Ref<fuzz::GameDriver> sGame;

std::string_view setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Puts other words of the text, or awkward values, in the place of a few words. That leaves most of a level,
/// an XML document or a reply well-formed, which changing single bytes does not.
std::string swapWords(std::string text, std::minstd_rand& random) {
    constexpr std::array AWKWARD{"",     "-1", "0",  "1",    "2",   "14",    "99",    "2147483648", "1e999",
                                 "null", "[]", "{}", "\"\"", "[0]", "false", "\"7\"", "\"\\u0000\""};
    const auto anyWord = [&] {
        const std::size_t at = random() % text.size();
        // Half of the words of XML and JSON are taken with their quotes.
        const char* separators = random() % 2 ? "_;\n <>/=,{}[]\"" : "_;\n <>/=,{}[]:";
        const std::size_t begin = text.find_last_of(separators, at) + 1;
        return std::pair(begin, text.find_first_of(separators, begin) - begin);
    };
    for (auto count = 1 + random() % 3; count > 0 && !text.empty(); --count) {
        const auto [from, fromLength] = anyWord();
        const auto [to, toLength] = anyWord();
        text.replace(to, toLength,
                     random() % 2 ? text.substr(from, fromLength) : AWKWARD[random() % AWKWARD.size()]);
    }
    return text;
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (sTarget->form == fuzz::Target::BINARY || random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    return swapWords({data, size}, random).copy(data, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::vector<std::string_view> names;
    for (const fuzz::Target* target : fuzz::TARGETS) {
        names.push_back(target->name);
        if (target->name == setting("ZOLT_FUZZ_TARGET")) sTarget = target;
    }
    if (!sTarget) {
        fmt::print(stderr, "The targets are {}.\n", fmt::join(names, ", "));
        std::exit(2);
    }

    sGame = fuzz::startGame();
    // Before the statics that the game has made by now.
    std::atexit([] { sGame.reset(); });
    if (const std::filesystem::path corpus = setting("ZOLT_FUZZ_CORPUS"); !corpus.empty())
        for (const auto& [name, bytes] : sTarget->inputs(*sGame)) tools::writeIfChanged(corpus / name, bytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    sTarget->feed(*sGame, {data, size});
    return 0;
}
