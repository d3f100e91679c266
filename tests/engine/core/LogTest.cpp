// The log: switched off it drops debug and info lines without even putting them together, while
// warnings and errors always print; a logger kept on prints everything.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// An argument that counts how often it is written into a line.
struct Counted {
    int* writes;
};
std::ostream& operator<<(std::ostream& os, const Counted& c) {
    ++*c.writes;
    return os << "x";
}

struct LogCase {
    const char* name;
    bool enabled;
    bool keptOn;
    bool debugAndInfoPrint;
};

class LogTest : public ::testing::TestWithParam<LogCase> {
protected:
    void SetUp() override {
        previous = &eng::Logger::current();
        logger.setSink([this](eng::LogLevel, const std::string& line) { lines.push_back(line); });
        eng::Logger::setCurrent(&logger);
    }
    void TearDown() override { eng::Logger::setCurrent(previous); }

    eng::Logger* previous = nullptr;
    eng::Logger logger;
    std::vector<std::string> lines;
};

TEST_P(LogTest, DebugAndInfoFollowTheSwitchWarningsAndErrorsAlwaysPrint) {
    const LogCase& c = GetParam();
    logger.setEnabled(c.enabled);
    logger.keepOn(c.keptOn);
    int writes = 0;
    eng::Log::Debug("debug ", Counted{&writes});
    eng::Log::Info("info ", Counted{&writes});
    const int quiet = c.debugAndInfoPrint ? 2 : 0;
    EXPECT_EQ(writes, quiet) << "a dropped line is never formatted";
    eng::Log::Warn("warn ", Counted{&writes});
    eng::Log::Error("error ", Counted{&writes});
    EXPECT_EQ(writes, quiet + 2);
    std::vector<std::string> expected;
    if (c.debugAndInfoPrint) expected = {"debug x", "info x"};
    expected.push_back("warn x");
    expected.push_back("error x");
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Switch, LogTest,
                         ::testing::Values(LogCase{"on", true, false, true}, LogCase{"off", false, false, false},
                                           LogCase{"offButKeptOn", false, true, true}),
                         [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

}  // namespace
