#pragma once
#include "characters/common/creatureLife.h"
#include "engine/math/Color.h"
#include "engine/object/Registries.h"
#include "weapons/BulletPool.h"

namespace eng::render {
class ParticleSystem;
}

namespace core {
class ROBOTCONT_CLASS;
}

namespace characters {

class tankCont;

// The tank's appearance and body registry, and the owner of its shells: it paints the tank's
// pictures by their place in `allSp`, raises them into the tank's drawing band with the ready
// indicator's effect, and after spawning puts the bodies on the tank's layer, makes the shells
// (yellow, exploding) on its team's weapon layer and takes its own team out of what the
// ground probe meets.
class tankLife : public creatureLife {
public:
    // The shells' colour.
    static constexpr eng::Color BulletColour{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    // The pictures of allSp painted with their own colour of the set (the rest take the head's,
    // the first keeps its own): 3 the ring, 4 the hull, 1 the turret, 5 the track, then the four
    // wheels and their hubs in turn.
    static constexpr int NeckSprite = 3, BodySprite = 4, HandSprite = 1, PelvisSprite = 5;
    static constexpr int FootSprites[4] = {6, 8, 10, 12};
    static constexpr int LegSprites[4] = {7, 9, 11, 13};
    static constexpr int SpriteCount = 14;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<tankCont> tc;
    // The shell template and the pool's size.
    eng::TemplateRegistry::Builder bulletPrefab;
    int bulletCount = 3;
    weapons::BulletPool bullet;
    // The ready indicator's effect.
    eng::Ref<eng::render::ParticleSystem> psIndic;

    tankLife();

    // Only the bodies the template listed.
    std::vector<eng::RigidBody2D*> getAllRb() override { return liveBodies(); }
    void initColor(int slot, int step) override;

protected:
    void ownPostSpawn() override;

private:
    void paintAt(int index, const eng::Color& colour);
};

}  // namespace characters
