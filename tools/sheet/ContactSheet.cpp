/*
 * Turns posed clips into captioned cells and draws these, row by row, into pictures. Adding a
 * symbol measures all its poses together and wraps each clip in a sprite that clips, scales and
 * shifts it. Drawing then sorts the cells, moves their sprites onto a page and takes a snapshot
 * whenever a page is finished. Cells are measured in pixels with the scale already applied, so
 * drawing only has to place them.
 */
#include "sheet/ContactSheet.hpp"

#include "platform/display/Picture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/text/TextField.hpp"

namespace tools {

using namespace platform;

namespace {

constexpr std::uint32_t GROUND = 0x14204A;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 36;
/// Two stages fit side by side.
constexpr int PAGE_WIDTH = 2 * Stage::AUTHORED_WIDTH + 3 * GAP;
// Two rows of captioned stages at scale 1 fill this exactly, and still fit because only a greater
// height starts a new page.
constexpr int PAGE_HEIGHT = 2 * (Stage::AUTHORED_HEIGHT + CAPTION_HEIGHT) + 3 * GAP;
constexpr Rectangle STAGE{0, 0, Stage::AUTHORED_WIDTH, Stage::AUTHORED_HEIGHT};

// Goes down the display tree, carrying the product of the matrices, so the result is in the plane
// that holds the outermost object. A hidden, fully transparent or masking object gives an empty
// rectangle, and its children are not visited.
Rectangle visibleBounds(const DisplayObject& object, const Matrix& parent = {}) {
    if (!object.visible() || object.alpha() <= 0 || object.isMask()) return {};
    const Matrix matrix = object.matrix().then(parent);
    Rectangle bounds;
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : sprite->children()) bounds = bounds.union_(visibleBounds(*child, matrix));
    else if (const Picture* picture = object.picture())
        bounds = matrix.transformBounds(picture->box());
    return object.mask() ? bounds.intersection(object.mask()->getBounds(nullptr)) : bounds;
}

/// What a cell shows of the symbol's plane. Of a screen, that is the stage and not what waits beside it.
Rectangle viewOf(std::span<const Pose> poses) {
    Rectangle view;
    for (const Pose& pose : poses) view = view.union_(visibleBounds(*pose.clip));
    const Rectangle onStage = view.intersection(STAGE);
    // Art that covers over 0.9 of the stage's width and 0.6 of its height is taken for a screen
    // and gets the whole stage as its view.
    if (onStage.width > 0.9 * STAGE.width && onStage.height > 0.6 * STAGE.height) return STAGE;
    // Parts parked far away are cut off here, or one of them could blow up every cell of the
    // symbol.
    return view.intersection(STAGE.inflated(STAGE.width, STAGE.height));
}

Ref<TextField> caption(const std::string& name, const std::string& moment) {
    auto field = make<TextField>(0, 0, TextFormat{.size = 13, .color = 0x9FB4E8, .wrap = false});
    field->setAutoSize(true);
    field->setRuns({{name + "\n"}, {moment, 0x5FF2C0}});
    return field;
}

Ref<Stage> newPage() {
    auto page = make<Stage>();
    page->setScaleMode(Stage::ScaleMode::NO_SCALE);
    page->setColor(GROUND);
    return page;
}

} // namespace

void ContactSheet::add(const std::string& symbolName, std::span<const Pose> poses) {
    const Rectangle view = viewOf(poses);
    for (const Pose& pose : poses) {
        const auto window = make<Sprite>();
        window->addChild(pose.clip);
        window->setClipRect(view);
        // Brings the view's corner to the left edge, just under the caption. With view.x at -20
        // and a scale of 2 the shift is 40, so that x = -20 lands on -40 + 40 = 0. Rounding keeps
        // the shift on whole pixels.
        window->setMatrix({mScale, 0, 0, mScale, std::round(-view.x * mScale),
                           CAPTION_HEIGHT + std::round(-view.y * mScale)});

        const auto text = caption(symbolName, pose.caption);
        const auto cell = make<Sprite>();
        cell->addChild(window);
        cell->addChild(text);
        // The caption may be wider than the art, and would then run into the next cell if the view
        // alone set the width.
        mCells.push_back({cell, static_cast<int>(std::ceil(std::max(view.width * mScale, text->textWidth()))),
                          CAPTION_HEIGHT + static_cast<int>(std::ceil(view.height * mScale))});
    }
}

std::vector<Bitmap> ContactSheet::draw(bool inPages) const {
    double area = 0;
    for (const Cell& cell : mCells) area += 1.0 * cell.width * cell.height;
    // A single picture grows in both directions: cells of 4,000,000 pixels in all give rows of
    // 2000 * 1.2 = 2400, unless PAGE_WIDTH is more.
    const double rowWidth = inPages ? PAGE_WIDTH : std::max(1.0 * PAGE_WIDTH, std::sqrt(area) * 1.2);

    std::vector<Bitmap> pictures;
    auto page = newPage();
    PixelRect used;
    // Crops the page to what was used, then starts an empty one. Both page and used must be
    // renewed, or the next page would take its size from this one.
    const auto finishPage = [&] {
        page->setWindowSize(used.right() + GAP, used.bottom() + GAP);
        pictures.push_back(Renderer::snapshot(*page, page->stageWidth(), page->stageHeight()));
        page = newPage();
        used = {};
    };

    // Small cells come first, so that no row is mostly empty.
    std::vector<Cell> cells = mCells;
    // Sorts by bands of 200 unscaled units: a cell 436 pixels high at scale 2 counts as 218 and
    // falls into band 1. The sort is stable, so poses of one symbol, being equally high, stay
    // together in order.
    std::ranges::stable_sort(cells, {},
                             [&](const Cell& cell) { return std::floor(cell.height / mScale / 200); });

    PixelRect place{0, GAP};
    for (const Cell& cell : cells) {
        place = {place.right() + GAP, place.y, cell.width, cell.height};
        // A new row starts below the lowest cell of the page so far. A cell wider than a row ends
        // up in a row of its own.
        if (place.right() + GAP > rowWidth) place = {GAP, used.bottom() + GAP, cell.width, cell.height};
        // The test for place.y keeps a cell that is higher than a page from leaving an empty page
        // before it.
        if (inPages && place.y > GAP && place.bottom() + GAP > PAGE_HEIGHT) {
            finishPage();
            place.x = place.y = GAP;
        }
        cell.sprite->setPosition({1.0 * place.x, 1.0 * place.y});
        page->addChild(cell.sprite);
        used = used.union_(place);
    }
    // The last page is still open here. Without any cells this yields one bare picture, so the
    // result is never empty.
    finishPage();
    return pictures;
}

} // namespace tools
