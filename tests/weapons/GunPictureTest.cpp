// The long guns that show their other face by a vertical flip (the shotgun, the laser rifle): as
// drawn, flips included, the picture lies along the barrel out to the muzzle whichever side the
// gun faces, instead of flipping end over end behind the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/render/DrawMatrix.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/GunTestFixture.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

class GunPicture : public GunTest {
protected:
    // The stretch of the gun's up axis (in its own space) that the picture covers as drawn.
    static std::pair<float, float> drawnSpan(const eng::render::SpriteRenderer& r, const eng::Transform& gun) {
        const eng::Vec2 size = r.sprite()->size();
        const eng::Vec2 pivot = r.sprite()->pivot();
        const eng::Affine2 m = eng::render::DrawMatrix(r.transform());
        float lo = 1e9f, hi = -1e9f;
        for (float fx : {0.f, 1.f})
            for (float fy : {0.f, 1.f}) {
                eng::Vec2 c{(fx - pivot.x) * size.x, (fy - pivot.y) * size.y};
                if (r.flipX()) c.x = -c.x;
                if (r.flipY()) c.y = -c.y;
                const float y = gun.InverseTransformPoint(m.apply(c)).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        return {lo, hi};
    }
};

TEST_F(GunPicture, TheFlippedLongGunsStillReachTheirMuzzleOnBothSides) {
    for (WeaponId kind : {WeaponId::shotGun, WeaponId::riffle}) {
        SCOPED_TRACE(core::WeaponIdNames[static_cast<size_t>(kind)]);
        TwoHandFighter* f = shooter();
        weapons::GunBase* gun = armed<weapons::GunBase>(kind, f);
        ASSERT_TRUE(gun && gun->sp && gun->shotPoint);
        const float muzzle = gun->shotPoint->transform().localPosition().y;
        for (float side : {-1.f, 1.f}) {
            f->setDirection({side, 0.f});
            seconds(0.55f);
            ASSERT_EQ(gun->sp->flipY(), side < 0.f);
            const auto [lo, hi] = drawnSpan(*gun->sp, gun->transform());
            EXPECT_LE(lo, muzzle) << "facing " << side;
            EXPECT_GE(hi, muzzle - 0.3f) << "facing " << side;
            EXPECT_GT(lo, 0.f) << "facing " << side << ": nothing drawn behind the gun's origin";
        }
    }
}

}  // namespace
}  // namespace weapon_tests
