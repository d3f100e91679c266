// The answers of the character contract for a kind that overrides nothing optional.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/NotImplementedError.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"
#include "support/StubFighter.h"

namespace {

using core::ROBOTCONT_CLASS;

// Runs the character contract's optional operations on a stub kind through one table, where each
// row pairs a call with the outcome it must have: a not-implemented error, a fixed value, or a
// quiet return. The rows share one stub and run in table order, so a setter's effect would be
// visible to later rows and to the checks after the loop. A second test lets the same error escape
// from a component's Update and checks that the next frame still runs.
enum class Expect { Throws, Value, Nothing };

struct Row {
    // Serves both as the trace label and as the name the thrown error must report, so it has to
    // match the operation's spelling exactly.
    const char* operation;
    // Every result is squeezed into a double so that one table fits all signatures: void calls
    // return 0.0, a bool becomes 0 or 1, and getHandPart gives 0 for a null pointer.
    std::function<double(ROBOTCONT_CLASS&)> call;
    Expect expect;
    // Read only for Expect::Value rows; the other outcomes leave it at 0.
    double value = 0.0;
};

class ContractDefaults : public EngineTest {};

TEST_F(ContractDefaults, OptionalOperationsAnswerAsTheKindsThatDoNotSupportThem) {
    auto* kind = eng::GameObject::Create("fighter")->AddComponent<testing_support::StubFighter>();
    const Row rows[] = {
        {"destroyBot", [](ROBOTCONT_CLASS& c) { c.destroyBot(); return 0.0; }, Expect::Throws},
        {"getNumFinger1", [](ROBOTCONT_CLASS& c) { return double(c.getNumFinger1()); }, Expect::Value, 3},
        {"getNumFinger2", [](ROBOTCONT_CLASS& c) { return double(c.getNumFinger2()); }, Expect::Value, 0},
        {"getFuel", [](ROBOTCONT_CLASS& c) { return double(c.getFuel()); }, Expect::Value, 0},
        {"setFuel", [](ROBOTCONT_CLASS& c) { c.setFuel(5.f); return 0.0; }, Expect::Nothing},
        {"setDiff1BrasNoLimit", [](ROBOTCONT_CLASS& c) { c.setDiff1BrasNoLimit(10.f); return 0.0; }, Expect::Throws},
        {"setDiff2BrasNoLimit", [](ROBOTCONT_CLASS& c) { c.setDiff2BrasNoLimit(10.f); return 0.0; }, Expect::Throws},
        {"getDiff1BrasNoLimit", [](ROBOTCONT_CLASS& c) { return double(c.getDiff1BrasNoLimit()); }, Expect::Value, 0},
        {"getDiff2BrasNoLimit", [](ROBOTCONT_CLASS& c) { return double(c.getDiff2BrasNoLimit()); }, Expect::Value, 0},
        {"getHandPart", [](ROBOTCONT_CLASS& c) { return c.getHandPart(0) == nullptr ? 0.0 : 1.0; }, Expect::Value, 0},
        {"increaseBootsSpLayer", [](ROBOTCONT_CLASS& c) { c.increaseBootsSpLayer(4, 5); return 0.0; }, Expect::Nothing},
        {"hand1_CanHaveWeapon", [](ROBOTCONT_CLASS& c) { return double(c.hand1_CanHaveWeapon()); }, Expect::Value, 1},
        {"hand2_CanHaveWeapon", [](ROBOTCONT_CLASS& c) { return double(c.hand2_CanHaveWeapon()); }, Expect::Value, 0},
        {"getMain2Mobility", [](ROBOTCONT_CLASS& c) { return double(c.getMain2Mobility()); }, Expect::Value, 0},
        {"getGroundTime", [](ROBOTCONT_CLASS& c) { return double(c.getGroundTime()); }, Expect::Throws},
        {"setGroundTime", [](ROBOTCONT_CLASS& c) { c.setGroundTime(50); return 0.0; }, Expect::Throws},
        {"setGroundColl", [](ROBOTCONT_CLASS& c) { c.setGroundColl({1.f, 2.f}); return 0.0; }, Expect::Throws},
        {"getRatioHp", [](ROBOTCONT_CLASS& c) { return double(c.getRatioHp()); }, Expect::Value, 1},
        {"addPartRobot", [](ROBOTCONT_CLASS& c) { c.addPartRobot(-3); return 0.0; }, Expect::Nothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        switch (row.expect) {
            case Expect::Throws:
                try {
                    row.call(*kind);
                    // Reached only when the call returned normally. It records a failure without
                    // throwing, so the remaining rows still run.
                    ADD_FAILURE() << "expected a not-implemented failure";
                } catch (const core::NotImplementedError& e) {
                    EXPECT_EQ(e.operation(), row.operation);
                    // The message must also name the concrete kind, not just the operation.
                    EXPECT_NE(std::string(e.what()).find("StubFighter"), std::string::npos) << e.what();
                }
                break;
            case Expect::Value: EXPECT_DOUBLE_EQ(row.call(*kind), row.value); break;
            case Expect::Nothing: EXPECT_NO_THROW(row.call(*kind)); break;
        }
    }
    // The ignored operations changed nothing the kind reports.
    EXPECT_FLOAT_EQ(kind->getFuel(), 0.f);
    // The table reads getRatioHp before addPartRobot(-3) runs, so only this later read can show
    // that the call left the ratio at 1.
    EXPECT_FLOAT_EQ(kind->getRatioHp(), 1.f);
}

TEST_F(ContractDefaults, ANotImplementedFailureInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Caller : eng::Component {
        core::ROBOTCONT_CLASS* target = nullptr;
        int updates = 0;
        void Update() override {
            ++updates;
            target->setGroundTime(10);
        }
    };
    auto* go = eng::GameObject::Create("fighter");
    auto* kind = go->AddComponent<testing_support::StubFighter>();
    // The target must be set before the frames run, since Update dereferences it without a null
    // check.
    go->AddComponent<Caller>()->target = kind;
    // One throw per frame over two frames gives 2.
    expectedExceptions = 2;
    engine->runFrames(2, 1.f / 60.f);
    // A second line proves Update was called again after the first throw. The assertion is fatal
    // because the next line indexes the list.
    ASSERT_EQ(exceptionLines.size(), 2u);
    EXPECT_NE(exceptionLines[0].find("setGroundTime is not implemented by"), std::string::npos) << exceptionLines[0];
}

}  // namespace
