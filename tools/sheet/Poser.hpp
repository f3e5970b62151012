#pragma once

#include "platform/art/Symbol.hpp"
#include "platform/display/MovieClip.hpp"
#include "sheet/SheetOptions.hpp"

namespace tools {

/// A clip at one moment. It is on no stage, and so stays as it is.
struct Pose {
    std::string caption;
    platform::Ref<platform::MovieClip> clip;
};

/// Brings instances of a symbol to the moments that the options ask for.
class Poser {
public:
    /// `label` may be empty.
    Poser(const platform::Symbol& symbol, std::string label, const SheetOptions& options)
        : mSymbol(symbol), mLabel(std::move(label)), mOptions(options) {}

    std::vector<Pose> poses() const;

private:
    platform::Ref<platform::MovieClip> newClip() const;
    /// The clip whose timeline is gone through.
    platform::MovieClip& subjectOf(platform::MovieClip& clip) const;
    bool playsFromLabel() const { return !mLabel.empty() && mOptions.inside.empty(); }

    std::vector<int> framesToShow(const platform::MovieClip& subject) const;
    Pose stoppedAt(platform::Frame frame) const;
    Pose runTo(int frame) const;

    const platform::Symbol& mSymbol;
    std::string mLabel;
    const SheetOptions& mOptions;
};

} // namespace tools
