#pragma once

#include "pack/LibraryBuilder.hpp"

namespace tools {

/// Whether the element is a key or a filter: it says something about the child that holds it.
bool isChildSetting(const Element& element);

/// Compiles the children of one timeline, those inside its groups included.
class ChildCompiler {
public:
    /// The labels and the length of the timeline must be known.
    ChildCompiler(LibraryBuilder& library, const platform::SymbolData& timeline)
        : mLibrary(library), mTimeline(timeline) {}

    /// The children in a symbol, clip or group. `path` names it in errors.
    std::vector<platform::Placement> compileAll(const Element& parent, const std::string& path);

private:
    struct Child {
        const Element* element;
        platform::Placement placement;
        std::optional<std::string> maskName;
        /// Whether it exists on each frame, from the first.
        std::vector<bool> frames;
    };

    Child compile(const Element& element, const std::string& parentPath);
    void readContent(platform::Placement& placement, Attributes& attributes, const std::string& path);
    void readDrawing(platform::Placement& placement, Attributes& attributes);
    std::vector<bool> readFrames(Attributes& attributes) const;
    static void checkNames(const std::vector<Child>& children);
    static void linkMasks(std::vector<Child>& children);

    LibraryBuilder& mLibrary;
    const platform::SymbolData& mTimeline;
};

} // namespace tools
