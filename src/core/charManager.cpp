/*
 * Fills the menu slots with previews built from templates that load asynchronously. LoadRobot
 * places a preview at once when the template is held; otherwise it queues a request, and
 * completed() later runs place() for the slots waiting on that kind. loadedChar runs parallel to
 * gameObjAdresse, indexed by kind, while loadedIndex and loadingIndex list the kinds held and on
 * their way. After placing, unLoadRobot drops the templates whose kind no longer appears in
 * charactBot.
 */
#include "core/charManager.h"

#include <algorithm>

#include "core/KindAddresses.h"
#include "core/ROBOT_MENU_CLASS.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/ui/RectTransform.h"

namespace core {

eng::Ref<charManager> charManager::Instance;

charManager::charManager() : gameObjAdresse(KindAddresses::characterTemplates()) {}

void charManager::Awake() {
    eng::ClaimSingleInstance(Instance, this);
    loadedChar.assign(gameObjAdresse.size(), nullptr);
    // Grows only, so a longer list keeps its entries; -1 marks a slot as empty.
    if (charactBot.size() < SlotCount) charactBot.resize(SlotCount, -1);
    if (robot_menu.size() < SlotCount) robot_menu.resize(SlotCount);
}

void charManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the instance that stays.
    if (Instance.get() == this) Instance.reset();
    for (int k : loadedIndex) {
        loadedChar[static_cast<size_t>(k)].reset();
        eng::Assets::Release(gameObjAdresse[static_cast<size_t>(k)]);
    }
    loadedIndex.clear();
}

// Clamps to the nearer end: with 5 addresses, kind 7 becomes 4 and kind -2 becomes 0. The result
// is negative only when there are no addresses at all, which is what LoadRobot tests for.
int charManager::checkedKind(int kind) const {
    const int n = static_cast<int>(gameObjAdresse.size());
    if (n == 0) {
        eng::Log::Warn("charManager: no character addresses; kind ", kind, " ignored");
        return -1;
    }
    if (kind < 0 || kind >= n) {
        const int clamped = kind < 0 ? 0 : n - 1;
        eng::Log::Warn("charManager: character kind ", kind, " is outside 0..", n - 1, "; using ", clamped);
        return clamped;
    }
    return kind;
}

bool charManager::isLoading(int kind) const {
    return std::find(loadingIndex.begin(), loadingIndex.end(), kind) != loadingIndex.end();
}

bool charManager::isLoaded(int kind) const {
    return std::find(loadedIndex.begin(), loadedIndex.end(), kind) != loadedIndex.end();
}

void charManager::LoadRobot(int kind, eng::GameObject* parent, int slot) {
    if (slot < 0 || slot >= SlotCount) {
        eng::Log::Warn("charManager: slot ", slot, " does not exist");
        return;
    }
    if (!parent) {
        eng::Log::Warn("charManager: no parent object for slot ", slot);
        return;
    }
    const int k = checkedKind(kind);
    if (k < 0) return;
    if (loadedChar.size() < gameObjAdresse.size()) loadedChar.resize(gameObjAdresse.size());
    // The slot's newest choice replaces whatever it still waits for.
    std::erase_if(waitingChar, [slot](const CharLoadRequest& r) { return r.slot == slot; });

    // Must follow the erase above: if the slot shows 2, waits for 5 and is asked for 2 again, the
    // wait for 5 is dropped and the preview stays.
    if (charactBot[static_cast<size_t>(slot)] == k) return;
    // One load serves every slot that wants the kind, so a second request only joins the queue.
    if (isLoading(k)) {
        waitingChar.push_back({eng::Ref<eng::GameObject>(parent), k, slot});
        return;
    }
    if (isLoaded(k)) {
        place(k, parent, slot);
        unLoadRobot();
        return;
    }
    // Both lists are filled before Load is called, so completed() would find the request even if
    // it ran inside that call.
    loadingIndex.push_back(k);
    waitingChar.push_back({eng::Ref<eng::GameObject>(parent), k, slot});
    eng::Assets::Load<eng::TemplateAsset>(gameObjAdresse[static_cast<size_t>(k)], this,
                                          [this, k](const eng::AssetResult<eng::TemplateAsset>& r) { completed(k, r); });
}

// Needs a valid slot, a non-null parent and a kind within loadedChar. The old preview goes first,
// so a template that makes nothing leaves the slot empty at -1.
void charManager::place(int kind, eng::GameObject* parent, int slot) {
    const auto s = static_cast<size_t>(slot);
    if (charactBot[s] != -1) {
        eng::Destroy(charactBotGameObj[s].get());
        charactBotGameObj[s].reset();
        // Cleared here because a new preview without a menu component sets nothing, and the slot
        // would keep the old menu.
        robot_menu[s].reset();
        charactBot[s] = -1;
    }
    const auto& tmpl = loadedChar[static_cast<size_t>(kind)];
    eng::GameObject* copy = tmpl && tmpl->build
                                ? eng::Instantiate(tmpl->build, parent->transform().position(), 0.f, &parent->transform())
                                : nullptr;
    if (!copy) {
        eng::Log::Warn("charManager: the template of character kind ", kind, " made nothing");
        return;
    }
    charactBot[s] = kind;
    charactBotGameObj[s] = copy;
    if (ROBOT_MENU_CLASS* menu = copy->GetComponentInChildren<ROBOT_MENU_CLASS>(true)) {
        robot_menu[s] = menu;
        menu->initRobotMenu(slot);
    } else {
        eng::Log::Warn("charManager: the preview of character kind ", kind, " has no menu component");
    }
    const bool isUi = dynamic_cast<eng::ui::RectTransform*>(&copy->transform()) != nullptr;
    copy->transform().Translate(isUi ? offsetCharRT : offsetCharT);
}

void charManager::completed(int kind, const eng::AssetResult<eng::TemplateAsset>& result) {
    // Done before the result is examined, so a failed kind does not count as loading for ever and
    // can be requested again.
    std::erase(loadingIndex, kind);
    if (!result.succeeded()) {
        const auto dropped = std::erase_if(waitingChar, [kind](const CharLoadRequest& r) { return r.kind == kind; });
        eng::Log::Warn("charManager: could not load '", gameObjAdresse[static_cast<size_t>(kind)], "' (", result.error,
                       "); ", dropped, " waiting slot(s) left as they were");
        return;
    }
    // Stored before the loop below, since place() reads the template from here.
    loadedChar[static_cast<size_t>(kind)] = result.asset;
    loadedIndex.push_back(kind);
    // Served in request order; placing may not add requests, so the list is walked as it is.
    std::vector<CharLoadRequest> served;
    std::erase_if(waitingChar, [&](const CharLoadRequest& r) {
        if (r.kind != kind) return false;
        served.push_back(r);
        return true;
    });
    // A request whose parent no longer exists is skipped, and its slot keeps what it showed.
    for (const CharLoadRequest& r : served)
        if (eng::GameObject* parent = r.parent.get()) place(kind, parent, r.slot);
    // Also covers a load whose slots have all chosen something else meanwhile: no slot shows the
    // kind, so it is released straight away.
    unLoadRobot();
}

void charManager::unLoadRobot() {
    for (size_t i = 0; i < loadedIndex.size();) {
        const int k = loadedIndex[i];
        if (std::find(charactBot.begin(), charactBot.end(), k) != charactBot.end()) {
            ++i;
            continue;
        }
        // The next entry moves into position i, so i advances only past kept kinds. With
        // loadedIndex {1, 4, 2} and only kind 2 shown, 1 and 4 are both removed at i = 0.
        loadedIndex.erase(loadedIndex.begin() + static_cast<std::ptrdiff_t>(i));
        loadedChar[static_cast<size_t>(k)].reset();
        eng::Assets::Release(gameObjAdresse[static_cast<size_t>(k)]);
    }
}

}  // namespace core
