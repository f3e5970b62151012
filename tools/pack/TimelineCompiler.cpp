/*
 * Compiles the element of a symbol into its timeline: labels, length, placed children and frame
 * actions. The order is fixed, because each step uses the one before: labels give names to frames,
 * the length may follow from the frames mentioned, and actions look up the children they target.
 * Placing children can compile further symbols through the library, which must hold them before an
 * action looks inside. Faults are raised at the element that caused them.
 */
#include "pack/TimelineCompiler.hpp"

#include <fmt/format.h>

#include "pack/ChildCompiler.hpp"
#include "pack/FrameNames.hpp"
#include "pack/Words.hpp"

namespace tools {

using namespace platform;

namespace {

using Move = ClipCommand::Move;

/// Adds the labels, and an action for each that holds. One may be placed by another, earlier or later.
void readLabels(SymbolData& symbol, const Element& source) {
    std::vector<const Element*> waiting;
    for (const Element& item : source.children)
        if (item.tag == "label") waiting.push_back(&item);

    const auto isReady = [&](const Element* label) {
        return label->find("frame") && findFrame(*label->find("frame"), symbol.labels);
    };
    while (!waiting.empty()) {
        // Takes the first label whose frame can be worked out from those already placed. With b at
        // "a+5" written before a at "10", a is placed first and b then gets 15.
        auto next = std::ranges::find_if(waiting, isReady);
        // No label is ready when one lacks a frame, names an unknown label, or when some wait for
        // each other. The first is then taken anyway, so that reading it below raises the fitting
        // error and the loop cannot hang.
        if (next == waiting.end()) next = waiting.begin();
        const Element& label = **next;
        waiting.erase(next);

        Attributes attributes(label);
        const std::string name = attributes.required("name");
        if (std::ranges::count(symbol.labels, name, &FrameLabel::name) > 0)
            label.fail(fmt::format("the label \"{}\" is defined twice", name));
        // When the symbol gives no length, symbol.frames still stands at its maximum here, so this
        // does not limit labels to a length yet unknown.
        const int frame = frameWithin(attributes.required("frame"), symbol, label);
        symbol.labels.push_back({name, frame});
        if (attributes.flag("hold").value_or(false)) symbol.actions.push_back({frame, "", {Move::STOP}});
        attributes.finishEmpty();
    }
    // Labels were added in the order they became ready, which need not be that of their frames.
    std::ranges::stable_sort(symbol.labels, {}, &FrameLabel::frame);
}

/// The highest frame of the symbol's timeline that the items of `parent` mention.
int highestFrame(const SymbolData& symbol, const Element& parent) {
    int highest = 1;
    const auto note = [&](const Element& element, std::string_view attribute) {
        // A reference that cannot be worked out counts as 1 and so changes nothing; no error is
        // raised here.
        if (const std::string* text = element.find(attribute))
            highest = std::max(highest, findFrame(*text, symbol.labels).value_or(1));
    };
    for (const Element& item : parent.children) {
        if (item.tag == "label" || item.tag == "action") {
            note(item, "frame");
            // With a target, the jump names a frame of another timeline, which says nothing about
            // the length of this one.
            if (!item.find("target"))
                for (const auto jump : {"stopAt", "playFrom"}) note(item, jump);
        } else if (!isChildSetting(item)) {
            for (const auto end : {"from", "to"}) note(item, end);
            for (const Element& key : item.children)
                if (key.tag == "key") note(key, "frame");
            // A group runs on the timeline of the symbol around it, so the frames its items
            // mention count too.
            if (item.tag == "group") highest = std::max(highest, highestFrame(symbol, item));
        }
    }
    return highest;
}

/// The symbol of the clip at a path. Only the timeline of `symbol` is known to stand on `frame`.
const SymbolData& findTarget(const LibraryBuilder& library, const SymbolData& symbol, const std::string& path,
                             int frame, const Element& action) {
    bool frameIsKnown = true;
    const SymbolData* target = &symbol;
    for (const std::string& step : split(path, ".")) {
        const auto child = std::ranges::find_if(target->placements, [&](const Placement& placement) {
            // Children of one name may take turns on the timeline, so the frame of the action
            // picks the one present. Inside a clip the frame is unknown, and the first child of
            // that name is taken.
            return placement.name == step && (!frameIsKnown || placement.existsOn(frame));
        });
        if (child == target->placements.end())
            action.fail(fmt::format("{} has no child \"{}\"{}", target->name, step,
                                    frameIsKnown ? fmt::format(" on frame {}", frame) : ""));
        if (child->kind != Placement::Kind::CLIP && child->kind != Placement::Kind::GROUP)
            action.fail(fmt::format("\"{}\" is not a clip", step));
        // Once a path passes through a clip its frame stays unknown, even if a group follows,
        // because the clip plays on a timeline of its own.
        if (child->kind == Placement::Kind::CLIP) frameIsKnown = false;
        target = &library.symbolAt(child->entry);
    }
    return *target;
}

FrameAction readAction(const LibraryBuilder& library, const SymbolData& symbol, const Element& element) {
    Attributes attributes(element);
    FrameAction action;
    action.frame = frameWithin(attributes.required("frame"), symbol, element);
    action.target = attributes.text("target").value_or("");
    action.command =
        readCommand(attributes, findTarget(library, symbol, action.target, action.frame, element));
    // Kept as an optional, because an absent flag and a written one are told apart below.
    const auto stops = attributes.flag("stop");
    attributes.finishEmpty();

    ClipCommand& command = action.command;
    if (stops == true && command.move == Move::PLAY_FROM) element.fail("an action cannot both stop and play");
    // Only fills in a missing move: with stopAt the command already ends in a stop and keeps its
    // destination.
    if (stops == true && command.move == Move::NONE) command.move = Move::STOP;
    if (!stops && command.move == Move::NONE && command.mouse == MouseMode::UNCHANGED)
        element.fail("the action does nothing");
    return action;
}

// A jump of a targeted clip does not count, as it leaves this timeline where it is.
bool leavesFrame(const FrameAction& action) {
    return action.target.empty() &&
           (action.command.move == Move::STOP_AT || action.command.move == Move::PLAY_FROM);
}

} // namespace

SymbolData compileTimeline(LibraryBuilder& library, const std::string& name, Attributes& attributes) {
    const Element& source = attributes.element();
    const auto frames = attributes.integer("frames");
    // Without a written length the maximum stands in, until the labels are read and highestFrame
    // can find the real one.
    SymbolData symbol{name, attributes.text("class").value_or(""), frames.value_or(ArtFile::MAX_FRAMES),
                      attributes.integer("step").value_or(1), readMouseMode(attributes)};
    if (symbol.frames < 1 || symbol.frames > ArtFile::MAX_FRAMES || symbol.step < 1)
        source.fail(fmt::format("frames and step should be from 1 to {}", ArtFile::MAX_FRAMES));

    readLabels(symbol, source);
    // With the label "out" at 20 and a child that lasts to "out+5", the symbol gets 25 frames if
    // nothing mentions a later one.
    if (!frames) symbol.frames = highestFrame(symbol, source);
    symbol.placements = ChildCompiler(library, symbol).compileAll(source, name);

    for (const Element& item : source.children)
        if (item.tag == "action") symbol.actions.push_back(readAction(library, symbol, item));
    // A jump ends the actions of its frame, so it comes last.
    std::ranges::stable_sort(symbol.actions, {}, [](const FrameAction& action) {
        // False sorts before true, so on frame 5 a plain stop comes before a jump. Otherwise the
        // stable sort keeps the order, with the stops of held labels ahead of the written actions.
        return std::pair(action.frame, leavesFrame(action));
    });
    return symbol;
}

ClipCommand readCommand(Attributes& attributes, const SymbolData& target) {
    const auto stopAt = attributes.text("stopAt");
    const auto playFrom = attributes.text("playFrom");
    if (stopAt && playFrom) attributes.element().fail("give either stopAt or playFrom");

    ClipCommand command{.mouse = readMouseMode(attributes)};
    if (stopAt || playFrom) {
        command.move = stopAt ? Move::STOP_AT : Move::PLAY_FROM;
        // The destination is looked up in the labels and frames of the target, not in those of the
        // timeline that holds the action.
        command.destination = frameWithin(stopAt ? *stopAt : *playFrom, target, attributes.element());
    }
    return command;
}

MouseMode readMouseMode(Attributes& attributes) {
    // UNCHANGED is not among the words that can be written; it stands for a missing attribute,
    // which lets readAction notice an action that does nothing.
    return attributes.choice("mouse", "on off children self", MouseMode::ON).value_or(MouseMode::UNCHANGED);
}

} // namespace tools
