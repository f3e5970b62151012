#pragma once

#include <map>

#include "driver/GameDriver.hpp"

namespace fuzz {

using tools::GameDriver;

/// Bytes by name.
using Inputs = std::map<std::string, std::string>;

/// One reader of outside data. It may refuse an input; anything else that goes wrong is a fault.
struct Target {
    enum Form { BINARY, TEXT };

    std::string_view name;
    /// Runs in a developer's game that is kept from input to input. An exception that leaves it is a fault.
    void (*read)(GameDriver& game, const std::string& input);
    /// Sound inputs, made from the real content. Null when all lie in inputs/.
    Inputs (*seeds)(GameDriver& game);
    Form form = BINARY;

    /// The seeds, and the files of tests/fuzz/inputs/NAME.
    Inputs inputs(GameDriver& game) const;
    /// Throws on a fault, which the game's uncaught errors are too.
    void feed(GameDriver& game, const std::string& input) const;
};

extern const Target AMF3, AMF0, OBJECT_XML, ART, LEVEL, EDITOR, SAVE, REPLIES;
inline const std::array TARGETS{&AMF3, &AMF0, &OBJECT_XML, &ART, &LEVEL, &EDITOR, &SAVE, &REPLIES};

/// On its title screen.
platform::Ref<GameDriver> startGame();

/// The files of the packed content that have this ending.
Inputs packedFiles(std::string_view ending);

/// The CRC-32 that art libraries and storage records carry.
std::uint32_t checksumOf(std::string_view bytes);

/// False when the action fails in the proper way, with an `Error`.
bool attempt(const std::function<void()>& action);

/// A fault unless the claim holds.
void require(bool holds, const std::string& claim);

} // namespace fuzz
