#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace crownlane {

/// Expects the lines that a run gave to be those that the fixture recorded, line by line. With `recordVariable` set
/// in the environment the run's lines are recorded in it instead, and the test is skipped.
inline void ExpectRecordedLines(const std::vector<std::string>& lines, const std::string& fixture,
                                const char* recordVariable) {
    if (std::getenv(recordVariable)) {
        std::ofstream out(fixture);
        for (const std::string& line : lines) out << line << '\n';
        GTEST_SKIP() << "recorded " << fixture;
    }
    std::ifstream in(fixture);
    ASSERT_TRUE(in) << fixture;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    ASSERT_EQ(lines.size(), recorded.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], recorded[i]) << "line " << i + 1;
}

}  // namespace crownlane
