/*
 * Brings a target up to date with a stage by repainting only the damaged strips. `render` compares
 * the view with the last one, advances the placer, rebuilds the draw list when the view or tree
 * has changed or a motion has come to rest, then paints what the damage map holds. Quiet calls
 * also rasterise pictures that the stage forecasts. All steps share one `State`, which carries
 * cache, list and damage from call to call.
 */
#include "platform/render/Renderer.hpp"

#include "platform/display/Stage.hpp"
#include "platform/render/DamageMap.hpp"
#include "platform/render/DrawList.hpp"

namespace platform {

namespace {

/// Besides what is on show or forecast, the cache keeps this many times the pixels of the stage.
constexpr std::size_t SPARE_SCREENS = 2;
constexpr std::size_t MIN_SPARE_BYTES = 6 << 20;

/// Joins strips that together form a rectangle, because a host pays for each that it presents.
void joinStrips(std::span<const PixelRect> strips, std::vector<PixelRect>& joined) {
    // A strip joins only a rectangle that ends where it starts, with the same x and width, so the
    // upper one must come first: {0, 0, 100, 16} and {0, 16, 100, 16} become {0, 0, 100, 32}.
    joined.clear();
    for (const PixelRect& strip : strips) {
        const auto above = std::ranges::find_if(joined, [&](const PixelRect& rect) {
            return rect.bottom() == strip.y && rect.x == strip.x && rect.width == strip.width;
        });
        if (above == joined.end())
            joined.push_back(strip);
        else
            above->height += strip.height;
    }
}

} // namespace

struct Renderer::State {
    /// All that the whole picture depends on, apart from the tree.
    struct View {
        // Not owned: `framesUntilChange` still reads it after `render` has returned, so the stage
        // must live until then.
        const Stage* stage = nullptr;
        PixelView target;
        Matrix toTarget;
        PixelRect clip;
        /// Pixels to a unit of the art, which is fitted to the window by the stage or else by the program.
        double scale = 0;
        Pixel ground = 0;

        friend bool operator==(const View&, const View&) = default;
    };

    static View viewOf(const Stage& stage, PixelView target, double pixelRatio);
    void setView(const View& next);
    void updateList();
    void repaint();
    void drawAhead();

    RasterCache cache;
    // The order of declaration matters: the placer refers to the cache, and the list to the placer
    // and compositor, so each must be built before its users.
    Placer placer{cache};
    Compositor compositor;
    DrawList list{placer, compositor};
    DamageMap damage;

    View view;
    std::optional<std::uint64_t> revision;
    /// The stage's forecast, and the rasters of those of its pictures that have been drawn.
    Ref<const Stage::Forecast> forecast;
    std::vector<Ref<const Raster>> drawnAhead;
    std::vector<PixelRect> strips;
    // `render` returns a span into this, so the span ends with the next `render` or with
    // `dropCaches`.
    std::vector<PixelRect> changed;
    Statistics statistics;
};

Renderer::State::View Renderer::State::viewOf(const Stage& stage, PixelView target, double pixelRatio) {
    const Matrix toTarget = stage.toWindow().then({pixelRatio, 0, 0, pixelRatio});
    const Rectangle area{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    const PixelRect clip = nearestPixels(toTarget.transformBounds(area));
    const double scale =
        std::min(1.0 * target.width / Stage::AUTHORED_WIDTH, 1.0 * target.height / Stage::AUTHORED_HEIGHT);
    return {&stage,   target,
            toTarget, clip.intersection({0, 0, target.width, target.height}),
            scale,    0xFF000000 | stage.color()};
}

void Renderer::State::setView(const View& next) {
    if (next.toTarget != view.toTarget || next.clip != view.clip) {
        // A resized window is no motion of the pictures.
        list.clear();
        placer.setTarget(next.clip, next.scale);
        // Rasters held here would survive the trim below, which drops only those that nobody
        // holds.
        drawnAhead.clear();
        if (next.scale != view.scale) cache.trim(0);
    }
    view = next;
    revision.reset();
    damage.reset(view.target.width, view.target.height);
}

void Renderer::State::updateList() {
    list.rebuild(*view.stage, view.toTarget, view.clip);
    revision = DisplayObject::revision();
    damage.addDifference(list.previous(), list.items());
    list.forgetPrevious();
    // The effort is above 0 only when a raster has been made since the counts were last taken. A
    // clip of 1920 by 1080 spares 2 * 1920 * 1080 * 4 = 16,588,800 bytes, more than the minimum of
    // 6,291,456.
    if (cache.effort() > 0)
        cache.trim(std::max(SPARE_SCREENS * view.clip.area() * sizeof(Pixel), MIN_SPARE_BYTES));
}

void Renderer::State::repaint() {
    damage.take(strips);
    const PixelView& target = view.target;
    const Compositor::Surface whole{target.pixels, target.stride, {0, 0, target.width, target.height}};
    statistics = {0, cache.takeRasterCount(), cache.byteCount()};
    if (!strips.empty()) compositor.paint(list.items(), whole, strips, view.ground);
    for (const PixelRect& strip : strips) statistics.pixelsRepainted += strip.area();
    joinStrips(strips, changed);
}

void Renderer::State::drawAhead() {
    if (forecast != view.stage->forecast) {
        forecast = view.stage->forecast;
        drawnAhead.clear();
    }
    // Drawing ahead waits for a call that made no raster and repainted less than an eighth of the
    // clip, so that it does not lengthen a busy frame.
    const bool isQuiet =
        statistics.picturesRasterised == 0 && statistics.pixelsRepainted < view.clip.area() / 8;
    if (!forecast || drawnAhead.size() == forecast->pictures.size() || !isQuiet) return;
    const auto parent = forecast->parent.lock();
    if (!parent || !parent->stage()) return;

    const Matrix toTarget = parent->concatenatedMatrix().then(view.toTarget);
    // Skips as many entries as are already held: with 2 of 5 drawn, it goes on at the third. An
    // empty result ends the loop, and a later quiet call resumes there.
    for (const auto& [picture, matrix] : std::span(forecast->pictures).subspan(drawnAhead.size())) {
        const auto raster = placer.prepare(*picture, matrix.then(toTarget));
        if (!raster) break;
        drawnAhead.push_back(*raster);
    }
    statistics.picturesRasterised = cache.takeRasterCount();
}

Renderer::Renderer() : mState(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

std::span<const PixelRect> Renderer::render(const Stage& stage, PixelView target, double pixelRatio,
                                            int frames) {
    State& state = *mState;
    if (const auto view = State::viewOf(stage, target, pixelRatio); view != state.view) state.setView(view);
    const bool hasComeToRest = state.placer.nextFrame(frames);
    if (hasComeToRest || state.revision != DisplayObject::revision()) state.updateList();
    // Before the damage is taken, so that the next call repaints and reports it.
    if (const auto error = state.cache.takeError()) std::rethrow_exception(error);
    state.repaint();
    state.drawAhead();
    return state.changed;
}

std::optional<std::int64_t> Renderer::framesUntilChange() const {
    const State& state = *mState;
    const auto forecast = state.view.stage ? state.view.stage->forecast : nullptr;
    // Undrawn forecast pictures need a call on the next frame, but only while their parent is on
    // the stage, as `drawAhead` does nothing without it.
    if (forecast && (forecast != state.forecast || state.drawnAhead.size() < forecast->pictures.size()))
        if (const auto parent = forecast->parent.lock(); parent && parent->stage()) return 1;
    return state.placer.framesUntilRest();
}

void Renderer::repaintAll() {
    mState->damage.add({0, 0, mState->view.target.width, mState->view.target.height});
}

// The fresh state's view has no stage, so the next `render` finds a new view and sets everything
// up again.
void Renderer::dropCaches() {
    mState = std::make_unique<State>();
}

const Renderer::Statistics& Renderer::statistics() const {
    return mState->statistics;
}

Bitmap Renderer::snapshot(const Stage& stage, int width, int height, double pixelRatio) {
    Bitmap bitmap(width, height);
    Renderer().render(stage, bitmap.view(), pixelRatio);
    return bitmap;
}

} // namespace platform
