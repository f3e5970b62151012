/*
 * Plays the game with seeded random input, and prints the inputs that led to an exception, an
 * abort or a hang. The signal handler and the sanitizer's callback take no context, so they reach
 * the Monkey in main through sMonkey. It is set before play begins and cleared before the Monkey
 * is destroyed.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <csignal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include "monkey/Monkey.hpp"

namespace {

constexpr const char* USAGE = R"(Usage: zolt-monkey SEED FRAMES [PICTURE.png]

Plays the real game at random, without a window, and prints what it reached. It fails on an uncaught error, a
missing sound, a leak, or a state that a player cannot leave; then it prints its last inputs, and the picture
shows the screen. The same seed plays the same way.
)";

/// On the real clock, and ample for a slow build on a busy machine.
constexpr unsigned PATIENCE_SECONDS = 120;

const tools::Monkey* sMonkey = nullptr;

void printLastInputs() {
    if (!sMonkey) return;
    fmt::print(stderr, "The last inputs of seed {}, in the launch that began at frame {}:\n{}",
               sMonkey->options.seed, sMonkey->framesPlayed(), sMonkey->journal.text());
}

void onFatalSignal(int number) {
    // With the default action back in place, the raise below ends the process by the same signal
    // instead of entering this handler again.
    std::signal(number, SIG_DFL);
    printLastInputs();
    if (number == SIGALRM) fmt::print(stderr, "The game has stopped answering.\n");
    std::raise(number);
}

void printLastInputsOnDeath() {
    for (const int number : {SIGALRM, SIGABRT}) std::signal(number, onFatalSignal);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printLastInputs);
#else
    // The address sanitizer handles this signal itself and then runs its death callback, so the
    // handler is installed in a plain build alone.
    std::signal(SIGSEGV, onFatalSignal);
#endif
}

template <class Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be a number that fits: "12x" stops before its end, and 4294967296 is
    // out of range for the 32-bit seed.
    return error == std::errc() && end == text.end();
}

} // namespace

int main(int count, char** arguments) {
    std::uint32_t seed = 0;
    std::uint64_t frames = 0;
    if (count < 3 || count > 4 || !parse(arguments[1], seed) || !parse(arguments[2], frames)) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }

    // Each sign of life restarts the countdown, because a new alarm replaces the pending one.
    // After 120 seconds without one, SIGALRM arrives.
    tools::Monkey monkey({.seed = seed,
                          .walkthroughs = ZOLT_WALKTHROUGHS,
                          .picture = count > 3 ? arguments[3] : "",
                          .onSignOfLife = [] { alarm(PATIENCE_SECONDS); }});
    sMonkey = &monkey;
    printLastInputsOnDeath();
    int exitCode = 0;
    try {
        monkey.play(frames);
        fmt::print("Seed {}, {} frames.\n{}", seed, monkey.framesPlayed(), monkey.tally.text());
    } catch (const std::exception& error) {
        printLastInputs();
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    sMonkey = nullptr;
    return exitCode;
}
