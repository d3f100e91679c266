#pragma once
// Beam weapons on the thrown weapons' fixture (fine frames, the shared effects source, a seeded
// random source) with the match's beam registry.
#include <algorithm>
#include <memory>

#include "core/laserData.h"
#include "core/laserManager.h"
#include "weapons/ThrownTestFixture.h"

namespace weapon_tests {

class BeamWeaponTest : public ThrownTest {
protected:
    void SetUp() override {
        ThrownTest::SetUp();
        registry = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
        steps(1);
    }
    bool listed(const std::shared_ptr<core::laserData>& record) const {
        return record && std::find(registry->lasers.begin(), registry->lasers.end(), record) != registry->lasers.end();
    }

    core::laserManager* registry = nullptr;
};

}  // namespace weapon_tests
