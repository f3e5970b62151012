#pragma once

#include "platform/render/Bitmap.hpp"

namespace platform {

/// A bitmap made ready for drawing often: trimmed to its paint, and knowing where it is clear or opaque. The
/// middle of a plate or a dimmer, whose columns are all alike, is kept as one column.
class Raster {
public:
    /// The columns between which a row has paint, and its longest opaque stretch.
    struct Row {
        int begin = 0;
        int opaqueBegin = 0;
        int opaqueEnd = 0;
        int end = 0;
    };

    /// The `length` columns that follow `column` are the same as it.
    struct Fold {
        int column = 0;
        int length = 0;

        int end() const { return column + length; }
    };

    Raster() = default;
    /// `framed` is the source with one clear pixel all round.
    explicit Raster(const Bitmap& framed);

    /// The paint, with one clear pixel all round so that sampling needs no test for the edge. It leaves out
    /// the columns of the fold; everything else here counts them.
    const Bitmap& bitmap() const { return mBitmap; }
    const Fold& fold() const { return mFold; }
    const Row& row(int y) const { return mRows[y]; }
    /// Where it lay in the source; empty when that had no paint.
    const PixelRect& frame() const { return mFrame; }
    /// A large rectangle through which nothing shows; may be empty.
    const PixelRect& opaque() const { return mOpaque; }
    /// Whether the paint runs along an edge of the source, as that of a tile does.
    bool mayAbut() const { return mMayAbut; }

    std::size_t byteCount() const { return sizeof(*this) + mBitmap.byteCount() + mRows.size() * sizeof(Row); }

private:
    PixelRect opaqueAroundMiddle(int inset) const;

    Bitmap mBitmap;
    Fold mFold;
    std::vector<Row> mRows;
    PixelRect mFrame;
    PixelRect mOpaque;
    bool mMayAbut = false;
};

} // namespace platform
