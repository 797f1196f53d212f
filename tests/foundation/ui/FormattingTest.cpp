/*
 * Checks number and countdown texts against fixed examples, with the edge cases beside the plain
 * ones.
 */
#include <gtest/gtest.h>

#include "Classes/foundation/ui/CommaNumber.h"

namespace {

using namespace game;

// The sign must not count as a digit, or -123 would become -,123. Digits after the point stay
// ungrouped, however many there are.
TEST(Formatting, GroupsThousandsInTheIntegerPartOnly) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"999", "999"},
                                                         {"1000", "1,000"},
                                                         {"-123", "-123"},
                                                         {"-1234", "-1,234"},
                                                         {"-123456", "-123,456"},
                                                         {"12.5", "12.5"},
                                                         {"1234567.8912", "1,234,567.8912"}};
    for (const auto& [number, expected] : cases) EXPECT_EQ(CommaNumber::addCommaToNumber(number), expected);
}

TEST(Formatting, WritesCountdowns) {
    // Hours run past 24 and do not wrap into days: 360061 seconds are 100 hours, 1 minute and 1
    // second. Negative time shows as zero.
    EXPECT_EQ(hoursMinutesSeconds(100 * 3600 + 61), "100:01:01");
    EXPECT_EQ(hoursMinutesSeconds(-5), "00:00:00");
    EXPECT_EQ(minutesSeconds(3599), "59:59");
}

}  // namespace
