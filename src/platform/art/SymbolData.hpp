#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/art/Keyframe.hpp"
#include "platform/display/Shape.hpp"
#include "platform/text/TextFormat.hpp"

namespace platform {

/// A named frame of a timeline.
struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// Which of a clip and its children take the pointer.
enum class MouseMode { UNCHANGED, ON, OFF, CHILDREN, SELF };

/// What art tells a clip to do.
struct ClipCommand {
    enum class Move { NONE, STOP, STOP_AT, PLAY_FROM };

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
    double width = 0;
    double height = 0;
    TextFormat format;
    bool autoSize = false;
    bool input = false;
    bool password = false;
    std::string restriction;
    int maxChars = 0;
    std::vector<TextRun> runs;
};

/// One child on a timeline.
struct Placement {
    /// A group is a symbol of one frame whose own placements follow the frames of the timeline around it.
    enum class Kind { DRAWING, AREA, TEXT, CLIP, GROUP };

    Kind kind = Kind::AREA;
    std::string name;
    /// The library's entry for the drawing, or for the symbol of the clip or group.
    int entry = 0;
    Rectangle area;
    Shape::Hit hit = Shape::Hit::PAINTED;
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

    bool existsOn(int frame) const {
        return spans.empty() || std::ranges::any_of(spans, [frame](FrameSpan span) {
                   return frame >= span.first && frame <= span.last;
               });
    }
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
