#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/core/Process.h"

using testing::ContainsRegex;

// Each repetition runs a frame to warm up, then ten counted frames of its object: new in each repetition,
// or one for all three, which then stand at its frames 2 to 11, 13 to 22 and 24 to 33.
TEST(BenchmarkCountsTest, CountSeveralFramesAfterTheFirstAndKeepTheWorstRepetition) {
    const auto [exitCode, output] = Process::Run({BuildPath("test-bin/counted_frames"), "--counts"});
    EXPECT_EQ(exitCode, 1) << output;
    const struct {
        const char* what;
        const char* figure;
    } cases[] = {
        {"in every other frame of a new object", "0\\.50  at most 0 +MISSED"},       // Five of ten.
        {"in the thirtieth frame of a shared object", "0\\.10  at most 0 +MISSED"},  // The third's 30th.
        {"in the first frame of a new object", "0\\.00  at most 0 +met"},            // The warm-up's.
    };
    for (const auto& [what, figure] : cases)
        EXPECT_THAT(output, ContainsRegex(std::string("Allocations ") + what + " +" + figure));
}
