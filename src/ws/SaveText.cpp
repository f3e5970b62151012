/*
 * Converts between save bytes with an optional time and their one-line text form.
 */
#include "ws/SaveText.hpp"

#include <fmt/format.h>

#include "platform/core/Error.hpp"
#include "platform/data/Base64.hpp"
#include "platform/data/Numbers.hpp"

namespace ws {

using platform::Base64;

SaveText SaveText::parse(std::string_view text) {
    const std::size_t end = text.find(DELIMITER);
    SaveText save{Base64::decode(text.substr(0, end))};
    if (end != text.npos) save.time = platform::parseNumber(text.substr(end + DELIMITER.size()));
    // A missing time counts as 0 here and passes; one that is not finite does not.
    if (save.bytes.length() == 0 || !std::isfinite(save.time.value_or(0)))
        throw platform::Error("The save text is damaged.");
    return save;
}

// Rounds the time to whole milliseconds: the bytes "Hi" at 1500 give "SGk=+T:1500".
std::string SaveText::toString() const {
    return Base64::encode(bytes) + (time ? fmt::format("{}{:.0f}", DELIMITER, *time) : "");
}

} // namespace ws
