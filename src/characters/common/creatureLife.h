#pragma once
#include <vector>

#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/object/Ref.h"

namespace eng {
struct Color;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace core {
class PlayerController;
}

namespace characters {

// The appearance and body registry the creatures of the cast share: the fighter's bodies (every
// body under it, listed once when the template gave none), its colour sets and the chosen one,
// its player, and the steps a creature's appearance is made of: painting a region's sprites,
// raising every sprite into the fighter's own drawing band, and after spawning scaling the
// bodies' masses by the fighter's scale and putting them on its layer.
class creatureLife : public core::ROBOTLIFE_CLASS {
public:
    // The post-spawn step runs this long after the start (a creature whose life object does not
    // schedule its own).
    static constexpr float PostSpawnDelay = 0.04f;

    using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;

    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    std::vector<core::ROBOT_COLOR> colSets;
    // The chosen colour set (index into colSets; -1 none).
    int rb_Col = -1;
    eng::Ref<core::PlayerController> pc;
    // Every sprite of the fighter (listed from its children when the template gave none).
    SpriteList allSp;
    eng::Ref<eng::render::SpriteRenderer> visor;

    // ---- ROBOTLIFE_CLASS ---------------------------------------------------------------------------
    std::vector<eng::RigidBody2D*> getAllRb() override;
    void getAllRbInto(std::vector<eng::RigidBody2D*>& out) override;
    // Gives every body of the fighter this gravity scale (without making a list, so a physics
    // step may call it).
    void setGravityScale(float scale);
    core::PlayerController* getControl() override;
    void setControl(core::PlayerController* c) override;
    // An index outside the colour sets is logged and the first set taken.
    void setRobotColor(int index) override;
    const core::ROBOT_COLOR* getRobotColor() override;

    // Schedules the post-spawn step.
    void Start() override;
    // Every body of the fighter on the fighter's own layer (its team layer), then the
    // creature's own set-up.
    void postSpawnSetup();

protected:
    // The names the log gives the script and its creature ("brakkaLife", "the ape").
    creatureLife(const char* script, const char* creature);

    // The bodies of rb that are still there.
    std::vector<eng::RigidBody2D*> liveBodies() const;
    static void paint(const SpriteList& list, const eng::Color& colour);
    // Adds `raise` to the sorting order of every sprite of the fighter.
    void raiseSprites(int raise);
    // Lists the fighter's bodies anew, scales their masses by its scale and puts them on its
    // layer, which it returns.
    int spreadScaleAndLayer();
    // The creature's own share of the post-spawn step.
    virtual void ownPostSpawn() {}

private:
    const char* script_;
    const char* creature_;
};

}  // namespace characters
