/*
 * Gives text layout one Pango context that knows only the program's own font files. The first call
 * of `context` finds the folder, loads the files into a fresh Fontconfig configuration, makes that
 * the current one and only then creates the font map. Later calls return the same context.
 */
#include "platform/text/Fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

void loadFonts(const std::filesystem::path& folder) {
    // Frees the configuration when a font fails to load and the function throws.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const char* name : {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"}) {
        const std::filesystem::path file = folder / name;
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str())))
            throw Error("Cannot load the font " + file.string() + ".");
    }
    // With a current configuration in place, Pango does not read the system's.
    FcConfigSetCurrent(config.get());
}

PangoContext* makeContext() {
    loadFonts(Fonts::folder());
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    // The context holds its own reference to the font map.
    g_object_unref(fonts);
    pango_context_set_language(context, pango_language_from_string("en"));

    // Nothing is fitted to pixels, so a layout holds at every scale.
    pango_context_set_round_glyph_positions(context, false);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace

std::filesystem::path Fonts::folder() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and `own` becomes the relative "fonts", which
    // fails the test below, so the build's folder is used.
    const auto own = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "fonts";
    return own.is_absolute() && is_directory(own, ignored) ? own : ZOLT_PACKAGE_FONTS;
}

PangoContext* Fonts::context() {
    // If `makeContext` throws, the static stays unset and the next call tries again.
    static PangoContext* const sContext = makeContext();
    return sContext;
}

} // namespace platform
