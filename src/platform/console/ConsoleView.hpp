#pragma once

#include <deque>

#include "platform/console/ConsoleMessage.hpp"
#include "platform/display/MovieClip.hpp"

namespace platform {

class KeyboardEvent;
class TextField;

/// The console on the screen: the latest messages above a line to type in. It starts out hidden. While it has
/// the focus, no key bubbles on to the program.
///
/// Its art has the texts `log_txt` and `input_txt`, a `thumb_mc` that slides along `track_mc`, and in
/// `colours_mc` a text named after each message type, which lends its colour.
class ConsoleView final : public MovieClip {
public:
    /// Takes the focus.
    void show();
    void hide();
    bool hasFocus() const;

    void append(const ConsoleMessage& message);
    void clear();

protected:
    void setUp() override;

private:
    TextField& logField() const;
    TextField& input() const;

    void onKeyDown(KeyboardEvent& event);
    void submit();
    void recall(int step);
    void complete();
    void setInput(const std::string& text);

    void refresh();
    void fillLog();
    void placeThumb();

    std::deque<ConsoleMessage> mMessages;
    bool mIsLogStale = true;
    /// The lines typed so far. One past the last stands for the line that is being typed.
    std::vector<std::string> mHistory;
    int mHistoryIndex = 0;
};

} // namespace platform
