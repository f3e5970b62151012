/*
 * Checks text fields through what a user would meet: the pixels on the screen, and the text after
 * keys, pointer and clipboard have done their work. The fixture puts a field at (100, 100) on the
 * stage, and `ink` measures where a screenshot has bright pixels, so positions are expected
 * relative to that corner. Tests of editing start from `focusedInput`, which gives the field the
 * focus by a click and counts the change events that reach the stage.
 */
#include "platform/text/TextField.hpp"

#include <gmock/gmock.h>

#include "platform/input/Keyboard.hpp"
#include "platform/text/Clipboard.hpp"
#include "support/TestRuntime.hpp"

namespace {

using namespace platform;

constexpr Modifiers SHIFT{.shiftKey = true};
constexpr Modifiers CONTROL{.ctrlKey = true};

class TextFieldTest : public tests::RuntimeTest {
protected:
    Ref<TextField> addField(double width, double height, TextFormat format, std::string text = "") {
        auto added = make<TextField>(width, height, format);
        added->setText(std::move(text));
        added->setPosition({100, 100});
        stage.addChild(added);
        return added;
    }

    Ref<TextField> focusedInput(std::string text = "") {
        auto input = addField(200, 30, {.size = 20}, std::move(text));
        input->setInput(true);
        // The field spans 100 to 300 across, so this click near its right edge puts the caret
        // behind a short text.
        host.click({295, 115});
        stage.addEventListener(Event::CHANGE, this, [this] { ++changes; });
        return input;
    }

    /// Around the pixels that have any of these bits.
    PixelRect ink(Pixel bits = 0x808080) {
        const Bitmap picture = host.screenshot();
        PixelRect bounds;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 800; ++x)
                if (picture.at(x, y) & bits) bounds = bounds.union_({x, y, 1, 1});
        return bounds;
    }

    int changes = 0;
};

TEST_F(TextFieldTest, WrapsAndTellsWhenTheTextDoesNotFit) {
    const auto field = addField(180, 50, {.size = 20}, "Water freezes at zero degrees");
    EXPECT_EQ(field->numLines(), 2);
    // Two lines of 25 fill the height of 50 exactly, which still fits; any leading pushes the text
    // over.
    EXPECT_EQ(field->textHeight(), 50);
    EXPECT_FALSE(field->overflows());
    field->setFormat({.size = 20, .leading = 8});
    EXPECT_TRUE(field->overflows());
    field->setFormat({.size = 20, .wrap = false});
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_TRUE(field->overflows());
    // The unwrapped line is cut off at the field's right edge, 100 + 180 = 280, with two pixels of
    // tolerance.
    EXPECT_LE(ink().right(), 282);

    field->setAutoSize(true);
    EXPECT_FALSE(field->overflows());
    EXPECT_EQ(field->width(), field->textWidth());
    EXPECT_EQ(field->height(), 25);
}

TEST_F(TextFieldTest, AlignsItsLinesTheSameAtEveryScale) {
    using enum TextFormat::Align;
    using enum TextFormat::VerticalAlign;
    const auto field = addField(200, 100, {.size = 20}, "HHH HHH HHH HHH HHH");
    EXPECT_NEAR(ink().x, 101, 1);
    EXPECT_NEAR(ink().y, 106, 1);
    field->setFormat({.size = 20, .align = RIGHT, .verticalAlign = BOTTOM});
    EXPECT_NEAR(ink().right(), 299, 1);
    EXPECT_NEAR(ink().bottom(), 195, 1);

    field->setFormat({.size = 20, .align = CENTER, .verticalAlign = MIDDLE});
    const PixelRect small = ink();
    EXPECT_NEAR(small.x + small.width / 2.0, 200, 1);
    EXPECT_NEAR(small.y + small.height / 2.0, 150, 1);
    // Doubles the scale. The field then spans 200 to 600 across and 200 to 400 down, still inside
    // what `ink` scans.
    host.resize(1880, 1280);
    EXPECT_NEAR(ink().width, 2 * small.width, 2);
    EXPECT_NEAR(ink().height, 2 * small.height, 2);
}

TEST_F(TextFieldTest, RunsKeepTheirColours) {
    // The first run names no colour and takes the field's red, so red and blue can be measured
    // apart by their channels, and any green would betray a third colour.
    addField(300, 40, {.size = 20, .color = 0xFF0000})->setRuns({{"acid "}, {"→ base", 0x0000FF}});
    EXPECT_GT(ink(0x000080).x, ink(0x800000).right());
    EXPECT_GT(ink(0x000080).width, 60);
    EXPECT_TRUE(ink(0x008000).isEmpty());
}

TEST_F(TextFieldTest, ShowsTheSignsOfChemistry) {
    const auto field = addField(400, 40, {}, "2 H₂O → H₃O⁺ + OH⁻, 100 °C");
    EXPECT_FALSE(field->lacksGlyphs());
    field->setText("水");
    EXPECT_TRUE(field->lacksGlyphs());
    // The byte FF cannot occur in UTF-8 and is replaced as the text is set.
    field->setText("a\xff");
    EXPECT_EQ(field->text(), "a\uFFFD");
}

TEST_F(TextFieldTest, ScrollsByWholeLines) {
    const auto field = addField(200, 60, {.size = 20}, "I\nI\nI\nWWWWW");
    // A height of 60 holds two whole lines of 25. Of four lines the last two show when the third
    // is on top, and counting starts at 1. The wide fourth line tells by its ink whether it is in
    // view.
    EXPECT_EQ(field->maxScrollV(), 3);
    EXPECT_LT(ink().width, 10);
    field->setScrollV(99);
    EXPECT_EQ(field->scrollV(), 3);
    EXPECT_GT(ink().width, 60);
    EXPECT_GE(ink().y, 100);
    field->setText("I");
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(TextFieldTest, KeysEditWholeCharacters) {
    const auto input = focusedInput();
    host.type("H₂O is wet");
    host.tapKey(Keyboard::BACKSPACE, CONTROL);
    EXPECT_EQ(input->text(), "H₂O is ");
    host.tapKey(Keyboard::HOME);
    host.tapKey(Keyboard::RIGHT);
    // The caret stands behind the H, and the subscript two, three bytes long, goes as one
    // character.
    host.tapKey(Keyboard::DELETE);
    EXPECT_EQ(input->text(), "HO is ");
    // Selects "O is ", which the typed letter replaces, giving "Hé"; the last two keys then take
    // away the H.
    host.tapKey(Keyboard::END, SHIFT);
    host.type("é");
    host.tapKey(Keyboard::LEFT);
    host.tapKey(Keyboard::BACKSPACE);
    EXPECT_EQ(input->text(), "é");

    changes = 0;
    // The caret is already at the start, so nothing is deleted and no change is told; neither is
    // one for text set by code.
    host.tapKey(Keyboard::BACKSPACE);
    input->setText("by code");
    EXPECT_EQ(changes, 0);
    host.type("!");
    EXPECT_EQ(changes, 1);
}

TEST_F(TextFieldTest, ThePointerSelectsAndTheClipboardCarries) {
    const auto input = focusedInput("MMMM");
    // Measured while the text is four equal letters, so that a quarter is the width of one.
    const double letter = input->textWidth() / 4;
    input->setText("MMMM gas");
    // A press at 2.2 letters falls to the nearest gap, behind the second M. The drag ends far
    // outside the field and still selects to the end.
    host.movePointer({100 + 2.2 * letter, 115});
    host.pressPointer();
    host.movePointer({700, 300});
    host.releasePointer();
    EXPECT_EQ(input->selectedText(), "MM gas");

    host.tapKey('X', CONTROL);
    host.tapKey(Keyboard::HOME);
    host.tapKey('V', CONTROL);
    EXPECT_EQ(input->text(), "MM gasMM");
}

TEST_F(TextFieldTest, RestrictionAndLimitHoldForTypingAndPasting) {
    const auto input = focusedInput("7");
    input->restrict = "0-9";
    input->maxChars = 2;
    // The hyphen in the restriction marks a range and is itself refused. The 1 fills the limit of
    // two, so the 2 is refused too, and one change is told.
    host.type("a-12");
    EXPECT_EQ(input->text(), "71");
    EXPECT_EQ(changes, 1);

    host.tapKey('A', CONTROL);
    host.type("x");
    Clipboard::setText("pH 1\n4.5");
    // Filtering comes before the limit: of the pasted text 1, 4 and 5 remain, and the first two
    // fit because the selected "71" gives up its room.
    host.tapKey('V', CONTROL);
    EXPECT_EQ(input->text(), "14");
}

TEST_F(TextFieldTest, APasswordGivesNothingAway) {
    const auto input = focusedInput("Wé iW");
    input->setDisplayAsPassword(true);
    const Bitmap picture = host.screenshot();
    // Both texts have five characters but differ in bytes and letter widths; equal pictures show
    // that neither leaks out.
    input->setText("iiiii");
    EXPECT_TRUE(host.screenshot() == picture);

    Clipboard::setText("before");
    host.tapKey('A', CONTROL);
    host.tapKey('C', CONTROL);
    EXPECT_EQ(Clipboard::text(), "before");

    input->setText("éééé");
    // The middle of four marks is behind the second, which in the text is byte 4, not byte 2.
    host.click({100 + input->textWidth() / 2, 115});
    host.type("x");
    EXPECT_EQ(input->text(), "ééxéé");
}

TEST_F(TextFieldTest, TheCaretBlinksAndStaysInView) {
    const auto input = focusedInput();
    EXPECT_EQ(ink().width, 2);
    host.runFrames(40);
    EXPECT_TRUE(ink().isEmpty());

    // Blanks leave no ink, so what is measured is the caret alone, kept at the right edge while
    // the text runs out of view.
    host.type(std::string(80, ' '));
    EXPECT_NEAR(ink().x, 299, 1);
    host.tapKey(Keyboard::HOME);
    EXPECT_NEAR(ink().x, 99, 1);
    stage.setFocus(nullptr);
    EXPECT_TRUE(ink().isEmpty());
}

} // namespace
