#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Random.h"

namespace crownlane {
namespace {

TEST(Format, WritesNumbersAndRoundsHalvesAwayFromZero) {
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N0}", -2.5f), "-3"},
        {Format("{0:N0}", -0.2), "0"},
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F1}", 3), "3.0"},
        {Format("{0:00}:{1:D3}", 5, 7), "05:007"},
        {Format("{0:0.##}", 1.5f), "1.5"},
        {Format("{0:#,##0}", 12345), "12,345"},
        {Format("{0} {1}", 0.1f, 100.0), "0.1 100"},
        {Format("{0}", INT64_MIN), "-9223372036854775808"},
        {Format("[{0,3}|{0,-3}]", 7), "[  7|7  ]"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ToleratesBadFormatsAndNeverReadsAnArgumentAsOne) {
    EXPECT_EQ(Format("{1}{0}{2}", "a", "b"), "ba");
    EXPECT_EQ(Format("{{0}} {name} {0", 1), "{0} {name} {0");
    EXPECT_EQ(Format("{0}!", "{1}", "x"), "{1}!");
}

TEST(Parse, TakesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150.0);
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string_view>{"a", "", "b", ""}));
}

TEST(Numbers, ConversionSaturates) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToLong(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(DateTime, ConvertsBothWaysAndRefusesImpossibleDates) {
    const auto time = DateTime::Parse("2024-02-29 23:59:01");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->ToSeconds(), 1709251141);
    EXPECT_EQ(DateTime::FromSeconds(1709251141), *time);
    EXPECT_EQ(time->Weekday(), 4);
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024/01/01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Random, ReachesEveryValueOfARangeAndNoOther) {
    Random random(7);
    std::set<int> seen;
    for (int roll = 0; roll < 200; ++roll) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace crownlane
