#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Picture.hpp"

namespace platform {

/// An SVG document and its declared box. It is parsed only to be painted, and loads nothing from outside.
///
/// The document's user coordinates are the drawing's own, whatever its `viewBox` and size say.
class Drawing final : public Picture {
public:
    /// `name` is the file, for errors.
    Drawing(std::string name, std::string svg, const Rectangle& box);
    ~Drawing() override;

    const std::string& name() const { return mName; }
    const std::string& svg() const { return mSvg; }

    bool mayStretch() const override { return true; }

    /// Fails, naming the file, when the document is damaged. So do `paint` and `isPaintedAt`.
    void check() const;
    void paint(Canvas& canvas) const override;
    /// Whether there is paint at a point of its own coordinates. The answer is the same at every scale.
    bool isPaintedAt(Point point) const;

private:
    struct Coverage;

    std::string mName;
    std::string mSvg;
    mutable std::unique_ptr<Coverage> mCoverage;
};

} // namespace platform
