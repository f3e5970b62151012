/*
 * Matches an id against one of two patterns, picked by its first character, and turns the file's
 * base name into a package prefix.
 */
#include "brax/content/ContentID.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/data/Regex.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

ContentID ContentID::parse(std::string_view contentId) {
    static const platform::Regex sContentIdExp(R"((?P<file>(?:[^(\[]*/)?(?P<prefix>[^(\[]*)(?:\.[^(]*)?))"
                                               R"((?:\((?P<instance>[^\]]*)\)|\[(?P<definition>[^)]*)\])?)");
    static const platform::Regex sLegacyIdExp(R"(\{(?:\w*::)?(?P<file>[\w/.]*)\}(?P<instance>[\w.:]*))");

    const bool isLegacy = contentId.starts_with('{');
    const auto match = (isLegacy ? sLegacyIdExp : sContentIdExp).matchWhole(contentId);
    Diagnostics::assertFatal(match.has_value(), "Invalid content id");
    const auto group = [&](const std::string& name) { return match->group(name).value_or(""); };

    ContentID id{.file = group("file"), .name = group("instance")};
    id.instance = !id.name.empty();
    if (isLegacy) return id;
    if (!id.instance) id.name = group("definition");
    // For "ui/my-icons.vmo(Play)" the greedy prefix group takes "my-icons.vmo", extension
    // included, and this makes it "my_icons". With the name "Play", `prefixedName` then gives
    // "my_icons.Play".
    id.prefix = platform::replaceEach(platform::replaceEach(group("prefix"), "-", "_"), ".vmo", "");
    return id;
}

} // namespace brax
