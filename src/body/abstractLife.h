#pragma once
#include <string>
#include <vector>

#include "body/PooledBullet.h"
#include "core/PlayerController.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng {
class AreaEffector2D;
class PointEffector2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace body {

// The generic appearance and body registry of the fighters that have no appearance object of
// their own (the assembled fighters, the shark, the elephant): sprites by body region painted
// from a colour set, every sprite shifted into the fighter's sorting band, and 0.04 s after start
// every body put on the fighter's layer, its effectors aimed at the other teams and its weapon
// bodies and pooled bullets on its team's weapon layer. On a layer that is no team's (the menu
// picture) the bodies only take the layer and the mass scaling.
class abstractLife : public core::ROBOTLIFE_CLASS {
public:
    static constexpr float PostSpawnDelay = 0.04f;
    // The colour the pooled bullets are initialised with.
    static constexpr eng::Color BulletColour{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

    using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    // Every body of the fighter (filled by the post-spawn step), and those that act as weapons.
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    std::vector<eng::Ref<eng::RigidBody2D>> rbWeap;
    std::vector<core::ROBOT_COLOR> colSets;
    // Index of the colour set in use in colSets, -1 before one is chosen.
    int rb_Col = -1;
    SpriteList Tete, cou, corps, ventre, bassin, jambe, pied, avantBras, main, tail, jawTop, jawBot, wing, tip;
    SpriteList allSp;
    SpriteList visor;
    // Every particle renderer of the fighter, shifted into its sorting band with the sprites.
    std::vector<eng::Ref<eng::render::ParticleSystem>> allPs;
    eng::Ref<core::PlayerController> pc;
    std::vector<eng::Ref<eng::PointEffector2D>> pe;
    std::vector<eng::Ref<eng::AreaEffector2D>> footPropulse;
    // Template of one pooled bullet, and the pool: the template sets its length (0: no pool);
    // the post-spawn step fills it.
    std::string bulletPrefab;
    std::vector<eng::Ref<PooledBullet>> bullet;
    // An indicator effect a controller switches on and off.
    eng::Ref<eng::render::ParticleSystem> psIndic;

    std::vector<eng::RigidBody2D*> getAllRb() override;
    void getAllRbInto(std::vector<eng::RigidBody2D*>& out) override;
    core::PlayerController* getControl() override { return pc.get(); }
    void setControl(core::PlayerController* c) override { pc = c; }
    void initColor(int slot, int step) override;
    void setRobotColor(int index) override;
    const core::ROBOT_COLOR* getRobotColor() override;

    // Repaints every region list from the colour set in use; sorting orders stay.
    void reDoColor();
    // Every body on the fighter's layer, its mass scaled by the x scale; effectors aimed at the
    // other teams.
    void postSpawnSetup();
    // Adds one team's fighter and weapon layers to the mask of every effector of pe and
    // footPropulse.
    void addTeamLayersToEffectors(int team);

    void Start() override;

private:
    void paintRegions(const core::ROBOT_COLOR& c);
    void fillBulletPool();
};

}  // namespace body
