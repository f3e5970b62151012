#pragma once

#include "platform/io/FileDialog.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// Lets the user pick a file, and reads it.
struct FilePicker {
    // The endings in any case, as a name typed into the save dialog may have them.
    static inline const platform::FileFilter LEVELS{"Zolt Levels (.zlv)", "*.[zZ][lL][vV]"};
    static inline const platform::FileFilter SEQUENCES{"Zolt Sequence (.seq)", "*.[sS][eE][qQ]"};

    /// `dialog`, a field of `owner`, is set until the user has cancelled or a handler has run. Meanwhile a
    /// second call does nothing: the game goes on beside the dialog, and its answer must not be dropped.
    static void open(Object* owner, Ref<platform::FileDialog>& dialog, const platform::FileFilter& filter,
                     std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed);
};

} // namespace zolt
