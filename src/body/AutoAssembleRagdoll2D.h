#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "body/BodyPartKey.h"
#include "body/BodyPartSettings.h"
#include "body/BodyPartType.h"
#include "body/DEF_SETTING.h"
#include "body/MovementAssist.h"
#include "body/PUNCH_DATA.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Geometry.h"

namespace eng {
class GameObject;
class HingeJoint2D;
class Joint2D;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace eng::render {
class LineRenderer;
}

namespace core {
struct soundReceip;
}  // namespace core

namespace body {

class abstractLife;
class hitEffector;
class partRobot;
class robotCont;
class RagdollPartInfo;
struct BITE_DATA;
struct EQUIL_DATA;
struct HAND_MOVE_DATA;
struct SPEED_DATA;
struct WALK_DATA;

// Turns a template of tagged sprite pieces into a jointed ragdoll: every body piece (an active
// piece on the fighter layer with a sprite) gets a rigid body, a record and a joint to its parent
// piece at the point where their sprites meet, and a block part sized from its sprite. The
// pieces then hang loose under the final parent; the controller gets the bodies of head, trunk
// and limbs, the appearance object the sprites by region, and the limbs their behaviours
// (feet, bite, hand aiming, grab, punch, balance, walk, movement assists, tail push).
class AutoAssembleRagdoll2D : public eng::Component {
public:
    // The layer of body pieces.
    static constexpr int BodyLayer = 6;
    // Block-grid cells per world unit of sprite, and mass per square unit of sprite.
    static constexpr float BlocksPerUnit = 3.f;
    static constexpr float MassPerArea = 8.8f;
    // The grab hinge of a hand breaks at this force.
    static constexpr float GrabJointBreakForce = 2000.f;
    // An anchor this far from the piece's centre line mirrors with the facing.
    static constexpr float MirrorAnchorMin = 0.05f;

    bool buildOnStart = true;
    int waitFrames = 1;
    float defaultMass = 1.f;
    float defaultAngularDrag = 1.f;
    bool freezeRotationAtStart = false;
    int visualLayer = 0;
    int dirVisualLayer = 1;
    bool useLimits = true;
    float defaultMinAngle = -45.f;
    float defaultMaxAngle = 45.f;
    eng::Ref<robotCont> cont;
    eng::Ref<abstractLife> life;
    std::shared_ptr<const SPEED_DATA> speedData;
    std::shared_ptr<const WALK_DATA> walkData;
    std::shared_ptr<const WALK_DATA> walkData2;
    std::shared_ptr<const EQUIL_DATA> equilData;
    std::shared_ptr<const HAND_MOVE_DATA> handMoveData;
    std::shared_ptr<const PUNCH_DATA> punchData;
    std::shared_ptr<const BITE_DATA> biteData;
    std::vector<MovementAssist> movementAssists;
    int deathCorps = 1;
    int deathVentre = 1;
    int deathBassin = 1;
    std::vector<PunchHand> partPunch{PunchHand::hand1};
    // Layers a hand may grab.
    uint32_t grabMask = 0;
    // The fighter's knock-back effector, made from pushEffPrefab during assembly.
    eng::Ref<hitEffector> pushEff;
    // Kept with the template; the assembly does not use it.
    eng::Ref<eng::render::LineRenderer> lineGrab;
    // Template names: the pilot figure, the knock-back effector and the grab line.
    std::string pilot;
    std::string pushEffPrefab;
    std::string linePrefab;
    float forceToPush = 200.f;
    float invincibleRot = 10000.f;
    float invincibleSpeed = 10000.f;
    bool hasFullPush = false;
    float strenghtFullPush = 0.f;
    float refUpAngle = 0.f;
    float pushForce = 5000.f;
    float handOffset = 0.f;
    std::vector<BodyPartSettings> partSettings = builtInPartSettings();
    bool addPartRobotScript = true;
    // Component type names added to every body piece.
    std::vector<std::string> scriptsToAddToAllParts;
    bool removeParentingAfterBuild = true;
    eng::Ref<eng::GameObject> finalParent;
    std::shared_ptr<const core::soundReceip> explodeSound;
    std::shared_ptr<const core::soundReceip> contactSound;
    std::shared_ptr<const core::soundReceip> punchSound;

    // One record per kind with the built-in hinge limits.
    static std::vector<BodyPartSettings> builtInPartSettings();
    // Copies the resistances into the part (the asset's defaults when there is none).
    static void assignDefenceVal(partRobot& part, const DEF_SETTING* defence);

    // Assembles the template. Bodies, records, joints and behaviours already made by an earlier
    // call are reused, so a second call adds nothing twice.
    void Build();
    bool built() const { return built_; }

    const std::vector<eng::Ref<RagdollPartInfo>>& AllPartsList() const { return allParts_; }
    const std::map<BodyPartType, std::vector<eng::Ref<RagdollPartInfo>>>& AllPartsDict() const { return partsByType_; }
    const std::unordered_map<BodyPartKey, eng::Ref<RagdollPartInfo>, BodyPartKeyHash>& PartByKey() const {
        return partByKey_;
    }
    // The i-th piece of a kind's sorted list, or null.
    RagdollPartInfo* part(BodyPartType type, int i = 0) const;
    int partCount(BodyPartType type) const;
    // The first settings record of a kind, or null.
    const BodyPartSettings* settingsFor(BodyPartType type) const;

    // The world point where two pieces' sprites meet: the centre of their overlap when they
    // overlap (touching counts), else the midpoint of each box's point closest to the other's
    // centre.
    static eng::Vec2 meetingPoint(const eng::render::Bounds& a, const eng::render::Bounds& b);

    void Start() override;

private:
    struct Piece {
        eng::Ref<eng::GameObject> object;
        eng::Ref<eng::GameObject> parent;
        bool body = false;
    };

    eng::Routine buildAfterFrames(int frames);
    void collect(eng::Transform& node);
    void registerPiece(eng::GameObject& go);
    void joinToParent(eng::GameObject& piece, eng::GameObject& parent);
    void setUpPiece(RagdollPartInfo& info);
    void fineTuneJoint(RagdollPartInfo& info, partRobot& part, const BodyPartSettings& s);
    void linkParentParts();
    void setUpDecoration(eng::GameObject& go);
    void linkFighter();
    void registerWithFighter(RagdollPartInfo& info, partRobot& part);
    void finishFighter();
    void wireLegsAndFeet();
    void wireJaws();
    void wireArms();
    void wireBalanceAndWalk();
    void wireAssists();
    void addFootDrive(RagdollPartInfo& piece);
    void addRam(RagdollPartInfo& piece, const std::string& key);
    eng::RigidBody2D* bodyOf(BodyPartType type, int i) const;
    eng::HingeJoint2D* hingeOf(BodyPartType type, int i) const;
    partRobot* blockPartOf(BodyPartType type, int i) const;
    eng::GameObject& holder();

    // A component of type T on `go` made once per key: a later build finds it again.
    template <class T>
    T* attachOnce(eng::GameObject& go, const std::string& key, bool* made = nullptr);
    eng::Component* attachOnceByName(eng::GameObject& go, const std::string& typeName, const std::string& key);
    eng::GameObject* instanceOnce(const std::string& templateName, const std::string& key, eng::Transform* parent,
                                  eng::Vec2 at);

    std::vector<Piece> pieces_;
    std::vector<eng::Ref<RagdollPartInfo>> allParts_;
    std::map<BodyPartType, std::vector<eng::Ref<RagdollPartInfo>>> partsByType_;
    std::unordered_map<BodyPartKey, eng::Ref<RagdollPartInfo>, BodyPartKeyHash> partByKey_;
    // What earlier builds attached or made, by object and key.
    std::map<std::pair<uint64_t, std::string>, eng::Ref<eng::Component>> attached_;
    std::map<std::string, eng::Ref<eng::GameObject>> instanced_;
    bool built_ = false;
};

}  // namespace body
