#pragma once
#include <vector>

#include "core/PlayerController.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng {
class PointEffector2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {

// The generic appearance and body registry of the fighters that have no appearance object of
// their own (the assembled fighters, the shark, the elephant): sprites by body region painted
// from a colour set, every sprite shifted into the fighter's sorting band, and 0.04 s after start
// every body put on the fighter's layer with its push effectors aimed at the other teams.
//
// The pooled bullets, the particle renderers and the area effectors of the whole form are not
// kept here yet; nothing that uses this class has them.
class abstractLife : public core::ROBOTLIFE_CLASS {
public:
    static constexpr float PostSpawnDelay = 0.04f;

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
    eng::Ref<core::PlayerController> pc;
    std::vector<eng::Ref<eng::PointEffector2D>> pe;

    std::vector<eng::RigidBody2D*> getAllRb() override;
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
    // Adds one team's fighter and weapon layers to every push effector's mask.
    void addTeamLayersToEffectors(int team);

    void Start() override;

private:
    void paintRegions(const core::ROBOT_COLOR& c);
};

}  // namespace body
