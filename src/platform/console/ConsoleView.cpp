/*
 * Shows the console's messages and turns keys into commands. `append` and `clear` only change
 * `mMessages` and mark the log as stale; `refresh` rebuilds the text on the next frame in which
 * the view is visible, so many messages in one frame cost one layout. ENTER passes the typed line
 * to `Console::execute`, and the answers return through `append`. `setUp` has to run first, since
 * it registers the listeners that drive all this.
 */
#include "platform/console/ConsoleView.hpp"

#include <algorithm>

#include "platform/console/Console.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Strings.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/input/MouseEvent.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {
/// The text is laid out anew for every message, so the view keeps only the latest.
constexpr std::size_t MESSAGES_KEPT = 300;
constexpr int LINES_A_PAGE = 10;
} // namespace

void ConsoleView::setUp() {
    MovieClip::setUp();
    setVisible(false);
    logField().setMouseEnabled(true);

    addEventListener(Event::ENTER_FRAME, this, &ConsoleView::refresh);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &ConsoleView::onKeyDown);
    // Releases are stopped like presses, or the program would see a key come up that it never saw
    // go down.
    addEventListener(KeyboardEvent::KEY_UP, this, [](Event& event) { event.stopPropagation(); });
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this](Event& event) {
        event.stopPropagation();
        show();
    });
}

TextField& ConsoleView::logField() const {
    return child<TextField>("log_txt");
}

TextField& ConsoleView::input() const {
    return child<TextField>("input_txt");
}

void ConsoleView::show() {
    setVisible(true);
    if (stage()) stage()->setFocus(&input());
}

void ConsoleView::hide() {
    // The focus is given up only if the input has it, so hiding the view takes it from nothing
    // else. `hasFocus` is true only with a stage, so `stage()` needs no test here.
    if (hasFocus()) stage()->setFocus(nullptr);
    setVisible(false);
}

bool ConsoleView::hasFocus() const {
    return stage() && stage()->focus() == &input();
}

void ConsoleView::onKeyDown(KeyboardEvent& event) {
    event.stopPropagation();
    // Combinations with Ctrl are kept from the program as well, but their default action is left
    // to happen.
    if (event.ctrlKey) return;
    switch (event.keyCode) {
        case Keyboard::ENTER:
            submit();
            break;
        case Keyboard::TAB:
            complete();
            break;
        case Keyboard::UP:
            recall(-1);
            break;
        case Keyboard::DOWN:
            recall(1);
            break;
        case Keyboard::PAGE_UP:
            logField().wheelTurned(LINES_A_PAGE);
            break;
        case Keyboard::PAGE_DOWN:
            logField().wheelTurned(-LINES_A_PAGE);
            break;
        default:
            // Returns before `preventDefault`, so that keys without a meaning here can still type
            // into the input.
            return;
    }
    event.preventDefault();
}

void ConsoleView::submit() {
    const std::string line(trimmed(input().text()));
    // A line equal to the one before it is not stored again: a, a, b, a is kept as a, b, a.
    if (!line.empty() && (mHistory.empty() || mHistory.back() != line)) mHistory.push_back(line);
    mHistoryIndex = static_cast<int>(mHistory.size());
    setInput("");
    // Scrolling to the end first makes `fillLog` follow the new output, even if the user had
    // scrolled back.
    logField().setScrollV(logField().maxScrollV());
    Console::current().execute(line);
}

void ConsoleView::recall(int step) {
    const int count = static_cast<int>(mHistory.size());
    // With three lines stored, the index goes from 0 to 3, and 3 is the line being typed. UP from
    // 3 gives 2, the newest line.
    const int index = std::clamp(mHistoryIndex + step, 0, count);
    // Nothing is written if the index did not move, so DOWN at the end leaves a half-typed line
    // alone. Coming back to the end from an older line empties the input.
    if (std::exchange(mHistoryIndex, index) != index) setInput(index < count ? mHistory[index] : "");
}

void ConsoleView::complete() {
    // The whole input is taken as the start of a name, so once a blank and an argument follow,
    // nothing is completed. An empty input lists every command.
    const auto names = Console::current().commandNames(input().text());
    if (names.size() == 1) setInput(names.front() + " ");
    if (names.size() > 1) Console::current().addSystemMessage(join(names, ", "));
}

void ConsoleView::setInput(const std::string& text) {
    input().setText(text);
    input().setSelection(text.size(), text.size());
}

void ConsoleView::append(const ConsoleMessage& message) {
    mMessages.push_back(message);
    if (mMessages.size() > MESSAGES_KEPT) mMessages.pop_front();
    mIsLogStale = true;
}

void ConsoleView::clear() {
    mMessages.clear();
    mIsLogStale = true;
}

void ConsoleView::refresh() {
    // The stale flag is left as it is while hidden, so the first visible frame catches up with
    // everything appended meanwhile.
    if (!visible()) return;
    if (std::exchange(mIsLogStale, false)) fillLog();
    // Done on every visible frame, since the log can be scrolled without a new message.
    placeThumb();
}

void ConsoleView::fillLog() {
    const auto colourOf = [this](std::string_view name) {
        // A name without a sample text in `colours_mc` takes the log field's own colour.
        const auto* sample = clip("colours_mc").findChild<TextField>(name);
        return (sample ? *sample : logField()).format().color;
    };
    std::vector<TextRun> runs;
    for (const ConsoleMessage& message : mMessages) {
        const std::string prompt = message.type == ConsoleMessage::Type::USER ? "> " : "";
        runs.push_back(
            {(runs.empty() ? "" : "\n") + Date(message.timestamp).clockText() + "\t\t", colourOf("time")});
        runs.push_back({prompt + message.text, colourOf(message.typeName())});
    }

    // Someone who has scrolled back is left to read.
    TextField& log = logField();
    // Read before `setRuns`, which can change the last scroll position. At 40 of 40 the view
    // follows to a new end of 42; at 10 of 40 it stays at 10.
    const int line = log.scrollV();
    const bool follows = line == log.maxScrollV();
    log.setRuns(std::move(runs));
    log.setScrollV(follows ? log.maxScrollV() : line);
}

void ConsoleView::placeThumb() {
    MovieClip& thumb = clip("thumb_mc");
    const MovieClip& track = clip("track_mc");
    // Scroll positions count from 1, so a last position of 11 leaves 10 steps. With a track of 200
    // and a thumb of 20, position 6 puts the thumb 180 * 5 / 10 = 90 below the track's top. With
    // no steps the thumb is hidden, and the division is skipped.
    const int travel = logField().maxScrollV() - 1;
    thumb.setVisible(travel > 0);
    if (travel > 0)
        thumb.setY(track.y() + (track.height() - thumb.height()) * (logField().scrollV() - 1) / travel);
}

} // namespace platform
