#pragma once

#include <gmock/gmock.h>

#include "driver/GameDriver.hpp"

namespace tests {

/// The real game with its real content, headless. Any uncaught error or missing sound fails the test.
class TestGame : public tools::GameDriver {
public:
    using GameDriver::GameDriver;
    ~TestGame() override { EXPECT_THAT(takeFaults(), testing::IsEmpty()); }

    /// From the intro: skips it and the guide, and walks the first level to the lift by its walkthrough.
    void playTheFirstLevelFromTheIntro();
};

/// The fixture of a test that plays the game. It is launched, and the first wait brings up the title.
class GameTest : public testing::Test {
protected:
    explicit GameTest(TestGame::Options options = {}) : game(std::move(options)) {}

    TestGame game;
    platform::HeadlessHost& host = game.host();
};

} // namespace tests
