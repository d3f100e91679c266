#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace eng::render {

class SpriteRenderer;

// Plays sprite sequences on one renderer, picked by named bool parameters. Each state is a
// sequence of frames at a frame rate with the parameter values it needs; the first state, in the
// order they were added, whose conditions all hold is the one that plays (a state without
// conditions catches every case left). Entering a state shows its first frame at once; a looping
// state wraps, a one-shot state holds its last frame. Frames advance in scaled frame time.
class Animator : public Component {
public:
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct State {
        std::string name;
        std::vector<SpritePtr> frames;
        float frameRate = 8.f;
        bool loop = true;
        std::vector<Condition> when;
    };

    // The renderer it drives (its own object's when unset at Awake).
    Ref<SpriteRenderer> renderer;

    // Declares a parameter with its first value (a parameter read before it is declared is false).
    void addParameter(const std::string& name, bool value = false);
    void addState(State state);
    // Sets a parameter, declaring it when it is new, and enters the state it now picks.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // The playing state's name (empty when no state holds) and frame index.
    const std::string& currentState() const;
    int currentFrame() const { return frame_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;
        bool value = false;
    };
    int pick() const;
    void enter(int state);
    void show() const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    int current_ = -1;
    int frame_ = 0;
    float clock_ = 0.f;
};

}  // namespace eng::render
