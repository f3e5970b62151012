/*
 * Shows file and error dialogs by running zenity as child processes, so that the program's loop
 * goes on meanwhile. One file dialog can be open at a time. Its answer, and those for questions
 * that could not be shown, wait in mDue until poll hands them over, at most one per call.
 */
#include "platform/hosts/desktop/Dialogs.hpp"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <glib.h>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

constexpr int CANCELLED = 1;

// Every value is joined to its option, so that none can be taken for an option itself.
std::vector<std::string> commandFor(const FileQuestion& question) {
    std::vector<std::string> command{"zenity", "--file-selection",
                                     question.isSave ? "--title=Save" : "--title=Open"};
    if (question.isSave)
        command.insert(command.end(),
                       {"--save", "--confirm-overwrite", "--filename=" + question.defaultName});
    for (FileFilter filter : question.filters) {
        // Zenity separates patterns with spaces: "*.png;*.jpg" becomes "*.png *.jpg". The filter
        // is a copy, so the question keeps its own.
        std::ranges::replace(filter.pattern, ';', ' ');
        command.push_back("--file-filter=" + filter.description + " | " + filter.pattern);
    }
    return command;
}

FileChoice choiceOf(const ChildProcess& dialog) {
    // Cancelling is no error: the choice has neither path nor error.
    if (dialog.exitCode() == CANCELLED) return {};
    std::string path = dialog.output();
    if (dialog.exitCode() != 0 || !path.starts_with('/')) return {.error = "The file dialog failed."};
    // Only the one newline that zenity adds is cut, as a file name may itself end in one.
    if (path.ends_with('\n')) path.pop_back();
    return {.path = path};
}

} // namespace

void Dialogs::chooseFile(const FileQuestion& question, Answer answer) {
    // A second question gets an empty choice from a later poll, never from within this call.
    if (mFileDialog) return mDue.push_back({std::move(answer), {}});
    try {
        mFileDialog.emplace(commandFor(question));
        // Moved only after the start has succeeded; otherwise the handler below still needs it.
        mAnswer = std::move(answer);
    } catch (const Error& error) {
        mDue.push_back({std::move(answer), {.error = "Cannot show the file dialog: " + error.message()}});
    }
}

void Dialogs::closeFileDialog() {
    // Ends the running dialog through its destructor. Answers still waiting are dropped uncalled.
    mFileDialog.reset();
    mAnswer = nullptr;
    mDue.clear();
}

void Dialogs::showError(const std::string& message) {
    // The text may hold any bytes, so invalid UTF-8 is replaced before it is shown.
    const g_autofree char* text = g_utf8_make_valid(message.c_str(), -1);
    try {
        mErrorBoxes.emplace_back(std::vector<std::string>{"zenity", "--error", "--no-markup", "--width=420",
                                                          "--title=" + mTitle,
                                                          std::string("--text=") + text});
    } catch (const Error&) {
        // This box needs no other program, but it stops the loop.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, mTitle.c_str(), text, nullptr);
    }
}

void Dialogs::poll() {
    mErrorBoxes.remove_if([](ChildProcess& box) { return box.poll(); });
    if (mFileDialog && mFileDialog->poll()) {
        mDue.push_back({std::exchange(mAnswer, nullptr), choiceOf(*mFileDialog)});
        mFileDialog.reset();
    }
    if (mDue.empty()) return;
    // Taken off the queue before the call, because the answer may itself ask for another file or
    // close the dialog, and both change mDue.
    const auto [answer, choice] = std::move(mDue.front());
    mDue.pop_front();
    answer(choice);
}

} // namespace platform
