#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/assets/AssetResult.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// A drop waiting for its kind's template to load.
struct ItemRequest {
    int kind = 0;
    eng::Vec2 position{};
};

// Makes the pick-up items of a match: maybe one set at the fighters' start points, then timed
// drops at random places of the map's item area, at most four alive at once and at most twenty
// timed drops per match. Which kinds may appear comes from the power-up file. Item templates are
// loaded by address on first use; a failed load is logged and forgotten (its waiting drops are
// dropped), so a later drop of that kind tries again.
class powerUpManager : public eng::Component {
public:
    static eng::Ref<powerUpManager> instance;

    static constexpr int MaxAlive = 4;
    static constexpr int MaxTimedDrops = 20;
    // Starter picks that are drawn again, and the kinds after which a second draw may end with no
    // start item at all.
    static constexpr int RedrawKindA = 10, RedrawKindB = 13, SkipKind = 20;
    static constexpr float AreaMargin = 0.01f;
    static constexpr float LoadItemsDelay = 0.02f;
    static constexpr float StartItemsDelay = 0.04f;
    static constexpr float StartSpawnDelay = 0.5f;
    static constexpr float FirstDropMin = 4.f, FirstDropMax = 7.f;

    // The item template of each kind (its address).
    std::vector<std::string> powerup;
    // The loaded template of each kind (empty until loaded).
    std::vector<std::shared_ptr<eng::TemplateAsset>> powerUp;
    std::vector<std::shared_ptr<eng::TemplateAsset>> powerUpOn;
    std::vector<int> powerInGame_Number;
    std::vector<int> powerInGame_Loaded;
    std::vector<int> powerInGame_Loading;
    std::vector<ItemRequest> powerInGame_Waiting;
    int numSpawn = 0;
    int timeMin = 1;
    int timeMax = 10;
    // The enabled flag of each kind (as long as the file's list, at least one per kind).
    std::vector<bool> listOfPower;
    int chanceWeapon = 12;
    // Items alive now, kept by the items themselves.
    int NUMBER_ITEM = 0;
    // Weapons handed over by items in this match; the run report's "pickups" field.
    int weaponsHandedOver = 0;
    bool equal = false;

    // Where the start items lie: at the fighters' start points (slots 1 and 2, the third of three,
    // the third and fourth of four).
    eng::Vec2 spawnPoint1{GameManager::StartPoints4[0]};
    eng::Vec2 spawnPoint2{GameManager::StartPoints4[1]};
    eng::Vec2 spawnPoint3{GameManager::StartPoints3[2]};
    eng::Vec2 spawnPoint4{GameManager::StartPoints4[2]};
    eng::Vec2 spawnPoint5{GameManager::StartPoints4[3]};

    powerUpManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Writes listOfPower to the power-up file whole, and keeps it as the run's flags.
    bool savePowerUps();
    // One item of the kind at (x, y), loading its template first if needed.
    void instantiateItem(int kind, float x, float y);
    // The position in powerInGame_Number of the next start item; -1 when no kind is enabled.
    int pickNextItemIndex();
    // Counts one weapon handed over by an item (and writes the count to the run report).
    void weaponHandedOver();

    // The timed steps.
    void loadEnabledItems();
    void startRoundItems();
    void spawnTimedItem();
    // A timed drop inside the given area (widened by AreaMargin on every side).
    void spawnTimedItemIn(eng::Vec2 areaMin, eng::Vec2 areaMax);
    void spawnStarterItems();
    void spawnItems2();
    void spawnSameItems3();
    void spawnItems3();
    void spawnSameItems4();
    void spawnItems4();

    int kindCount() const { return static_cast<int>(powerup.size()); }
    bool isLoading(int kind) const;
    bool isLoaded(int kind) const;

private:
    int pick();
    void make(int kind, eng::Vec2 at);
    void completed(int kind, eng::Vec2 at, const eng::AssetResult<eng::TemplateAsset>& result);
    void armTimedDrop(float delay);
    void armStartSpawner(std::string_view callName, void (powerUpManager::*step)());
    int gamesPlayed() const;
    void publishPickups();
};

}  // namespace core
