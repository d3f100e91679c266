// Switching the log off silences debug and info lines only, unless the run keeps it on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct Case {
    bool keptOn;
    int expectedLines;  // of one debug, one info, one warning and one error line
};

TEST(Logger, OffSilencesDebugAndInfoUnlessKeptOn) {
    for (const Case c : {Case{false, 2}, Case{true, 4}}) {
        eng::Logger logger;
        std::vector<std::string> lines;
        logger.setSink([&](eng::LogLevel, const std::string& text) { lines.push_back(text); });
        logger.keepOn(c.keptOn);
        logger.setEnabled(false);
        logger.write(eng::LogLevel::Debug, "d");
        logger.write(eng::LogLevel::Info, "i");
        logger.write(eng::LogLevel::Warning, "w");
        logger.write(eng::LogLevel::Error, "e");
        EXPECT_EQ(static_cast<int>(lines.size()), c.expectedLines) << "kept on: " << c.keptOn;
        EXPECT_EQ(logger.enabled(), c.keptOn);
    }
}

}  // namespace
