#pragma once

#include "driver/GameDriver.hpp"
#include "zolt/levelEditor/LevelEditorScreen.hpp"

namespace tools {

/// Works the level editor by pointer and key events alone. Buttons go by their paths in the button bar.
class EditorPlayer {
public:
    struct Cell {
        int x;
        int y;
    };

    explicit EditorPlayer(GameDriver& driver) : mDriver(driver) {}

    /// From the developer bar of the gameplay screen.
    void open();
    zolt::LevelEditorScreen& screen() const;
    platform::MovieClip& button(std::string_view path) const;
    void press(std::string_view path) { mDriver.click(button(path)); }

    /// Presses on the first cell, moves through the others and releases.
    void drag(const std::vector<Cell>& cells);
    void click(Cell cell) { drag({cell}); }
    void clickLeftEdge(Cell cell) { mDriver.host().click(pointIn(cell, 0, 0.5)); }
    void clickTopEdge(Cell cell) { mDriver.host().click(pointIn(cell, 0.5, 0)); }
    /// Turns the tool on and clicks the cell.
    void place(std::string_view tool, Cell cell);
    /// Turns the floor tool on and drags it over a rectangle, without confirming.
    void layFloor(Cell from, Cell to);
    void confirmFloor() { press("confirmFloor_mc.content_mc.confirmFloor_mc"); }
    void cancelFloor() { press("confirmFloor_mc.content_mc.cancelBtn_mc"); }
    void setPH(std::string_view digits);

    /// The part at that path in the topmost panel that has it, or null.
    platform::DisplayObject* findInPanel(std::string_view path) const;
    platform::MovieClip& panelButton(std::string_view path) const;
    platform::MovieClip& swatch(int index) const;
    /// Clicks a button that closes its panel, and waits until the panel has gone.
    void answer(std::string_view path);
    void chooseColor(int index);
    void setCubeCount(std::string_view digits);
    /// What the notice or the question says; empty when neither shows.
    std::string message() const;

    void save(const std::filesystem::path& file);
    /// Says yes if it is asked.
    void load(const std::filesystem::path& file);

private:
    /// On the stage, at those shares of the cell's width and height.
    platform::Point pointIn(Cell cell, double across, double down) const;
    void retype(platform::DisplayObject& field, std::string_view text);

    GameDriver& mDriver;
};

} // namespace tools
