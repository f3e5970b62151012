#pragma once

#include <map>

#include "platform/art/ArtFile.hpp"
#include "platform/art/Symbol.hpp"

namespace platform {

/// The content of one ".vmo" or ".sound" file: symbols and sounds by name. A symbol is parsed when it is
/// first asked for. Damage, found at once or only then, is an `Error` that names the file.
class ArtLibrary {
public:
    ArtLibrary(std::string fileName, std::string_view bytes);

    const std::string& fileName() const { return mFileName; }

    /// In alphabetical order.
    std::vector<std::string> symbolNames() const;
    bool hasSymbol(std::string_view name) const { return mSymbolIndex.contains(name); }
    /// Fails for a name that it lacks.
    Ref<const Symbol> symbol(std::string_view name) const;

    /// In alphabetical order.
    std::vector<std::string> soundNames() const;
    bool hasSound(std::string_view name) const { return mSounds.contains(name); }
    /// The sound's file, still encoded. Fails for a name that it lacks.
    Ref<const std::string> sound(std::string_view name) const;

private:
    struct Parsed {
        Symbol::Content content;
        int height = 0;  ///< how deep symbols nest below it
        int objects = 1; ///< how many display objects one instance may hold
    };

    const Parsed& parse(int entry, int depth) const;
    Parsed parseSymbol(int entry, int depth) const;
    [[noreturn]] void failForDamage(const std::exception& cause) const;

    std::string mFileName;
    std::vector<ArtFile::Entry> mEntries;
    std::map<std::string, int, std::less<>> mSymbolIndex;
    std::map<std::string, Ref<const std::string>, std::less<>> mSounds;
    mutable std::vector<std::optional<Parsed>> mParsed;
};

} // namespace platform
