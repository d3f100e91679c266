/*
 * Turns a part's destroyedPart notification into narrower events, and answers questions about
 * chosen block indices. The notification carries no block index here, so each binding scans the
 * part's blocks on every call and keeps its own memory of what it has already reported. That
 * memory sits behind a shared_ptr, so copies of the stored callback share it. The two query
 * functions keep nothing and read the blocks' present state.
 */
#include "characters/common/blockLoss.h"

#include <algorithm>
#include <memory>

#include "body/BlockState.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "engine/object/Component.h"

namespace characters {

// Marks each destroyed block in seen before calling the handler, so a handler that sets off the
// notification again does not get the same block twice.
void bindBlockLoss(body::partRobot* part, const eng::Component* owner, std::vector<int> blocks,
                   std::function<void()> handler) {
    if (!part || !handler) return;
    // The blocks exist only once the part has cut its sprite, so what was seen grows with them.
    // Room made now for a part's usual count, so the first loss in a fight allocates nothing.
    constexpr size_t kUsualBlocks = 512;
    auto seen = std::make_shared<std::vector<bool>>();
    seen->reserve(kUsualBlocks);
    eng::Ref<body::partRobot> link(part);
    auto fire = [link, seen, blocks = std::move(blocks), handler = std::move(handler)] {
        body::partRobot* p = link.get();
        // The callback can outlive the part, so it goes through the Ref and does nothing once the
        // part is gone.
        if (!p) return;
        if (seen->size() < p->bloc.size()) seen->resize(p->bloc.size(), false);
        for (size_t i = 0; i < p->bloc.size(); ++i) {
            const body::parts* b = p->bloc[i].get();
            if ((*seen)[i] || !b || b->state != body::BlockState::destroyed) continue;
            (*seen)[i] = true;
            // With blocks {2, 5}, the loss of block 3 is marked as seen but stays silent, while
            // the loss of block 5 calls the handler once.
            if (blocks.empty() || std::find(blocks.begin(), blocks.end(), static_cast<int>(i)) != blocks.end()) handler();
        }
    };
    if (owner) part->destroyedPart.add(owner, std::move(fire));
    else part->destroyedPart.add(std::move(fire));
}

void bindPartEmptied(body::partRobot* part, const eng::Component* owner, std::function<void()> handler) {
    if (!part || !handler) return;
    auto done = std::make_shared<bool>(false);
    eng::Ref<body::partRobot> link(part);
    auto fire = [link, done, handler = std::move(handler)] {
        body::partRobot* p = link.get();
        // An empty list means the blocks are not cut yet, not that they are lost; without this
        // test the loop below would find no survivor and report the part as emptied.
        if (!p || *done || p->bloc.empty()) return;
        for (const eng::Ref<body::parts>& r : p->bloc) {
            const body::parts* b = r.get();
            // One block that is not gone ends the check; null entries count as gone.
            if (b && !b->isGone()) return;
        }
        *done = true;
        handler();
    };
    if (owner) part->destroyedPart.add(owner, std::move(fire));
    else part->destroyedPart.add(std::move(fire));
}

int liveBlocks(const body::partRobot* part, std::span<const int> indices) {
    if (!part) return 0;
    int n = 0;
    for (int i : indices) {
        // Unusable indices are skipped here, whereas blocksDestroyed fails on them: for {0, 99} on
        // a part of 40 blocks this can still return 1, and blocksDestroyed returns false. An index
        // listed twice is counted twice.
        if (i < 0 || i >= static_cast<int>(part->bloc.size())) continue;
        const body::parts* b = part->bloc[static_cast<size_t>(i)].get();
        if (b && b->connected && !b->isGone()) ++n;
    }
    return n;
}

bool blocksDestroyed(const body::partRobot* part, std::span<const int> indices) {
    if (!part) return false;
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(part->bloc.size())) return false;
        const body::parts* b = part->bloc[static_cast<size_t>(i)].get();
        if (!b || b->state != body::BlockState::destroyed) return false;
    }
    // Also reached with an empty index list, so a part that exists gives true for it.
    return true;
}

}  // namespace characters
