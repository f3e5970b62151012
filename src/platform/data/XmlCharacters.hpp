#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rules of XML for characters and references, which pugixml does not check.
namespace platform {

/// Where the first control character or malformed UTF-8 stands.
std::optional<std::size_t> findIllegalXmlCharacter(std::string_view text);

/// The text with "&amp;", "&#38;" and the like resolved; nothing when an "&" begins no such reference.
std::optional<std::string> resolveXmlReferences(std::string_view text);

} // namespace platform
