/*
 * Adds three console commands that look at the running stage. `initialize` registers free
 * functions, which fetch the stage and the console afresh on each call instead of keeping pointers
 * to them. Their answers go out as system messages, and only the frame rate command changes the
 * stage.
 */
#include "platform/console/plugins/StagePlugin.hpp"

#include <fmt/format.h>

#include "platform/console/Console.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

namespace {

// The object itself is not counted, and one that is no sprite gives 0. A sprite holding a leaf and
// a sprite with one leaf gives (1 + 0) + (1 + 1) = 3.
int countBelow(const DisplayObject& object) {
    int count = 0;
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : sprite->children()) count += 1 + countBelow(*child);
    return count;
}

void printInfo() {
    const Stage& stage = Runtime::current().stage();
    Console::current().addSystemMessage(fmt::format("Stage: {} x {}, {} frames a second, {} display objects",
                                                    stage.stageWidth(), stage.stageHeight(),
                                                    stage.frameRate(), countBelow(stage)));
}

// Children that are no sprites get no line of their own, yet the number below includes them.
void printBranch(const Sprite& sprite, int levels, const std::string& indent) {
    Console::current().addSystemMessage(fmt::format("{}{} {}({} below{})", indent,
                                                    localClassName(typeid(sprite)),
                                                    sprite.name().empty() ? "" : sprite.name() + " ",
                                                    countBelow(sprite), sprite.visible() ? "" : ", hidden"));
    // Checked after printing, so 0 levels still shows the sprite itself and 1 adds its child
    // sprites.
    if (levels <= 0) return;
    for (const auto& child : sprite.children())
        if (const Sprite* inner = child->asSprite()) printBranch(*inner, levels - 1, indent + "    ");
}

void printTree(const CommandLine& line) {
    printBranch(Runtime::current().stage(), line.integer(0, 4), "");
}

void setFrameRate(const CommandLine& line) {
    const int rate = line.integer(0, static_cast<int>(Stage::FRAME_RATE));
    // Below this the console itself would hardly answer, and the rate could not be set back.
    if (rate < 2) throw Error("The frame rate must be 2 or more.");
    Runtime::current().stage().setFrameRate(rate);
    // Reads the rate back from the stage, so the answer shows what the stage now reports.
    printInfo();
}

} // namespace

void StagePlugin::initialize(PluginManager& manager) {
    Console& console = manager.console();
    console.createCommand("stageInfo", this, printInfo, "Stage", "Print the stage's size and frame rate");
    console.createCommand("displayTree", this, printTree, "Stage",
                          "Print the display tree: displayTree(levels=4)");
    console.createCommand("frameRate", this, setFrameRate, "Stage", "Set the frame rate: frameRate(rate=60)");
}

} // namespace platform
