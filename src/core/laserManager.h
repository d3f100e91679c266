#pragma once
#include <memory>
#include <vector>

#include "core/LaserClash.h"
#include "core/laserData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The registry of the live beams of the match scene. Each physics step it finds, for every
// beam, its earliest clash with a beam of another owner and fighter, writes it into the beam's
// record and tells the owner (OnClash or OnNoClash). Owners may add, remove or destroy beams
// from inside their handlers: the pass runs on a copy of the list and skips records that left
// the list or whose owner went away meanwhile.
class laserManager : public eng::Component {
public:
    static eng::Ref<laserManager> instance;

    // The registry; owners may edit it directly or through RegisterLaser / UnregisterLaser.
    std::vector<std::shared_ptr<laserData>> lasers;

    float clashDistance = 0.3f;
    float alignedClashDistance = 0.7f;
    float alignmentThreshold = 0.85f;
    bool allowSameDirectionAlignedClash = false;
    // Moved to each reported clash flare, for inspection (may be empty).
    eng::Ref<eng::GameObject> testMarker;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void RegisterLaser(const std::shared_ptr<laserData>& laser);
    void UnregisterLaser(const std::shared_ptr<laserData>& laser);

    // A fresh record owned by `handler`, for the fighter `character` (none: a beam of its own),
    // coming from `body`, entered in the match's registry when there is one. `blank` is a fresh
    // record the caller kept to be filled (null: one is made).
    template <class T>
    static std::shared_ptr<laserData> open(T* handler, eng::GameObject* character, eng::RigidBody2D* body,
                                           std::shared_ptr<laserData> blank = nullptr) {
        std::shared_ptr<laserData> laser = blank ? std::move(blank) : std::make_shared<laserData>();
        laser->setOwner(handler);
        if (character) laser->characterOwner = character;
        laser->rb = body;
        if (laserManager* m = instance.get()) m->RegisterLaser(laser);
        return laser;
    }
    // Takes `laser` out of the match's registry when there is one, and lets go of it.
    static void close(std::shared_ptr<laserData>& laser);

    // One clash pass over the listed beams, with the notifications (the physics step's work).
    void runClashPass();

private:
    LaserClash::Settings settings() const;
    bool isListed(const laserData* laser) const;
    void store(size_t index, const LaserClash::BeamHit& hit, size_t otherIndex);

    std::vector<std::shared_ptr<laserData>> working_;
    // Per working record: the record of the beam it clashes with (npos: none).
    std::vector<size_t> other_;
};

}  // namespace core
