// The laser cannon in a practice match: the kaiju takes it from an item and fires it at the ape
// across the field; the beam shows, the ape is shoved or loses blocks, and once the cannon drops
// the beam registry holds nothing of it.
#include <gtest/gtest.h>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/laserManager.h"
#include "engine/render/LineRenderer.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/beams/laserCannon.h"

namespace {

using core::WeaponId;

class BeamScenario : public WeaponScenarioFixture {
protected:
    static bool listed(const weapons::beams::laserCannon* c) {
        core::laserManager* m = core::laserManager::instance.get();
        if (!m) return false;
        for (const auto& l : m->lasers)
            if (l && l->owner == c) return true;
        return false;
    }
};

TEST_F(BeamScenario, TheKaijuFiresTheCannonAtTheApeWhichIsShovedOrBurntAndNoRecordOutlivesTheBeam) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    auto* cannon = dynamic_cast<weapons::beams::laserCannon*>(takeWeapon(kaiju, WeaponId::laser));
    ASSERT_TRUE(cannon);
    const eng::Ref<weapons::beams::laserCannon> held(cannon);
    const int blocksBefore = liveBlocks(ape);
    const eng::Vec2 apeBefore = ape->getCorps()->position();
    const eng::Vec2 toApe = (apeBefore - kaiju->getCorps()->position()).normalized();
    hold(kaiju, toApe, 0.5f);
    kaiju->punch();
    bool drawn = false;
    bool wasListed = false;
    for (int i = 0; i < 150 && held && !held->dropped(); ++i) {
        hold(kaiju, toApe, kFrame);
        if (held && held->laserOn) {
            drawn = drawn || held->laserLine->gameObject().activeInHierarchy();
            wasListed = wasListed || listed(held.get());
        }
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(wasListed);
    EXPECT_TRUE(held->dropped()) << "dropped when the beam is over";
    EXPECT_FALSE(listed(held.get()));
    engine->runSeconds(0.5f, kFrame);
    const float shoved = eng::Vec2::Distance(ape->getCorps()->position(), apeBefore);
    EXPECT_TRUE(shoved > 1.f || liveBlocks(ape) < blocksBefore) << "shoved " << shoved;
}

}  // namespace
