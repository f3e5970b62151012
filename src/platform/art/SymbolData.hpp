#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/art/Keyframe.hpp"
#include "platform/display/Filter.hpp"

namespace platform {

/// A named frame of a timeline.
struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// Which of a clip and its children take the pointer.
enum class MouseMode : std::uint8_t { UNCHANGED, ON, OFF, CHILDREN, SELF, LAST = SELF };

/// What art tells a clip to do.
struct ClipCommand {
    enum class Move : std::uint8_t { NONE, STOP, STOP_AT, PLAY_FROM, LAST = PLAY_FROM };

    Move move = Move::NONE;
    int destination = 1;
    MouseMode mouse = MouseMode::UNCHANGED;
};

/// A command that is given on arrival at a frame.
struct FrameAction {
    int frame = 1;
    /// The path of a child; empty for the clip itself.
    std::string target;
    ClipCommand command;
};

/// A run of frames, with both of its ends.
struct FrameSpan {
    int first = 1;
    int last = 1;
};

/// A text field as the art lays it out.
struct TextData {
    enum class Alignment : std::uint8_t { START, CENTER, END, LAST = END };

    struct Run {
        std::string text;
        std::uint32_t color = 0;
    };

    double width = 0;
    double height = 0;
    double size = 16;
    double leading = 0;
    std::uint32_t color = 0xF2F6FF;
    bool bold = true;
    Alignment align = Alignment::START;
    Alignment valign = Alignment::START;
    bool wrap = true;
    bool autoSize = false;
    bool input = false;
    bool password = false;
    std::string restriction;
    int maxChars = 0;
    std::vector<Run> runs;
};

/// One child on a timeline.
struct Placement {
    /// A group is a symbol of one frame whose own placements follow the frames of the timeline around it.
    enum class Kind : std::uint8_t { DRAWING, AREA, TEXT, CLIP, GROUP, LAST = GROUP };
    enum class Hit : std::uint8_t { PAINTED, BOX, NONE, LAST = NONE };

    Kind kind = Kind::AREA;
    std::string name;
    /// The library's entry for the drawing, or for the symbol of the clip or group.
    int entry = 0;
    /// Of a drawing or an area.
    Rectangle box;
    Hit hit = Hit::PAINTED;
    std::optional<TextData> text;
    /// How a clip starts.
    ClipCommand start;
    std::optional<int> tabIndex;
    /// The index of the sibling that masks it.
    std::optional<int> mask;
    std::vector<Filter> filters;
    Point pivot;
    /// In frame order; at least one.
    std::vector<Keyframe> keys;
    /// The frames on which it exists; none stands for all.
    std::vector<FrameSpan> spans;
};

/// A symbol as it is stored in a library.
struct SymbolData {
    std::string name;
    /// Empty for a plain clip.
    std::string className;
    int frames = 1;
    int step = 1;
    MouseMode mouse = MouseMode::UNCHANGED;
    /// Both in frame order.
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions;
    /// From the bottom up.
    std::vector<Placement> placements;
};

} // namespace platform
