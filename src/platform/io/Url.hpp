#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string encodeUrlPart(std::string_view text, const char* keep = "");
/// A "%" that begins no escape stays as it is.
std::string decodeUrlPart(std::string_view text);

/// In lower case; empty for a relative URL.
std::string schemeOf(const std::string& url);

/// The "file:" URL of a path.
std::string fileUrl(const std::filesystem::path& path);
/// The file that a "file:" URL names, or a URL relative to the program's folder. The query is ignored.
/// Any other URL is an error.
std::filesystem::path pathOfUrl(const std::string& url);

/// Opens a page in the user's browser. An address that is not http or https is an error; false when no
/// browser could be started.
bool openWebPage(const std::string& url);

} // namespace platform
