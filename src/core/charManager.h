#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

class ROBOT_MENU_CLASS;

// A slot waiting for a character template that is loading.
struct CharLoadRequest {
    eng::Ref<eng::GameObject> parent;
    int kind = 0;
    int slot = 0;
};

// Puts a character preview into each of the menu's four player slots, loading the character
// templates (CharacterKind) by address on demand and releasing those no slot shows. A kind
// outside the list is clamped to it on entry. A failed load is logged and forgotten, so a later
// request tries again; a slot's newer choice always wins over its older request still loading.
class charManager : public eng::Component {
public:
    static eng::Ref<charManager> Instance;
    static constexpr int SlotCount = 4;

    std::vector<std::string> gameObjAdresse;
    std::vector<std::shared_ptr<eng::TemplateAsset>> loadedChar;
    std::vector<int> loadedIndex;
    std::vector<int> loadingIndex;
    std::vector<CharLoadRequest> waitingChar;
    // The kind shown in each slot, -1 for none.
    std::vector<int> charactBot = std::vector<int>(SlotCount, -1);
    std::array<eng::Ref<eng::GameObject>, SlotCount> charactBotGameObj{};
    std::vector<eng::Ref<ROBOT_MENU_CLASS>> robot_menu = std::vector<eng::Ref<ROBOT_MENU_CLASS>>(SlotCount);
    // Offsets of a new preview: a user-interface element, and any other object.
    eng::Vec2 offsetCharRT{0.f, 30.f};
    eng::Vec2 offsetCharT{0.f, 3.f};

    charManager();
    void Awake() override;
    void OnDestroy() override;

    // Shows the kind in the slot, now or once its template has loaded.
    void LoadRobot(int kind, eng::GameObject* parent, int slot);
    // Releases every template that no slot shows.
    void unLoadRobot();
    void setName(int) {}

    bool isLoading(int kind) const;
    bool isLoaded(int kind) const;

private:
    int checkedKind(int kind) const;
    void place(int kind, eng::GameObject* parent, int slot);
    void completed(int kind, const eng::AssetResult<eng::TemplateAsset>& result);
};

}  // namespace core
