#pragma once

#include <string_view>

#include "brax/Base.hpp"
#include "platform/data/Value.hpp"

namespace brax {

class VirtualFile;

/// The one door to loaded content. A content id is a path below the content directory, in which the file's
/// extension may be left out:
///
///     "data/final"           the file's data
///     "shared/Art(TheCube)"  a new instance of a symbol of an art library
///     "shared/Art[TheCube]"  the symbol's class, a `platform::Definition`
class ContentManager final {
public:
    ContentManager() = delete;

    /// When no file matches an id, its symbol is looked up among the program's own classes.
    static inline bool sSearchCurrentDomain = false;

    static void initialize(Ref<VirtualFile> root);
    static void dispose();

    /// With `stream`, a file that is not loaded starts to load; only a sound can be used at once then.
    static Value getContent(std::string_view contentId, bool stream = false);

    /// The content as a `Ref<T>` when it is an object (`getContent<TileCtrl>("shared/Art(TileFloor)")`), else
    /// as a `T` (`getContent<std::string>("data/final")`). Content of another type is an error.
    template <class T>
    static auto getContent(std::string_view contentId) {
        const Value content = getContent(contentId);
        if constexpr (std::is_base_of_v<Object, T>) {
            Ref<T> object = content.as<T>();
            if (!object) failForType(contentId, content, typeid(T));
            return object;
        } else {
            if (content.isNull()) failForType(contentId, content, typeid(T));
            return content.to<T>();
        }
    }

    /// The file of the id, or null when none matches.
    static Ref<VirtualFile> getFile(std::string_view contentId);

    /// Whether the file holds the id's symbol under its plain name. A file that is missing or not loaded is
    /// an error.
    static bool hasContent(std::string_view contentId);

private:
    [[noreturn]] static void failForType(std::string_view contentId, const Value& content,
                                         const std::type_info& wanted);
};

} // namespace brax
