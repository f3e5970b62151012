#pragma once

#include <glib.h>

#include <memory>
#include <string>

namespace platform {

/// Copies and frees a text that GLib allocated. Only for the runtime's own source files.
inline std::string takeGlibText(gchar* text) {
    const std::unique_ptr<gchar, decltype(&g_free)> owned(text, &g_free);
    return owned.get();
}

} // namespace platform
