#pragma once

#include "brax/vfs/VirtualFile.hpp"

namespace platform {
class Regex;
class Xml;
} // namespace platform

namespace brax {

class VFSRoot;

/// The virtual file system: one tree that describes every file that the program may load. It arrives whole,
/// in the image "VFS.kcz". Paths are separated by "/", and absolute ones begin with "VFS:".
class VFS final {
public:
    static constexpr std::string_view ROOT_NAME = "VFS:";
    static constexpr std::string_view LOG_TAG = "VFS";

    VFS() = delete;

    static Ref<VirtualFile> root();
    /// Put before a loader's relative URL when its file is opened.
    static const std::string& baseUrl();
    static void setBaseUrl(std::string url);

    static void registerTypes();
    /// Writes the tree into the element as object XML.
    static platform::Xml serialize(platform::Xml xml);
    /// Writes the image.
    static void encode(ByteArray& out);

    /// Fails unless it is the first call, or the first since `dispose`.
    static void initialize(Ref<VFSRoot> root, std::string baseUrl = "");
    /// Disposes every node and every loader.
    static void dispose();
    /// Moves the nodes of another tree into the directory at `path`.
    static void mergeFS(VFSRoot& root, std::string_view path = "VFS:/");

    static bool matchPath(const VirtualFile& handle, const platform::Regex& expression);
    /// A pattern for a whole path: "*" is any run of characters, "?" a run of at least one, "{a,b}" a choice
    /// and "." a point; the rest is a regular expression. A malformed one matches nothing.
    static platform::Regex parseSearchExpression(std::string_view text);

    static std::string dump();

    // For the handles.
    static bool isValidPath(std::string_view path);
    /// Honours "." and ".."; an absolute `rel` is taken as it is.
    static std::string resolve(std::string_view base, std::string_view rel);
    static bool isAbsolutePath(std::string_view path) { return path.starts_with(ROOT_NAME); }
    static bool exists(std::string_view path) { return getFile(path) != nullptr; }
    static void unlink(std::string_view path);
    /// Whether a node stands at the path or could be created there.
    static bool isAccessible(std::string_view path);
    /// Both make the directories on the way, and leave alone what is there already.
    static void createDirectory(std::string_view path);
    static void createFile(std::string_view path, double size, Ref<FileLoader> loader);
    /// Null when nothing stands there.
    static Ref<VFSFile> getFile(std::string_view path);

private:
    /// The components of a path, without the empty ones.
    static std::vector<std::string> split(std::string_view path);
    /// The same without the first, which stands for the root.
    static std::vector<std::string> stepsTo(std::string_view path);
};

} // namespace brax
