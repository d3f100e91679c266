#pragma once
#include <vector>

#include "characters/common/bipedCreatureCont.h"
#include "characters/common/blockLoss.h"
#include "content/creature/BlockRange.h"
#include "content/creature/Piece.h"
#include "engine/object/GameObject.h"

namespace body {
class hitEffector;
}

namespace content::creature {

class RagdollBuilder;

// Where the limb hinges of a two-legged creature sit (relative to the pelvis) and the windows
// they start with.
struct LimbJoints {
    eng::Vec2 shoulder, elbow, hip, ankle;
    float shoulderWindow;
    float hipLo, hipHi;
    float ankleLo, ankleHi;
};

// The twelve pieces of a two-armed, two-legged creature built by hand (the ape, the kaiju, the
// robot fighter), and the build steps they share once the template has made them in its own
// drawing order: holding them at the spawn point, linking their blocks, hinging the limbs,
// handing the bodies to the controller, fitting the fists and the feet, and binding the hands'
// losses.
struct BipedRig {
    Piece bassin, ventre, corps, tete, epaule1, epaule2, bras1, bras2, jambe1, jambe2, pied1, pied2;

    // Held where it was built until the map has loaded: the pelvis (and the belly, where asked)
    // fixed, the feet kinematic.
    void holdAtSpawn(bool belly) const;
    // The fists carry the damage tag; the limbs hang from their joint end, the hands and feet
    // from the piece above them; the head and trunk stand on their own blocks. The feet and the
    // pelvis take the ground with these resistances.
    void linkBlocks(float footGroundRes, float pelvisGroundRes) const;
    // The shoulder, elbow, hip and ankle hinges, each on the moving piece, in that order.
    void hingeLimbs(const RagdollBuilder& ragdoll, characters::bipedCreatureCont& cont, const LimbJoints& joints) const;
    // The controller's bodies and block parts.
    void wire(characters::bipedCreatureCont& cont) const;
    // Each fist grabs with a holding hinge of its own and strikes through the fighter's one
    // knock-back effector, made here under the root and returned for the other strikes.
    body::hitEffector* fitFists(eng::GameObject& root, characters::bipedCreatureCont* cont, float blowForce, float grabBreakForce) const;

    // A foot component on each foot, asleep until a ground contact wakes it.
    template <class Foot, class Cont>
    void fitFeet(Cont* cont, float walkSpeed) const {
        for (int i = 0; i < 2; ++i) {
            const Piece& p = i == 0 ? pied1 : pied2;
            auto* f = p.go->template AddComponent<Foot>();
            f->rc = cont;
            if constexpr (requires { f->rb = p.rb; }) f->rb = p.rb;
            f->speedWalk = walkSpeed;
            f->setEnabled(false);
            cont->foot[static_cast<size_t>(i)] = f;
        }
    }

    // A lost finger block and a lost forearm block each run their hand's handler.
    template <class Cont>
    void bindHandLosses(Cont* cont) const {
        const std::vector<int> fingers(std::begin(Cont::FingerBlocks), std::end(Cont::FingerBlocks));
        characters::bindBlockLoss(bras1.part, cont, fingers, [cont] { cont->Lostfinger1(); });
        characters::bindBlockLoss(bras2.part, cont, fingers, [cont] { cont->Lostfinger2(); });
        characters::bindBlockLoss(bras1.part, cont, blockRange(0, ForearmBlocks), [cont] { cont->Lostbras1(); });
        characters::bindBlockLoss(bras2.part, cont, blockRange(0, ForearmBlocks), [cont] { cont->Lostbras2(); });
    }

    // The forearm's blocks above the fingers.
    static constexpr int ForearmBlocks = 6;
};

}  // namespace content::creature
