/*
 * Damage is kept as one growing rectangle in each 64-pixel cell of a grid stored row by row, and
 * is handed out as strips. reset sizes the grid and must come before the first add, which clips to
 * the target and spreads a rectangle over the cells it touches. addDifference compares two frames'
 * items through their previous indexes and feeds add; take then joins neighbouring cells and
 * empties the grid.
 */
#include "platform/render/DamageMap.hpp"

namespace platform {

namespace {

constexpr int CELL = 64;
constexpr int MAX_STRIP_WIDTH = 8 * CELL;

/// Whether one rectangle around both wastes little.
bool shouldJoin(const PixelRect& left, const PixelRect& right) {
    const PixelRect both = left.union_(right);
    // The limit is 64 * 64 / 8 = 512 wasted pixels. Full-width neighbours 64 and 56 high waste 128
    // * 64 - 4096 - 3584 = 512 and join; at 64 and 55 they waste 576 and stay apart.
    return left.right() == right.x && both.width <= MAX_STRIP_WIDTH &&
           both.area() - left.area() - right.area() <= CELL * CELL / 8;
}

} // namespace

void DamageMap::reset(int width, int height) {
    mTarget = {0, 0, width, height};
    // Rounds up, so that a partial cell at the edge still counts: a width of 130 gives 3 columns.
    mColumns = (width + CELL - 1) / CELL;
    mCells.assign(mColumns * ((height + CELL - 1) / CELL), {});
    add(mTarget);
}

void DamageMap::add(const PixelRect& rect) {
    const PixelRect shown = rect.intersection(mTarget);
    if (shown.isEmpty()) return;
    mIsDamaged = true;
    // The clip to the target, which starts at 0, keeps row and column from going negative or past
    // the grid.
    for (int row = shown.y / CELL; row * CELL < shown.bottom(); ++row) {
        for (int column = shown.x / CELL; column * CELL < shown.right(); ++column) {
            PixelRect& cell = mCells[row * mColumns + column];
            cell = cell.union_(shown.intersection({column * CELL, row * CELL, CELL, CELL}));
        }
    }
}

void DamageMap::addDifference(std::span<const DrawItem> before, std::span<const DrawItem> after) {
    mIsKept.assign(before.size(), false);
    bool isInOrder = true;
    int latest = DrawItem::NONE;
    for (const DrawItem& item : after) {
        if (item.previous != DrawItem::NONE) {
            // NONE is below every index, so the first match passes. Previous indexes 0, 2, 1 fail
            // at the 1.
            isInOrder &= std::exchange(latest, item.previous) < item.previous;
            mIsKept[item.previous] = item.looksLike(before[item.previous]);
            if (mIsKept[item.previous]) continue;
        }
        add(item.bounds);
    }
    // An item that changed was damaged above where it is now; here its old place is damaged too,
    // along with the places of items that are gone.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!mIsKept[i]) add(before[i].bounds);
    if (!isInOrder) addReordered(after);
}

/// Finds the longest sequence of items that have kept their order, and damages the others.
void DamageMap::addReordered(std::span<const DrawItem> after) {
    std::vector<int> lastOfLength;
    std::vector<int> predecessor(after.size());
    for (int i = 0; i < std::ssize(after); ++i) {
        if (after[i].previous == DrawItem::NONE) continue;
        // Entry k is the item with the lowest previous index that ends a rising run of k + 1
        // items, so the entries are sorted for the search. For previous indexes 0, 3, 1, 2 the 1
        // replaces the 3, the 2 extends the run, and only the item with 3 is damaged.
        const auto place = std::ranges::lower_bound(lastOfLength, after[i].previous, {},
                                                    [&](int index) { return after[index].previous; });
        predecessor[i] = place == lastOfLength.begin() ? DrawItem::NONE : place[-1];
        if (place == lastOfLength.end())
            lastOfLength.push_back(i);
        else
            *place = i;
    }
    // Not empty, since the order can only be broken by items that have a previous index.
    int kept = lastOfLength.back();
    for (int i = static_cast<int>(after.size()) - 1; i >= 0; --i) {
        if (i == kept)
            kept = predecessor[i];
        else
            add(after[i].bounds);
    }
}

void DamageMap::take(std::vector<PixelRect>& strips) {
    strips.clear();
    if (!std::exchange(mIsDamaged, false)) return;
    for (PixelRect& cell : mCells) {
        if (cell.isEmpty()) continue;
        // A cell's rectangle never leaves its cell, so strips joined within one row of cells
        // cannot overlap those of another.
        if (!strips.empty() && strips.back().y / CELL == cell.y / CELL && shouldJoin(strips.back(), cell))
            strips.back() = strips.back().union_(cell);
        else
            strips.push_back(cell);
        cell = {};
    }
}

} // namespace platform
