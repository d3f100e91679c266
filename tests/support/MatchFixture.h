#pragma once
// A match manager on a fresh engine, with the run's objects (set-up, save, victory counters),
// the UI toolkit and stub fighters whose templates are registered by address. Tests configure
// the set-up, then call start() to run the manager's start and let the templates arrive.
#include <memory>
#include <string>
#include <vector>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/MatchPadLayout.h"
#include "core/PersistentObjects.h"
#include "core/PlayerController.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/SaveManager.h"
#include "core/cam.h"
#include "core/victoryCount.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInstall.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"

namespace testing_support {

// The appearance object of a stub fighter: remembers what the match manager asked of it.
class StubLife : public core::ROBOTLIFE_CLASS {
public:
    core::PlayerController* control = nullptr;
    int colour = -1;
    int initSlot = -1, initStep = -1;
    std::vector<eng::RigidBody2D*> getAllRb() override { return {}; }
    core::PlayerController* getControl() override { return control; }
    void setControl(core::PlayerController* c) override { control = c; }
    void initColor(int slot, int step) override {
        initSlot = slot;
        initStep = step;
    }
    void setRobotColor(int index) override { colour = index; }
    const core::ROBOT_COLOR* getRobotColor() override { return nullptr; }
};

// A stub fighter that follows the death protocol: it joins robotInMatch when it starts, and its
// death routine leaves the list, reports the death and, 0.1 s later, leaves the camera.
class MatchStubFighter : public StubFighter {
public:
    std::string kind;
    void Start() override {
        if (auto* gm = core::GameManager::Instance.get()) gm->robotInMatch.emplace_back(this);
    }
    void addCam() override {
        if (auto* c = core::cam::Instance.get()) c->addFighter(this);
    }
    void die() {
        if (!alive) return;
        alive = false;
        if (core::GameManager::matchOver(engine())) return;
        Invoke("leaveCamera", 0.1f, [this] {
            if (auto* c = core::cam::Instance.get()) c->leaveCam(this);
        });
        if (auto* gm = core::GameManager::Instance.get()) {
            std::erase_if(gm->robotInMatch, [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
            gm->robotRemoved();
        }
    }
};

inline eng::GameObject* buildStubFighter(const std::string& kind) {
    eng::GameObject* root = eng::GameObject::Create("stub " + kind);
    root->AddComponent<MatchStubFighter>()->kind = kind;
    root->AddComponent<StubLife>();
    return root;
}

}  // namespace testing_support

class MatchTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        CoreTest::SetUp();
        startScene();
        registerStubs(3);
    }

    // The match scene on a fresh engine (SetUp's, or the one a test made with restart()): the
    // UI, the persistent objects and a first frame.
    void startScene() {
        eng::ui::install(*engine);
        core::createPersistentObjects();
        engine->runFrames(1, kFrame);
    }
    // The three stub fighters and the first `maps` (1 to 3) stub maps.
    void registerStubs(int maps) {
        registerFighter("stub/a");
        registerFighter("stub/b");
        registerFighter("stub/plain");
        static constexpr const char* kMaps[] = {"maps/one", "maps/two", "maps/three"};
        for (int m = 0; m < maps && m < 3; ++m) registerMap(kMaps[m]);
    }

    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }
    core::SaveManager& save() { return *core::SaveManager::Instance; }
    core::victoryCount& wins() { return *core::victoryCount::instance; }

    void registerFighter(const std::string& address) {
        eng::Assets::registerAsset<eng::TemplateAsset>(address, [address] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = address;
            t->build = [address] { return testing_support::buildStubFighter(address); };
            return t;
        });
    }
    void registerMap(const std::string& address) {
        eng::Assets::registerAsset<eng::TemplateAsset>(address, [address] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = address;
            t->build = [address] { return eng::GameObject::Create(address); };
            return t;
        });
    }

    // Slots 0 .. humans-1 human, the next `computers` computer fighters; every slot wants type k.
    void setUp(int humans, int computers, int type = 1) {
        for (int i = 0; i < 4; ++i) {
            auto& m = *state().mechas[i];
            m.mechaCont = i < humans ? core::MechaControl::player
                                     : (i < humans + computers ? core::MechaControl::cpu : core::MechaControl::none);
            m.typeMecha = type;
        }
        state().numPlayer = humans;
        state().numBot = computers;
    }

    // A match manager with its scene objects, not yet started (its Start runs at the next frame).
    core::GameManager& makeManager() {
        cameraObject = eng::GameObject::Create("camera");
        camera = cameraObject->AddComponent<core::cam>();
        camera->setEnabled(false);
        eng::GameObject* go = eng::GameObject::Create("GameManager");
        auto* gm = go->AddComponent<core::GameManager>();
        gm->robotAdress = {"stub/a", "stub/b"};
        gm->testFighterAdress = "stub/plain";
        gm->map = {"maps/one", "maps/two", "maps/three"};
        gm->colorBot.resize(6);
        gm->colTeam = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}};
        for (int i = 0; i < 4; ++i) {
            auto* label = eng::GameObject::Create("victory" + std::to_string(i))->AddComponent<eng::render::TextMesh>();
            gm->victAff[i] = label;
            auto* pc = eng::GameObject::Create("input" + std::to_string(i))->AddComponent<core::PlayerController>();
            pc->num = i;
            gm->contBot[i] = pc;
        }
        gm->padLayout = eng::GameObject::Create("pads")->AddComponent<core::MatchPadLayout>();
        eng::GameObject* canvas = eng::GameObject::Create("canvas", true);
        gm->replayBtn = eng::GameObject::Create("replay", &canvas->transform(), true);
        gm->replayBtn->SetActive(false);
        gm->rateBtn = eng::GameObject::Create("rate", &canvas->transform(), true);
        gm->rateBtn->SetActive(false);
        gm->blackScreen = eng::GameObject::Create("black", &canvas->transform(), true);
        gm->pauseGameplay = eng::GameObject::Create("pause", &canvas->transform(), true);
        gm->pauseMenu = eng::GameObject::Create("pauseMenu", &canvas->transform(), true);
        gm->pauseMenu->SetActive(false);
        gm->home = eng::GameObject::Create("home", &canvas->transform(), true);
        gm->home->SetActive(false);
        manager = gm;
        return *gm;
    }

    // Runs the manager's start and the frames the templates take to arrive.
    core::GameManager& start() {
        core::GameManager& gm = manager ? *manager : makeManager();
        engine->runFrames(4, kFrame);
        return gm;
    }

    std::vector<testing_support::MatchStubFighter*> fighters() {
        std::vector<testing_support::MatchStubFighter*> out;
        for (auto& r : manager->robotInMatch)
            if (auto* f = dynamic_cast<testing_support::MatchStubFighter*>(r.get())) out.push_back(f);
        return out;
    }

    core::GameManager* manager = nullptr;
    eng::GameObject* cameraObject = nullptr;
    core::cam* camera = nullptr;
};
