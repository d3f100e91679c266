#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

// A fresh engine per test. An exception thrown out of a callback fails the test unless the test
// says how many it expects.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<eng::Engine>();
        engine->setExceptionObserver([this](const std::string& line) { exceptionLines.push_back(line); });
    }
    void TearDown() override {
        EXPECT_EQ(static_cast<int>(exceptionLines.size()), expectedExceptions)
            << (exceptionLines.empty() ? std::string() : exceptionLines.front());
        engine.reset();
    }
    // Frames of one fixed step each.
    void steps(int n) { engine->runFixedSteps(n); }

    std::unique_ptr<eng::Engine> engine;
    std::vector<std::string> exceptionLines;
    int expectedExceptions = 0;
};
