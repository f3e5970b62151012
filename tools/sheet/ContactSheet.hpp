#pragma once

#include "platform/render/Bitmap.hpp"
#include "sheet/Poser.hpp"

namespace tools {

/// Lays the poses of symbols out in rows, captioned, on the game's navy ground.
class ContactSheet {
public:
    explicit ContactSheet(double scale) : mScale(scale) {}

    /// The poses get cells of one size, with their origins in the same place.
    void add(const std::string& symbolName, std::span<const Pose> poses);

    /// One picture, or as many as it takes to keep each about the size of a screen.
    std::vector<platform::Bitmap> draw(bool inPages) const;

private:
    struct Cell {
        platform::Ref<platform::Sprite> sprite;
        int width;
        int height;
    };

    double mScale;
    std::vector<Cell> mCells;
};

} // namespace tools
