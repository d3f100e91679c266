#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/MECHA_DATA_CLASS.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class AudioClip;
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace characters {

// The controller protocol every creature of the cast follows, built once: the slot record and
// the deferred resize, the start (hinge windows stored, first state script, the creature's timed
// steps, joining the match, scaling a computer fighter by difficulty), the release once the map
// has loaded, the direction memo and the ground countdown, the gated punch with its strike,
// pull-back and re-arm, the finger colours that show punch readiness, and the death in one of two
// forms (its camera leave and pilot fling): the head form of the kaiju, the ape and the snake, and
// the vital-part form of the fighters that die when their last vital part is gone.
// A creature sets its constants in `protocol` and overrides the steps it does differently.
class creatureCont : public core::ROBOTCONT_CLASS {
public:
    // Arm steering and the walking factor of a computer fighter at one difficulty.
    struct DifficultyLevel {
        float minSpeedArm;
        float maxSpeedArm;
        float factor;
    };
    // How the fighter dies (see lostHead and vitalPartDeath).
    enum class DeathForm { head, vitalPart };
    // The body whose velocity the strike adds to the arm each step.
    enum class StrikeCarrier { belly, chest };
    // The protocol's constants; the defaults are the kaiju's.
    struct Protocol {
        float setUpDelay = 0.06f;
        float releaseDelay = 1.8f;
        float releasePoll = 0.2f;
        // The punch time (its active phase) and the re-arm time; a negative re-arm time takes
        // the match's punch cooldown.
        float strikeTime = 0.15f;
        float rearmTime = -1.f;
        DeathForm death = DeathForm::head;
        StrikeCarrier strikeCarrier = StrikeCarrier::belly;
        // The strike: the hand and shoulder fly at this speed along the hand's down axis.
        float strikeSpeed = 15.f;
        float pullBackTime = 0.1f;
        // One death step runs after each of these delays: the camera leave, then the pilot.
        float leaveCameraDelay = 0.1f;
        float flingPilotDelay = 0.2f;
        // The limp windows are stored again this long after the death.
        float limpAgainDelay = 0.5f;
        std::array<DifficultyLevel, 3> difficulty{{{3.f, 30.f, 0.5f}, {5.f, 40.f, 0.75f}, {6.f, 50.f, 0.9f}}};
        // Only the factor follows the difficulty (settings 0, 1, 2); the arm limits stay as built.
        void speedFactors(std::array<float, 3> factors);
    };
    // Finger colours: grey from the end of the pull-back, white once re-armed.
    static constexpr eng::Color32 FingerWaiting{130, 130, 130, 255};
    static constexpr eng::Color32 FingerReady{255, 255, 255, 255};
    // The strike adds the body's own velocity along the arm when the body moves with the blow
    // (within this angle of it); the pull-back closes this share of the gap each step.
    static constexpr float StrikeFollowAngle = 110.f;
    static constexpr float PullBackShare = 0.2f;

    Protocol protocol;

    // ---- State ---------------------------------------------------------------------------------
    core::MechaRef data;
    bool human = false;
    float coeff = 0.f;
    eng::Ref<eng::GameObject> joystick;
    eng::Vec2 dirPlayer{};
    eng::Vec2 dirMemo{};
    // Physics steps left in which the fighter counts as grounded (lowered by 1 each step).
    int timeGround = 0;
    // Alive.
    bool head = true;
    // Set once the map has loaded; the punch needs it.
    bool readyToFight = false;
    bool canPunch = false;
    bool punching = false;
    bool unPunching = false;
    float MIN_SPEED_ARM = 4.f;
    float MAX_SPEED_ARM = 40.f;
    // The state scripts (0 walking, ...), of which exactly one is enabled, and its index.
    std::vector<eng::Ref<eng::Component>> stateScript;
    int StateRobot = 0;

    // ---- Strike arm (template) ----------------------------------------------------------------
    eng::Ref<eng::RigidBody2D> bras1, epaule1, ventre, corps;
    eng::Ref<eng::HingeJoint2D> hjBras1;
    eng::Vec2 dirPunch{};
    eng::Vec2 posArmRelativeToBody{};
    eng::Vec2 posHandRelativeToBody{};
    std::array<eng::Ref<body::grabAbility>, 2> grab{};

    // ---- Death (template) ---------------------------------------------------------------------
    // Played once at death on the sound manager's effects source (or loaded from the address).
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    std::string explodeSFXAddress;
    // The pilot figure flung out of the cabin at death.
    eng::TemplateRegistry::Builder Pilot;

    // ---- Contract -------------------------------------------------------------------------------
    void initClass(core::MechaRef record) override;
    core::MechaRef getClass() override { return data; }
    void setJoystick(eng::GameObject* pad) override;
    void setDirection(eng::Vec2 v) override { dirPlayer = v; }
    eng::Vec2 getDirection() override { return dirPlayer; }
    eng::Vec2 getDirPower() override { return dirMemo; }
    void punch() override;
    bool isPunchActivable() override { return canPunch; }
    void addCam() override;
    float getCoeff() override { return coeff; }
    void setCoeff(float c) override { coeff = c; }
    void setHuman(bool h) override { human = h; }
    bool getHuman() override { return human; }
    body::grabAbility* getGrab(int hand) override;
    bool isPunching() override { return punching; }
    bool isAlive() override { return head; }
    // Kills the fighter from outside (it has left the map): its own death form, once (the
    // vital-part form's death, or the head form's lostHead).
    void destroyBot() override;

    // ---- Protocol steps ---------------------------------------------------------------------------
    // Disables every state script and enables stateScript[i].
    void setState(int i);
    // Scales every body of the fighter by the record's size.
    virtual void setSize();
    // Releases the fighter once the map has loaded; polls until then.
    void startWhenMapLoaded();
    void endStrike();
    void endPullBack();
    void rearmPunch();
    // The death, head form. Only the first call acts; after the match has ended the fighter still
    // switches off but leaves the match's lists alone.
    void lostHead();
    // The death, vital-part form. Nothing when already dead or the match has ended; otherwise the
    // fighter switches off, leaves the match and the match recounts.
    void vitalPartDeath();
    void leaveCamera();
    void flingPilot();

    void Start() override;

protected:
    // The physics step's share of the protocol: the strike and pull-back drive of the arm, and
    // the direction memo. Creatures call it from their own step.
    void protocolStep();

    // ---- Hooks -------------------------------------------------------------------------------------
    // Copies every hinge's limits into its stored record (at start).
    virtual void recordHingeLimits() {}
    // The creature's own start steps: its timed steps, pauses of its state scripts (at start,
    // once the first state script is set).
    virtual void scheduleCreatureSteps() {}
    // Scales the creature's walking values for a computer fighter.
    virtual void scaleForDifficulty(float /*factor*/) {}
    // Records the full values the losses are counted from (after the difficulty).
    virtual void recordFullValues() {}
    // Frees the bodies held at spawn once the map has loaded.
    virtual void releaseBodies() {}
    // Seconds until the punch is re-armed.
    virtual float punchCooldown() const;
    // The blow itself, after onPunch fired; the default strikes with arm 1.
    virtual void startStrike();
    virtual void finishStrike();
    virtual void finishPullBack();
    // Shows punch readiness on hand 1's fingers (through the hand's grab).
    virtual void setFingerColor(eng::Color32 colour);
    // The death's own steps: scripts off, effects stopped (before the match is told).
    virtual void onDeath();
    // Of the vital-part form: what the fighter does before the death's guards (even when the
    // match has ended), and what it hides once it is dead (before the match is told).
    virtual void beforeVitalDeath() {}
    virtual void hideOnVitalDeath() {}
    // The body the strike's arm moves with.
    eng::RigidBody2D* strikeCarrierBody() const;
    // Loosens the body once dead (stores the limp windows and applies them).
    virtual void goLimp() {}
    // Turns a side-view eye the way the creature faces: drawn facing right at `atRight` in its
    // piece, mirrored across the piece's up axis (picture and place) when facing left.
    static void faceEye(eng::render::SpriteRenderer& eye, eng::Vec2 atRight, bool right);
    // Where the pilot is flung from, and its tint.
    virtual eng::RigidBody2D* pilotSeat() { return corps.get(); }
    virtual eng::Color pilotColor();

private:
    void playExplosion();
};

}  // namespace characters
