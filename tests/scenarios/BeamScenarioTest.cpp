// The beam weapons in a practice match: the kaiju takes each from an item and punches it toward
// the ape across the field; its beam is drawn, the ape is shoved or loses blocks, and once every
// beam has ended the beam registry holds nothing. The registry steps before every fighter and
// weapon of the match, so each step's clash pass sees all beams as one step left them.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/laserManager.h"
#include "engine/render/LineRenderer.h"
#include "support/WeaponScenarioFixture.h"

namespace {

using core::WeaponId;

struct BeamCase {
    WeaponId kind;
    const char* name;
};

class BeamScenario : public WeaponScenarioFixture, public testing::WithParamInterface<BeamCase> {
protected:
    // The weapon's beam line is drawn now.
    static bool drawn(const weapons::WEAPON_CLASS* w) {
        for (const eng::render::LineRenderer* l : w->gameObject().GetComponentsInChildren<eng::render::LineRenderer>(true))
            if (l->gameObject().name() == "laserLine" && l->isActiveAndEnabled()) return true;
        return false;
    }
};

TEST_P(BeamScenario, TheKaijuBeamsTheApeWhichIsShovedOrBurntAndNoRecordOutlivesTheBeam) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    core::laserManager* registry = core::laserManager::instance.get();
    ASSERT_TRUE(registry);
    weapons::WEAPON_CLASS* w = takeWeapon(kaiju, GetParam().kind);
    ASSERT_TRUE(w);
    const eng::Ref<weapons::WEAPON_CLASS> held(w);
    for (const eng::GameObject* later : {&kaiju->gameObject(), &ape->gameObject(), &w->gameObject()})
        EXPECT_LT(registry->gameObject().id(), later->id()) << "the registry steps first";

    const int blocksBefore = liveBlocks(ape);
    const eng::Vec2 apeBefore = ape->getCorps()->position();
    const eng::Vec2 toApe = (apeBefore - kaiju->getCorps()->position()).normalized();
    hold(kaiju, toApe, 0.5f);
    kaiju->punch();
    bool wasDrawn = false;
    bool wasListed = false;
    for (int i = 0; i < 360; ++i) {
        hold(kaiju, toApe, kFrame);
        if (held) wasDrawn = wasDrawn || drawn(held.get());
        wasListed = wasListed || !registry->lasers.empty();
    }
    EXPECT_TRUE(wasDrawn);
    EXPECT_TRUE(registry->lasers.empty()) << "every beam has ended";
    if (GetParam().kind != WeaponId::lasersniper) {
        EXPECT_TRUE(wasListed) << "its beam was in the registry";
    }
    const float shoved = eng::Vec2::Distance(ape->getCorps()->position(), apeBefore);
    EXPECT_TRUE(shoved > 1.f || liveBlocks(ape) < blocksBefore) << "shoved " << shoved;
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamScenario,
                         testing::Values(BeamCase{WeaponId::laser, "laser"}, BeamCase{WeaponId::icelaser, "icelaser"},
                                         BeamCase{WeaponId::lasersniper, "lasersniper"},
                                         BeamCase{WeaponId::lasermine, "lasermine"}),
                         [](const testing::TestParamInfo<BeamCase>& i) { return std::string(i.param.name); });

}  // namespace
