#include "core/laserManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/SingleInstance.h"

namespace core {

namespace {
constexpr size_t kNone = static_cast<size_t>(-1);
// Beams made room for at once (every fighter and weapon beam of a match fits).
constexpr size_t kLasersReserved = 32;
}  // namespace

eng::Ref<laserManager> laserManager::instance;

void laserManager::Awake() {
    eng::ClaimSingleInstance(instance, this);
    lasers.reserve(kLasersReserved);
    working_.reserve(kLasersReserved);
    other_.reserve(kLasersReserved);
}

void laserManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void laserManager::FixedUpdate() {
    if (instance.get() != this) return;
    runClashPass();
}

void laserManager::RegisterLaser(const std::shared_ptr<laserData>& laser) {
    if (!laser || isListed(laser.get())) return;
    lasers.push_back(laser);
}

void laserManager::UnregisterLaser(const std::shared_ptr<laserData>& laser) {
    if (!laser) return;
    std::erase(lasers, laser);
}

void laserManager::close(std::shared_ptr<laserData>& laser) {
    if (laser)
        if (laserManager* m = instance.get()) m->UnregisterLaser(laser);
    laser.reset();
}

bool laserManager::isListed(const laserData* laser) const {
    return std::any_of(lasers.begin(), lasers.end(), [laser](const auto& l) { return l.get() == laser; });
}

LaserClash::Settings laserManager::settings() const {
    return {clashDistance, alignedClashDistance, alignmentThreshold, allowSameDirectionAlignedClash};
}

void laserManager::store(size_t index, const LaserClash::BeamHit& hit, size_t otherIndex) {
    laserData& record = *working_[index];
    const bool better = !record.hasClash || hit.segment < record.clashSegIndex ||
                        (hit.segment == record.clashSegIndex && hit.t < record.bestSegmentT);
    if (!better) return;
    record.clashStop = hit.hit.stop;
    record.clashFlare = hit.hit.flare;
    record.clashSegIndex = hit.segment;
    record.bestSegmentT = hit.t;
    record.isFrontalClash = hit.hit.frontal;
    record.hasClash = true;
    record.clashOther = working_[otherIndex]->liveOwner();
    other_[index] = otherIndex;
    record.bestDistSqr = (record.clashStop - record.points.front()).sqrMagnitude();
}

void laserManager::runClashPass() {
    if (lasers.empty()) return;
    // The working copy holds the records, so a handler that drops its beam (or destroys its
    // owner) cannot pull a record out from under the pass.
    working_.assign(lasers.begin(), lasers.end());
    std::erase(working_, nullptr);
    other_.assign(working_.size(), kNone);
    for (const auto& record : working_) record->resetClash();
    // Let go of the records afterwards, also when a handler throws; the lists keep their room.
    struct Release {
        laserManager& m;
        ~Release() {
            m.working_.clear();
            m.other_.clear();
        }
    } release{*this};

    const LaserClash::Settings s = settings();
    for (size_t i = 0; i < working_.size(); ++i) {
        const laserData& a = *working_[i];
        for (size_t j = i + 1; j < working_.size(); ++j) {
            const laserData& b = *working_[j];
            if (!a.isLive() || !b.isLive()) continue;
            if (a.liveOwner() == b.liveOwner()) continue;
            if (a.characterOwner && a.characterOwner == b.characterOwner) continue;
            if (auto hit = LaserClash::earliestClash(a.points, b.points, s)) store(i, *hit, j);
            if (auto hit = LaserClash::earliestClash(b.points, a.points, s)) store(j, *hit, i);
        }
    }

    for (size_t i = 0; i < working_.size(); ++i) {
        laserData& record = *working_[i];
        // An earlier handler may have removed this beam or destroyed its owner, or the owner of
        // the beam it clashes with.
        laserClashHandler* owner = record.liveOwner();
        if (!owner || !isListed(&record)) continue;
        if (record.hasClash) {
            record.clashOther = working_[other_[i]]->liveOwner();
            if (eng::GameObject* marker = testMarker.get()) marker->transform().setPosition(record.clashFlare);
            owner->OnClash(record.clashStop, record.clashFlare, record.clashSegIndex, record.clashOther);
        } else {
            owner->OnNoClash();
        }
    }
}

}  // namespace core
