#pragma once

#include <functional>
#include <list>
#include <optional>

#include "platform/hosts/desktop/ChildProcess.hpp"
#include "platform/runtime/FileChoice.hpp"

namespace platform {

/// The desktop's file dialogs and error boxes. Each is a zenity process, so the loop goes on meanwhile.
class Dialogs {
public:
    using Answer = std::function<void(const FileChoice&)>;

    explicit Dialogs(std::string title) : mTitle(std::move(title)) {}

    /// One at a time: a request while a dialog is open counts as cancelled.
    void chooseFile(const FileQuestion& question, Answer answer);
    /// No answer follows.
    void closeFileDialog();

    void showError(const std::string& message);
    bool showsError() const { return !mErrorBoxes.empty(); }
    /// Whether a dialog is open or an answer is due.
    bool isBusy() const { return mFileDialog || !mDue.empty() || !mErrorBoxes.empty(); }

    /// Notices the dialogs that have closed, and gives the next answer that is due.
    void poll();

private:
    std::string mTitle;
    std::optional<ChildProcess> mFileDialog;
    Answer mAnswer;
    std::list<std::pair<Answer, FileChoice>> mDue;
    std::list<ChildProcess> mErrorBoxes;
};

} // namespace platform
