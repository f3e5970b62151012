/*
 * Takes paths apart, joins and checks them, and turns search texts into regular expressions. It
 * works on text alone and never looks at the tree, so a path need not exist. split is the base of
 * the rest: it ignores doubled and trailing slashes.
 */
#include "brax/vfs/VFS.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Regex.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

std::vector<std::string> VFS::split(std::string_view path) {
    std::vector<std::string> components = platform::split(path, "/");
    std::erase(components, "");
    return components;
}

std::vector<std::string> VFS::stepsTo(std::string_view path) {
    std::vector<std::string> components = split(path);
    // The first component is dropped unchecked: "VFS:/a/b" gives "a" and "b".
    if (!components.empty()) components.erase(components.begin());
    return components;
}

std::string VFS::resolve(std::string_view base, std::string_view rel) {
    if (isAbsolutePath(rel)) return std::string(rel);
    // The base counts as a directory, even if it names a file: "VFS:/a/b" with "../c" gives
    // "VFS:/a/c".
    std::vector<std::string> components = split(base);
    for (std::string& step : split(rel)) {
        if (step == "..") {
            if (!components.empty()) components.pop_back();
        } else if (step != ".") {
            components.push_back(std::move(step));
        }
    }
    return platform::join(components, "/");
}

bool VFS::isValidPath(std::string_view path) {
    if (path.find_first_of("\\[]{};,?|\"*") != std::string_view::npos) return false;
    const std::vector<std::string> components = split(path);
    const bool isAbsolute = !components.empty() && components.front() == ROOT_NAME;
    // "." and ".." may only lead a relative path: "../../a" passes, while "a/../b" and "VFS:/../a"
    // fail. A ":" is accepted only in the root's name at the front.
    bool mayClimb = !isAbsolute;
    for (const std::string& component : std::span(components).subspan(isAbsolute ? 1 : 0)) {
        const bool climbs = component == "." || component == "..";
        if (component.find(':') != std::string::npos || (climbs && !mayClimb)) return false;
        mayClimb = climbs;
    }
    return true;
}

bool VFS::matchPath(const VirtualFile& handle, const platform::Regex& expression) {
    return expression.test(handle.path());
}

// "*.{png,jpg}" becomes "^.*\.(?:png|jpg)$". A comma outside braces stays a comma.
platform::Regex VFS::parseSearchExpression(std::string_view text) {
    std::string pattern = "^";
    int openGroups = 0;
    for (const char c : text) {
        if (c == '*') {
            pattern += ".*";
        } else if (c == '?') {
            pattern += ".+";
        } else if (c == '.') {
            pattern += "\\.";
        } else if (c == '{') {
            pattern += "(?:";
            ++openGroups;
        } else if (c == '}') {
            // A "}" without its "{" is dropped, and groups still open are closed at the end, so
            // braces alone cannot unbalance the expression.
            if (openGroups == 0) continue;
            pattern += ')';
            --openGroups;
        } else {
            pattern += c == ',' && openGroups > 0 ? '|' : c;
        }
    }
    try {
        return platform::Regex(pattern.append(static_cast<std::size_t>(openGroups), ')') + "$");
    } catch (const platform::FormatError&) {
        // No character is neither blank nor non-blank, so this never matches.
        return platform::Regex(R"([^\s\S])");
    }
}

} // namespace brax
