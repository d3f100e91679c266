/*
 * Keeps a grid of cells covered by merged box colliders and breaks one cell per accepted contact.
 * Start checks the grid, reserves room and does the first merge; without a well-formed grid live_
 * stays false and contacts are ignored. onContact breaks a cell, returns its collider to the pool
 * and raises RE_UPDATE_COLLIDER. The next FixedUpdate frees the cells that lost their cover and
 * merges them again. Cell states carry the control: free cells wait for a collider, taken ones
 * have one, and destroyed ones are left out.
 */
#include "world/breakBloc.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "world/WorldSettings.h"
#include "world/blocPart.h"

namespace world {

uint64_t breakBloc::stepNow() const { return engine().clock().fixedStepCount; }

bool breakBloc::wellFormed() const {
    if (xLenght < 1 || yLenght < 1) return false;
    if (bloc.size() != static_cast<size_t>(xLenght) * static_cast<size_t>(yLenght)) return false;
    if (std::any_of(bloc.begin(), bloc.end(), [](const eng::Ref<blocPart>& b) { return !b; })) return false;
    // The sizes may be left out only together; a list given for one axis alone fails the check
    // below.
    if (_boxXSize.empty() && _boxYSize.empty()) return true;
    return _boxXSize.size() == static_cast<size_t>(xLenght) && _boxYSize.size() == static_cast<size_t>(yLenght);
}

void breakBloc::Start() {
    if (!wellFormed()) {
        eng::Log::Warn(WorldSettings::LogGridMismatch, gameObject().name());
        return;
    }
    if (auto* report = engine().service<eng::RunReport>()) report->add(std::string(WorldSettings::ReportBlocksBroken), 0);
    // Room for the most colliders a merge can make: one a cell.
    pool_.reserve(gameObject(), static_cast<int>(bloc.size()));
    cl.reserve(bloc.size());
    states_.reserve(bloc.size());
    spans_.reserve(bloc.size());
    live_ = true;
    readCellSizes();
    rebuildColliders();
    refreshCellColors();
}

// Widths come from the first row and heights from the first column, so the cells of a column are
// taken to share one width and those of a row one height. With 4 columns, row 2 is read from index
// 8.
void breakBloc::readCellSizes() {
    if (!_boxXSize.empty() || !_boxYSize.empty()) return;
    for (int i = 0; i < xLenght; ++i) _boxXSize.push_back(bloc[static_cast<size_t>(i)]->transform().localScale().x);
    for (int j = 0; j < yLenght; ++j)
        _boxYSize.push_back(bloc[static_cast<size_t>(j * xLenght)]->transform().localScale().y);
}

void breakBloc::rebuildColliders() {
    cl.clear();
    // The merge works on a copy of the states; a cell that went in free and comes back taken is
    // now covered, and only those are written back.
    states_.assign(bloc.size(), CellState::empty);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (const blocPart* p = bloc[i].get()) states_[i] = p->state;
    body::BlockGrid::mergeFree(states_, xLenght, spans_);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (blocPart* p = bloc[i].get(); p && p->state == CellState::free && states_[i] == CellState::taken)
            p->state = CellState::taken;
    for (const body::BlockGrid::Span& s : spans_) addMergedCollider(s.first, s.width, s.height);
    ++numTime;
    // The average number of colliders made per merge, counted since the start.
    averageColl = static_cast<float>(totalColl) / static_cast<float>(numTime);
}

void breakBloc::addMergedCollider(int start, int w, int h) {
    eng::BoxCollider2D* collider = pool_.take(gameObject(), stepNow());
    cl.emplace_back(collider);
    ++totalColl;
    // With 4 columns, start 5 is row 1, column 1; a span 2 wide and 2 high then covers cells 5, 6,
    // 9 and 10.
    const int row0 = start / xLenght, col0 = start % xLenght;
    eng::Vec2 size{}, sum{};
    for (int j = 0; j < w && col0 + j < xLenght; ++j) size.x += _boxXSize[static_cast<size_t>(col0 + j)];
    for (int i = 0; i < h && row0 + i < yLenght; ++i) size.y += _boxYSize[static_cast<size_t>(row0 + i)];
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const size_t k = static_cast<size_t>(start + i * xLenght + j);
            if (k >= bloc.size()) continue;
            blocPart* cell = bloc[k].get();
            cell->cc = collider;
            sum += cell->transform().localPosition();
        }
    collider->setSize(size);
    // The centre is the mean of the covered cells' local positions; the lower limit of 1 keeps an
    // empty span from dividing by zero.
    collider->setOffset(sum / static_cast<float>(std::max(w * h, 1)));
}

// A taken cell whose collider is no longer lent out has lost its cover and becomes free for the
// next merge. This has to run before rebuildColliders, which takes colliders from the pool: one
// lent again would make an old handle look valid.
void breakBloc::dropMissingColliders() {
    for (const eng::Ref<blocPart>& b : bloc)
        if (blocPart* p = b.get(); p && p->state == CellState::taken && !pool_.lent(p->cc.get())) p->state = CellState::free;
}

void breakBloc::refreshCellColors() {
    for (const eng::Ref<blocPart>& b : bloc)
        if (blocPart* p = b.get()) p->stateUpdate();
}

void breakBloc::FixedUpdate() {
    if (!RE_UPDATE_COLLIDER) return;
    dropMissingColliders();
    rebuildColliders();
    RE_UPDATE_COLLIDER = false;
}

void breakBloc::OnCollisionEnter2D(const eng::Collision2D& collision) { onContact(collision); }

void breakBloc::onContact(const eng::Collision2D& collision) {
    // collided stays set for CollidedTime after an accepted contact, so a burst of contacts breaks
    // one cell, not several.
    if (!live_ || collided || collision.contactCount() == 0) return;
    // A collider the merge has just put in place meets what already lay against the one before
    // it: that is no new hit.
    if (collision.ownCollider && pool_.madeAt(collision.ownCollider, stepNow())) return;
    // Set only after the check above, so a contact of a fresh collider does not use up the window
    // for a real hit.
    collided = true;
    Invoke(WorldSettings::CallClearCollided, CollidedTime, [this] { collided = false; });

    const eng::Vec2 p = collision.GetContact(0).point;
    const int count = static_cast<int>(bloc.size());
    // The search runs over the whole grid's intact cells, not just those under the collider that
    // was touched.
    const int hit = body::BlockGrid::nearestIndex(
        count, p, [&](int k) { return bloc[static_cast<size_t>(k)]->transform().position(); },
        [&](int k) { return bloc[static_cast<size_t>(k)]->state == CellState::taken; });
    // With no cell intact the last broken one would be named again: nothing is left to break.
    if (hit < 0) return;
    lastHit = hit;
    blocPart* cell = bloc[static_cast<size_t>(hit)].get();
    cell->state = CellState::destroyed;
    cell->stateUpdate();
    // The collider may span other cells too. If it covered four, the three left stay taken but
    // uncovered until the next FixedUpdate frees and merges them.
    if (eng::BoxCollider2D* c = cell->cc.get()) {
        std::erase_if(cl, [c](const eng::Ref<eng::BoxCollider2D>& r) { return r.get() == c; });
        pool_.give(c);
    }
    cell->cc.reset();
    RE_UPDATE_COLLIDER = true;
    if (auto* report = engine().service<eng::RunReport>()) report->add(std::string(WorldSettings::ReportBlocksBroken), 1);
}

}  // namespace world
