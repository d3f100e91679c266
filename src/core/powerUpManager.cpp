/*
 * Chooses item kinds from the enabled list and places them, loading each kind's template on first
 * use. Start schedules loadEnabledItems before startRoundItems, because the picks need
 * powerInGame_Number filled. startRoundItems may arm one start spawner and then arms the first
 * timed drop; after that each timed drop arms the next. All these spawns go through
 * instantiateItem, which builds at once, queues the position behind a running load, or starts the
 * load that completed finishes.
 */
#include "core/powerUpManager.h"

#include <algorithm>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/KindAddresses.h"
#include "core/PowerUpFile.h"
#include "core/ServicesSettings.h"
#include "core/mapSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"

namespace core {

eng::Ref<powerUpManager> powerUpManager::instance;

namespace {
std::string str(std::string_view v) { return std::string(v); }
}  // namespace

powerUpManager::powerUpManager() : powerup(KindAddresses::itemTemplates()) {}

void powerUpManager::Awake() {
    // Items made from here on count in this spawner.
    instance = this;
    powerUp.resize(powerup.size());
}

void powerUpManager::Start() {
    powerInGame_Waiting.clear();
    weaponsHandedOver = 0;
    // Publishes the zero, so that a run report has the field even if no weapon is ever handed
    // over.
    publishPickups();
    Invoke(str(ServicesSettings::CallLoadEnabledItems), LoadItemsDelay, [this] { loadEnabledItems(); });
    Invoke(str(ServicesSettings::CallStartRoundItems), StartItemsDelay, [this] { startRoundItems(); });
    instance = this;
}

void powerUpManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
    // One release for each successful load: a kind enters this list once, since instantiateItem
    // starts no load for a kind that is loading or loaded.
    for (int k : powerInGame_Loaded) eng::Assets::Release(powerup[static_cast<size_t>(k)]);
    powerInGame_Loaded.clear();
}

void powerUpManager::weaponHandedOver() {
    ++weaponsHandedOver;
    publishPickups();
}

void powerUpManager::publishPickups() {
    if (auto* report = engine().service<eng::RunReport>())
        report->set(std::string(ServicesSettings::ReportPickups), static_cast<long long>(weaponsHandedOver));
}

// ---- Settings -------------------------------------------------------------------------------

bool powerUpManager::savePowerUps() {
    // Set before the write, so the new flags hold for this run even if the write fails; the return
    // value speaks only for the file.
    PowerUpFile::enabledPowerUps() = listOfPower;
    return PowerUpFile::write(PowerUpData{listOfPower});
}

void powerUpManager::loadEnabledItems() {
    std::vector<bool>& enabled = PowerUpFile::enabledPowerUps();
    // The file is read only while the run has no flags. As enabled is a reference, what is read
    // stays for later matches, which then skip the file.
    if (enabled.empty()) {
        auto data = PowerUpFile::read();
        enabled = data ? data->values : PowerUpFile::freshInstallValues(kindCount());
    }
    listOfPower = enabled;
    // A short list counts as false for the missing kinds; a longer one is kept whole.
    if (static_cast<int>(listOfPower.size()) < kindCount()) listOfPower.resize(static_cast<size_t>(kindCount()), false);
    // Holds the kind numbers of the set flags: true, false, true gives 0 and 2. Picks are
    // positions in this list, not kinds.
    powerInGame_Number.clear();
    for (int k = 0; k < kindCount(); ++k)
        if (listOfPower[static_cast<size_t>(k)]) powerInGame_Number.push_back(k);
}

// ---- Start of the match -----------------------------------------------------------------------

int powerUpManager::gamesPlayed() const {
    const GameManager* gm = GameManager::Instance.get();
    return gm ? gm->numTotalGame : 0;
}

// A forced kind is used up by the first pick that sees it, even when that kind is not enabled, in
// which case position 0 stands in. With the list 2, 5, 9 a forced 5 gives position 1 and a forced
// 7 gives position 0.
int powerUpManager::pickNextItemIndex() {
    if (powerInGame_Number.empty()) return -1;
    GAME_STATE* gs = GAME_STATE::instance.get();
    const int forced = gs ? gs->WEAPON_NEXT_ROUND : -1;
    if (forced < 0) return eng::Random::Range(0, static_cast<int>(powerInGame_Number.size()));
    gs->WEAPON_NEXT_ROUND = -1;
    auto it = std::find(powerInGame_Number.begin(), powerInGame_Number.end(), forced);
    return it == powerInGame_Number.end() ? 0 : static_cast<int>(it - powerInGame_Number.begin());
}

// The list must not be empty: the -1 that pickNextItemIndex returns then would turn into a huge
// index. Each spawner checks this before it calls.
int powerUpManager::pick() { return powerInGame_Number[static_cast<size_t>(pickNextItemIndex())]; }

void powerUpManager::make(int kind, eng::Vec2 at) { instantiateItem(kind, at.x, at.y); }

void powerUpManager::armStartSpawner(std::string_view callName, void (powerUpManager::*step)()) {
    Invoke(str(callName), StartSpawnDelay, [this, step] { (this->*step)(); });
}

void powerUpManager::startRoundItems() {
    GAME_STATE* gs = GAME_STATE::instance.get();
    const int n = gs ? gs->numPlayer + gs->numBot : 0;
    // Without a set-up n is 0, so gs is not null inside this branch.
    if (n >= 2 && n <= 4) {
        const int outcomes = std::max(chanceWeapon, 1);
        int r = eng::Random::Range(0, outcomes);
        // A forced kind of 1 or more must not meet the draw that gives no items, so r is moved to
        // the last high draw, 10 of 0 to 11.
        if (gs->WEAPON_NEXT_ROUND >= 1) r = outcomes - 2;
        if (r != outcomes - 1) {
            // With 12 outcomes h is 5: draws 0 to 4 are low, 5 to 10 are high, and 11 has already
            // been ruled out as the draw without start items.
            const int h = (outcomes - 1) / 2;
            const bool low = r < h;
            if (n == 4) {
                if (low) armStartSpawner(ServicesSettings::CallSpawnSameItems4, &powerUpManager::spawnSameItems4);
                else armStartSpawner(ServicesSettings::CallSpawnItems4, &powerUpManager::spawnItems4);
            } else if (n == 3) {
                if (low) armStartSpawner(ServicesSettings::CallSpawnSameItems3, &powerUpManager::spawnSameItems3);
                else armStartSpawner(ServicesSettings::CallSpawnItems3, &powerUpManager::spawnItems3);
            } else {
                // Two fighters: a pair of different picks one time in seven of the low draws,
                // else (and on every high draw) the starter set.
                if (low && eng::Random::Range(0, 7) == 0)
                    armStartSpawner(ServicesSettings::CallSpawnItems2, &powerUpManager::spawnItems2);
                else
                    armStartSpawner(ServicesSettings::CallSpawnStarterItems, &powerUpManager::spawnStarterItems);
            }
        }
    }
    // Armed whatever the draw gave, so a match without start items still gets its timed drops.
    armTimedDrop(eng::Random::Range(FirstDropMin, FirstDropMax));
}

void powerUpManager::spawnSameItems4() {
    if (powerInGame_Number.empty()) return;
    // Picked once outside the loop, so all the points get the same kind.
    const int k = pick();
    for (eng::Vec2 at : {spawnPoint1, spawnPoint2, spawnPoint4, spawnPoint5}) make(k, at);
}

void powerUpManager::spawnItems4() {
    if (powerInGame_Number.empty()) return;
    // Each point has its own pick, so kinds may repeat by chance, and a forced kind lands only on
    // the first point because that pick uses it up.
    for (eng::Vec2 at : {spawnPoint1, spawnPoint2, spawnPoint4, spawnPoint5}) make(pick(), at);
}

void powerUpManager::spawnSameItems3() {
    if (powerInGame_Number.empty()) return;
    const int k = pick();
    for (eng::Vec2 at : {spawnPoint1, spawnPoint2, spawnPoint3}) make(k, at);
}

void powerUpManager::spawnItems3() {
    if (powerInGame_Number.empty()) return;
    for (eng::Vec2 at : {spawnPoint1, spawnPoint2, spawnPoint3}) make(pick(), at);
}

void powerUpManager::spawnItems2() {
    if (powerInGame_Number.empty()) return;
    make(pick(), spawnPoint1);
    make(pick(), spawnPoint2);
}

void powerUpManager::spawnStarterItems() {
    if (powerInGame_Number.empty()) return;
    int k = pick();
    // Only the first pick is drawn again, and only for these two kinds. A 10 followed by a 20 ends
    // with no item half the time and with kind 20 otherwise; a 20 on the first pick is simply
    // kept.
    if (k == RedrawKindA || k == RedrawKindB) {
        k = pick();
        if ((k == RedrawKindA || k == RedrawKindB || k == SkipKind) && eng::Random::Range(0, 2) == 0) return;
    }
    make(k, spawnPoint1);
    GAME_STATE* gs = GAME_STATE::instance.get();
    // With NUM_MATCH_WITHOUT_WEAPON at 3, a lone player gets one item instead of two while
    // gamesPlayed is 0, 1 or 2.
    const bool firstGamesAlone = gs && gamesPlayed() < gs->NUM_MATCH_WITHOUT_WEAPON && gs->numPlayer == 1;
    if (!firstGamesAlone) make(k, spawnPoint2);
}

// ---- Timed drops ------------------------------------------------------------------------------

void powerUpManager::armTimedDrop(float delay) {
    Invoke(str(ServicesSettings::CallSpawnTimedItem), delay, [this] { spawnTimedItem(); });
}

void powerUpManager::spawnTimedItem() {
    const mapSettings::Values map = mapSettings::current();
    spawnTimedItemIn(map.minAreaItem, map.maxAreaItem);
}

void powerUpManager::spawnTimedItemIn(eng::Vec2 areaMin, eng::Vec2 areaMax) {
    if (numSpawn >= MaxTimedDrops) {
        // No new call is armed here, so the chain of drops ends; cancelling also removes a call
        // that is still pending.
        CancelInvoke(str(ServicesSettings::CallSpawnTimedItem));
        return;
    }
    // A full field only puts the drop off: numSpawn is not raised, so the try does not use up one
    // of the allowed drops.
    if (NUMBER_ITEM >= MaxAlive) {
        armTimedDrop(static_cast<float>(eng::Random::Range(timeMin, timeMax)));
        return;
    }
    ++numSpawn;
    if (powerInGame_Number.empty()) return;  // nothing may appear: the drops stop
    // The integer range leaves out its upper end, so the default 1 and 10 give waits of 1 to 9
    // whole seconds.
    armTimedDrop(static_cast<float>(eng::Random::Range(timeMin, timeMax)));
    const int kind = powerInGame_Number[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(powerInGame_Number.size())))];
    // The margin keeps the range from being empty when both corners coincide: 5 to 5 becomes 4.99
    // to 5.01.
    const float x = eng::Random::Range(areaMin.x - AreaMargin, areaMax.x + AreaMargin);
    const float y = eng::Random::Range(areaMin.y - AreaMargin, areaMax.y + AreaMargin);
    instantiateItem(kind, x, y);
}

// ---- Templates --------------------------------------------------------------------------------

bool powerUpManager::isLoading(int kind) const {
    return std::find(powerInGame_Loading.begin(), powerInGame_Loading.end(), kind) != powerInGame_Loading.end();
}

bool powerUpManager::isLoaded(int kind) const {
    return std::find(powerInGame_Loaded.begin(), powerInGame_Loaded.end(), kind) != powerInGame_Loaded.end();
}

void powerUpManager::instantiateItem(int kind, float x, float y) {
    if (kind < 0 || kind >= kindCount()) {
        eng::Log::Warn("powerUpManager: item kind ", kind, " does not exist (0..", kindCount() - 1, ")");
        return;
    }
    // powerup is public and may have grown since Awake; completed indexes powerUp by kind without
    // a check of its own, so the size must be right before a load begins.
    if (powerUp.size() < powerup.size()) powerUp.resize(powerup.size());
    const eng::Vec2 at{x, y};
    if (isLoaded(kind)) {
        const auto& tmpl = powerUp[static_cast<size_t>(kind)];
        if (tmpl && tmpl->build) eng::Instantiate(tmpl->build, at, 0.f);
        return;
    }
    if (isLoading(kind)) {
        // Only the place needs to wait; completed builds the item there once the running load
        // succeeds.
        powerInGame_Waiting.push_back({kind, at});
        return;
    }
    // Marked before the load starts, so that completed finds the entry to erase even if it is
    // called from inside Load. The position of this first request travels in the callback, not in
    // the waiting list.
    powerInGame_Loading.push_back(kind);
    eng::Assets::Load<eng::TemplateAsset>(powerup[static_cast<size_t>(kind)], this,
                                          [this, kind, at](const eng::AssetResult<eng::TemplateAsset>& r) {
                                              completed(kind, at, r);
                                          });
}

void powerUpManager::completed(int kind, eng::Vec2 at, const eng::AssetResult<eng::TemplateAsset>& result) {
    // Erased on failure as well, since a kind left in this list would queue its later drops for
    // ever instead of loading again.
    std::erase(powerInGame_Loading, kind);
    if (!result.succeeded()) {
        const auto dropped =
            std::erase_if(powerInGame_Waiting, [kind](const ItemRequest& r) { return r.kind == kind; });
        // The extra one is the request that started the load: with two more waiting, the log says
        // 3.
        eng::Log::Error("powerUpManager: could not load item template '", powerup[static_cast<size_t>(kind)], "' (",
                        result.error, "); ", dropped + 1, " drop(s) of kind ", kind, " lost");
        return;
    }
    powerUpOn.push_back(result.asset);
    // Recorded before anything is built, so a request for this kind made during a build takes the
    // loaded path and starts no second load.
    powerInGame_Loaded.push_back(kind);
    powerUp[static_cast<size_t>(kind)] = result.asset;
    if (result.asset->build) eng::Instantiate(result.asset->build, at, 0.f);
    // Walking from the back keeps the entries still to be visited in place when one is erased, and
    // builds the newest request first. The position is copied out and the entry erased before the
    // build, so no build runs with its own request still queued.
    for (size_t i = powerInGame_Waiting.size(); i-- > 0;) {
        if (powerInGame_Waiting[i].kind != kind) continue;
        const eng::Vec2 p = powerInGame_Waiting[i].position;
        powerInGame_Waiting.erase(powerInGame_Waiting.begin() + static_cast<std::ptrdiff_t>(i));
        if (result.asset->build) eng::Instantiate(result.asset->build, p, 0.f);
    }
}

}  // namespace core
