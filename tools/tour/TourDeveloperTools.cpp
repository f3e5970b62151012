/*
 * Visits the tools of the developer edition in two separate launches, each from within an open
 * level. The first runs commands with the console and profiler switched on. The second builds a
 * small level in the editor, and its order matters: later pieces stand on the floor laid first,
 * and every question or notice is answered before the next step.
 */
#include "driver/ConsolePlayer.hpp"
#include "driver/EditorPlayer.hpp"
#include "support/Paths.hpp"
#include "tour/Tour.hpp"
#include "tour/Visit.hpp"

namespace tools {

void tourDeveloperTools(Album& album) {
    Visit visit(album, {.edition = {.developer = true}});
    visit.openLevel("21ID");
    visit.shoot("developer-bar");

    ConsolePlayer keys(visit);
    keys.toggleConsole();
    keys.toggleProfiler();
    // These lines are run for their output, whereas the one after them is only typed, so that the
    // picture shows it still being entered.
    for (const char* line : {"plugins", "help", "getLoggingLevel", "setLoggingLevel loud"}) keys.run(line);
    keys.type("tabletMoveDir up");
    visit.shoot("console-and-profiler", 10'000);
    visit.finish();
}

void tourEditor(Album& album) {
    Visit visit(album, {.edition = {.developer = true}});
    visit.openLevel("2ID");
    EditorPlayer editor(visit);
    editor.open();
    visit.shoot("editor-empty");

    // The floor runs from column 1 to 9 and row 1 to 5, and everything placed further down lies
    // within it.
    editor.layFloor({1, 1}, {9, 5});
    visit.shoot("editor-floor");
    editor.confirmFloor();
    editor.place("start_mc", {1, 3});
    editor.place("exit_mc", {9, 3});
    editor.place("puddle_mc", {3, 1});
    editor.setPH("0");
    // One stroke through three cells, where place deals with a single one.
    editor.drag({{7, 1}, {7, 2}, {7, 3}});
    visit.shoot("editor-puddle");
    editor.press("cube_mc");
    visit.shoot("editor-cubes");
    editor.press("cubeFlyout_mc.cubeFlammableBtn_mc");
    editor.click({3, 3});
    editor.place("flame_mc", {4, 3});
    visit.click(editor.swatch(2));
    visit.shoot("editor-colour-panel");
    editor.answer("confirmBtn_mc");
    editor.place("dispenser_mc", {2, 5});
    visit.shoot("editor-dispenser-panel");
    editor.setCubeCount("2");

    editor.press("newLevel_mc");
    visit.shoot("editor-question");
    // Declining closes the question, so that the editor is free for the loading below.
    editor.answer("noBtn_mc");
    // Must outlive the load, which reads a file from it. The text in that file is no level, which
    // brings up the notice.
    const tests::TempFolder folder;
    editor.load(folder.write("letter.zlv", "This is no level."));
    visit.shoot("editor-notice");
    editor.answer("okBtn_mc");
    editor.load(tests::sourceFolder() / "content/data/levels/23ID.zlv");
    visit.pointAway();
    visit.shoot("editor-level");
    visit.finish();
}

} // namespace tools
