#pragma once
// A fresh engine over a data folder of the test's own, with the platform services installed and
// the date fixed. restart() ends the engine and starts a new one over the same folder, as a
// second run of the application would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* root = std::getenv("STOMPFIELD_DATA_DIR");
        dataDir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir, ec);
        installPlatform();
    }

    void installPlatform() {
        eng::platform::install(*engine, dataDir.string());
        eng::platform::application(*engine).setNowOverride(today);
    }

    // Ends the engine (its objects, then its services: preferences are written) and starts anew.
    void restart() {
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        engine->setExceptionObserver([this](const std::string& line) { exceptionLines.push_back(line); });
        installPlatform();
    }

    void setToday(eng::DateTime day) {
        today = day;
        eng::platform::application(*engine).setNowOverride(today);
    }

    std::filesystem::path file(const std::string& name) const { return dataDir / name; }

    std::filesystem::path dataDir;
    eng::DateTime today{2024, 5, 1, 12, 0, 0};
};
