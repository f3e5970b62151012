/*
 * Replays every target's inputs as plain tests, with one game started for each target and kept
 * across all of its inputs.
 */
#include <gtest/gtest.h>

#include "fuzz/targets/Target.hpp"

namespace {

class FuzzTarget : public testing::TestWithParam<const fuzz::Target*> {};

TEST_P(FuzzTarget, TakesItsSeedsAndWhatOnceBrokeIt) {
    const auto game = fuzz::startGame();
    const fuzz::Inputs inputs = GetParam()->inputs(*game);
    // Without this check, a target with no inputs would pass.
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) EXPECT_NO_THROW(GetParam()->feed(*game, bytes)) << name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTarget, testing::ValuesIn(fuzz::TARGETS), [](const auto& info) {
    std::string name(info.param->name);
    // GoogleTest takes no hyphen in these names, so "object-xml" becomes "object_xml".
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
