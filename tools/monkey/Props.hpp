#pragma once

#include "driver/GameDriver.hpp"
#include "monkey/Dice.hpp"

namespace tools {

/// What the monkey brings to a launch of the game: crowded rooms, and files to answer the file dialogs with.
class Props {
public:
    /// The game's content must have loaded.
    Props(GameDriver& driver, Dice& dice);

    /// A level of the campaign with more cubes, dispensers, burners, switches and wood on its free cells.
    std::string crowdedRoom();
    /// Sees to it that the next file dialog has an answer: a level, a sequence, rubbish, no file or a cancel.
    void answerNextDialog();
    /// Whether the text is the message with which the game rightly refuses one of the answers.
    static bool isRefusal(std::string_view text);

private:
    void addFile(const std::string& name, std::string_view bytes);

    GameDriver& mDriver;
    Dice& mDice;
    std::vector<std::string> mLevels;
    std::vector<std::filesystem::path> mAnswers;
    std::size_t mAnswersGiven = 0;
};

} // namespace tools
