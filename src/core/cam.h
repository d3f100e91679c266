#pragma once
#include <vector>

#include "core/ContractTypes.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class Camera;
}

namespace core {

class GAME_STATE;

// The match camera: follows a weighted centre of the fighters' pelvis bodies and zooms on the
// spread of the human fighters, with fixed zooms when one fighter is listed or one human plays.
// It idles until the match manager enables it at the end of spawning (every fighter has
// registered by then) and its start-up has run.
class cam : public eng::Component {
public:
    static eng::Ref<cam> Instance;

    // Orthographic sizes of the fixed zooms and the smoothing of the computer fighter's position.
    static constexpr float SingleFighterSize = 6.232357f;
    static constexpr float OneHumanSize = 10.62f;
    static constexpr float CamType1DistanceDivisor = 2000.f;
    static constexpr float ComputerWeight = 0.1f;
    static constexpr float ZoomFollow = 0.5f;
    static constexpr float CpuSmoothTime = 0.4f;
    static constexpr float StartDelay = 0.02f;

    eng::Ref<GAME_STATE> gameState;
    // Follow gain: the camera's velocity is its distance to the centre times this.
    int speed = 4;
    eng::Ref<eng::render::Camera> camera1;
    std::vector<eng::Ref<ROBOTCONT_CLASS>> rcCam;
    // The fallen fighter's object (set by defeatBot; the law does not read it).
    eng::Ref<eng::GameObject> stickLoser;
    float xpos = 0.f, ypos = 0.f;
    float tailleCamera = 11.69f;
    float SmouthCamera = 0.f;
    float TwoPlayerFocusValue = 0.f;
    bool endGame = false;
    float minZoom = 40.f, maxZoom = 10.f;
    float zoomRatioX = 200.f, zoomRatioY = 200.f;
    bool xZoom = true;
    float camTargetSize = 0.f;
    float camZoom = 0.f;
    // Margins added to the framed box's width and height.
    float contourX = 16.f, contourY = 10.f;
    int modeCam = 0;
    bool onlyBot = false;
    int numHuman = 0;
    eng::Vec2 centerCPU{};
    eng::Vec2 centerCPU_Average{};
    bool initialise = false;
    eng::Vec2 smoothVelocity{};
    // The orthographic size the law chose last (also written to camera1 when there is one).
    float orthographicSize = 11.69f;
    // Screen size used for the zoom when there is no camera with a screen (pixels).
    eng::Vec2 fallbackScreen{1920.f, 1080.f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    eng::Vec2 GetCenterPoint();
    void updateZoomTarget();
    // Recounts the human fighters after a death step edited the list.
    void updateCam();
    void initCam();
    void init();
    void defeatBot(eng::Transform* loser);

    // The death step's edit of the list: with exactly two listed it removes the other fighter
    // (the camera stays on the fallen one), otherwise the dying fighter; then updateCam.
    void leaveCam(ROBOTCONT_CLASS* dying);
    // Appends a fighter (addCam of the controllers).
    void addFighter(ROBOTCONT_CLASS* fighter);

    // The point the camera follows for a fighter: its pelvis body, else its own object.
    static eng::Vec2 pelvisPosition(ROBOTCONT_CLASS& fighter);
    eng::Vec2 position() const;

private:
    // The live fighters framed, in a buffer reused by every call.
    const std::vector<ROBOTCONT_CLASS*>& listed() const;
    float screenHeightOverWidth() const;
    void applySize(float size);

    mutable std::vector<ROBOTCONT_CLASS*> listed_;
};

}  // namespace core
