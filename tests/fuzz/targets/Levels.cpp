#include "driver/EditorPlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "fuzz/targets/Target.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"

namespace fuzz {

using tools::RoomPlayer;
using zolt::GameplayScreen;

namespace {

constexpr std::size_t MAX_MOVES = 8;
/// A level without a guide, in which cubes can change phase.
constexpr const char* FIRST_LEVEL = "23ID";

GameplayScreen& room(GameDriver& game) {
    if (auto* screen = game.findScreen<GameplayScreen>()) return *screen;
    // Small, so that painting is quick.
    game.host().resize(188, 128);
    return game.openLevel(FIRST_LEVEL);
}

/// False when the room does not allow the move.
bool tryMove(RoomPlayer& player, const std::string& move) {
    try {
        player.perform(move);
        return true;
    } catch (const platform::Error& error) {
        // The driver's message takes the game's faults with it.
        for (const char* fault : {"Uncaught", "come to rest"})
            if (error.message().find(fault) != std::string::npos) throw;
        return false;
    }
}

/// The input is a level, which the developer bar loads, and then lines of a walkthrough.
void readLevel(GameDriver& game, const std::string& input) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const tests::TempFolder folder;
    RoomPlayer player(game, room(game));
    game.host().answerFileDialog(folder.write("level.zlv", input.substr(0, end)));
    game.host().click(player.screen().editorHud().clip("load_btn"));
    game.host().runFrames(2);
    player.awaitRest();
    game.host().paint();

    auto moves = RoomPlayer::actionsOf(input.substr(end));
    moves.resize(std::min(moves.size(), MAX_MOVES));
    for (const std::string& move : moves)
        if (!tryMove(player, move) || player.isOver()) break;
    // Leaves no dialog open and no transition running for the next input.
    if (!player.screen().isAtRest() || player.isOver()) game.openLevel(FIRST_LEVEL);
}

/// Works on what has been loaded: erases some of it near the corner, and has the outer walls laid anew.
void edit(GameDriver& game, tools::EditorPlayer& player) {
    if (!player.message().empty()) player.answer("okBtn_mc");
    for (const char* tool : {"puddle_mc", "switch_mc", "flame_mc", "floor_mc"}) {
        for (const char* button : {tool, "eraser_mc"}) game.host().click(player.button(button));
        for (int cell = 0; cell < 12; ++cell) player.click({cell % 4, cell / 4});
        game.host().click(player.button("eraser_mc"));
    }
    player.confirmFloor();
}

void readInEditor(GameDriver& game, const std::string& input) {
    tools::EditorPlayer player(game);
    if (!game.findScreen<zolt::LevelEditorScreen>()) {
        room(game);
        player.open();
    }
    auto& editor = player.screen();
    editor.parseLevelString(input);
    const std::string saved = editor.generateLevelString();
    editor.parseLevelString(saved);
    require(editor.generateLevelString() == saved, "what the editor saves loads unchanged: " + saved);
    game.host().paint();
    edit(game, player);
}

Inputs levels(GameDriver&) {
    return packedFiles(".zlv");
}

Inputs levelsWithWalkthroughs(GameDriver& game) {
    Inputs seeds = levels(game);
    for (auto& [name, level] : seeds) {
        auto file = tests::sourceFolder() / "tests/walkthroughs" / name;
        level += "\n" + platform::readFile(file.replace_extension(".walk"));
    }
    return seeds;
}

} // namespace

const Target LEVEL{"level", readLevel, levelsWithWalkthroughs, Target::TEXT};
const Target EDITOR{"editor", readInEditor, levels, Target::TEXT};

} // namespace fuzz
