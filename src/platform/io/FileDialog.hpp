#pragma once

#include "platform/io/UrlLoader.hpp"
#include "platform/runtime/FileChoice.hpp"

namespace platform {

/// A file that the user picks, to open or to save to. Make it with `make`.
///
/// Either dialog raises `SELECT` or `CANCEL`; a load or a save then raises `COMPLETE` or `IO_ERROR`. When
/// nobody listens for `IO_ERROR`, the host tells the user of the failure.
class FileDialog : public EventDispatcher {
public:
    /// Shows the open dialog. Its answer is dropped if this object has gone by then.
    void browse(std::vector<FileFilter> filters = {});
    /// Loads the chosen file.
    void load();
    /// Shows the save dialog and writes the file, even if the caller has let go of this object by then.
    /// A failed save leaves the old file whole.
    ///
    /// A chosen name that does not end with `extension`, in any case, gets it. The dialog asked before
    /// replacing only the name that was typed, so a file of the longer name is left alone and the save fails.
    void save(std::string bytes, std::string defaultName, std::string extension = {});

    /// The chosen file's name, without its folder.
    std::string name() const { return mPath.filename().string(); }
    /// What was loaded.
    std::string_view bytes() const { return mLoader.bytes(); }
    std::string text() const { return mLoader.text(); }

protected:
    void setUp() override;

private:
    /// Raises what the choice calls for; true when there is a file.
    bool take(const FileChoice& choice);
    /// False, after failing, when the name that it gets is taken.
    bool giveExtension(std::string_view extension);
    void write(std::string_view bytes);
    void fail(const std::string& text);

    std::filesystem::path mPath;
    UrlLoader mLoader;
};

} // namespace platform
