#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
}

namespace menus {

// The match's opening banner: when the match scene starts the ready label springs into the
// middle; at `fightappear` the fight label springs up over it and the ready label goes 0.2 s
// later; at `Fightremove` the fight label shrinks away and is gone 0.5 s later. Scaled time
// throughout (a pause holds it). The banner does not hold the fighters back.
class readyGo : public eng::Component {
public:
    static constexpr float ReadyTime = 0.5f;
    static constexpr float FightGrowTime = 0.7f;
    static constexpr float FightShrinkTime = 0.3f;
    static constexpr float HideReadyAfter = 0.2f;
    static constexpr float HideFightAfter = 0.5f;
    static constexpr float FightScale = 2.f;

    // The labels' rectangles (scene data); the fight label starts hidden.
    eng::Ref<eng::GameObject> ready;
    eng::Ref<eng::GameObject> fight;
    // Seconds after the start at which the fight label goes away and appears.
    float Fightremove = 2.f;
    float fightappear = 1.f;

    void Start() override;

    void showFight();
    void hideReady();
    void shrinkFight();
    void hideFight();
};

}  // namespace menus
