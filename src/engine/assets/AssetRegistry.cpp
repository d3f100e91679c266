/*
 * Loads assets by address in phases. A load only records a request and queues its entry; update
 * later runs the factory, hands the results to the callbacks and lets go of what nobody holds. The
 * pass counter keeps a request made during a phase from being answered in that same phase. The
 * reference count of an entry, raised for each successful result and lowered by Release, decides
 * how long the registry keeps the asset.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// Takes the place of a null owner token, so an owned load without an owner is dropped by the next
// update instead of passing for an ownerless one.
LifeToken AssetRegistry::deadToken() {
    auto t = std::make_shared<Lifetime>();
    t->alive = false;
    return t;
}

void AssetRegistry::registerErased(const std::string& address, std::type_index type, std::string typeName,
                                   std::function<std::shared_ptr<void>()> factory) {
    // The entry may exist already without a factory, left by a load of the then unknown address;
    // it is filled in without a warning.
    Entry& e = entries_[address];
    if (e.factory) Log::Warn("assets: '", address, "' registered again; the new factory replaces the old one");
    e.factory = std::move(factory);
    e.type = type;
    e.typeName = std::move(typeName);
}

bool AssetRegistry::isRegistered(const std::string& address) const {
    auto it = entries_.find(address);
    // Finding the entry is not enough, because loading an unknown address creates one that has no
    // factory.
    return it != entries_.end() && it->second.factory;
}

std::vector<std::string> AssetRegistry::addresses() const {
    std::vector<std::string> out;
    for (const auto& [address, e] : entries_) {
        if (e.factory) out.push_back(address);
    }
    return out;
}

bool AssetRegistry::ownerGone(const Request& r) {
    if (!r.hasOwner) return false;
    if (!r.owner || !r.owner->alive) return true;
    // An owner marked for destruction counts as gone although its token is still alive.
    // ownerLeaving is empty for owners given as a bare token.
    return r.ownerLeaving && r.ownerLeaving();
}

bool AssetRegistry::needsPhase(const Entry& e) {
    // A loaded entry without references stays listed because a request made during this phase may
    // still take the asset in the next one.
    return e.status == AssetStatus::Waiting || e.status == AssetStatus::Loading ||
           (e.status == AssetStatus::Loaded && e.refs == 0);
}

// Holding map iterators works because inserting other entries does not invalidate them and entries
// are never erased. The flag keeps an entry from being listed twice.
void AssetRegistry::queue(EntryIt it) {
    if (it->second.queued) return;
    it->second.queued = true;
    pending_.push_back(it);
}

AssetRequest AssetRegistry::loadErased(const std::string& address, std::type_index type, LifeToken owner,
                                       bool hasOwner, std::function<bool()> ownerLeaving, Deliver deliver) {
    // An unknown address gets an entry without a factory: it fails.
    EntryIt it = entries_.try_emplace(address).first;
    Entry& e = it->second;
    // In the other states the request simply joins: a running load or a held asset will serve it.
    // A failed address is tried afresh.
    if (e.status == AssetStatus::NotLoaded || e.status == AssetStatus::Failed) {
        e.status = AssetStatus::Waiting;
        e.error.clear();
        queue(it);
    }
    Request r;
    r.id = nextId_++;
    r.address = address;
    r.type = type;
    r.owner = std::move(owner);
    r.hasOwner = hasOwner;
    r.ownerLeaving = std::move(ownerLeaving);
    // Between phases this is the number of the last pass. A request made after pass 7 carries 7
    // and is served in pass 8; one made by a callback during pass 8 carries 8 and waits for pass
    // 9.
    r.madeInPass = pass_;
    r.deliver = std::move(deliver);
    requests_.push_back(std::move(r));
    return AssetRequest{requests_.back().id};
}

void AssetRegistry::Cancel(AssetRequest request) {
    // A waiting request holds no reference, so nothing needs releasing. A load already begun runs
    // on, and update discards its asset if nobody takes it.
    std::erase_if(requests_, [&](const Request& r) { return r.id == request.id; });
}

bool AssetRegistry::Release(const std::string& address) {
    auto it = entries_.find(address);
    if (it == entries_.end() || it->second.refs <= 0) {
        Log::Warn("assets: release of '", address, "', which holds no loaded asset");
        return false;
    }
    Entry& e = it->second;
    // After two successful loads refs is 2: the first Release leaves 1 and keeps the asset, the
    // second drops the registry's pointer. Copies of the pointer held elsewhere still keep the
    // object alive.
    if (--e.refs == 0) {
        e.asset.reset();
        // Requests made since the last phase were to be served from the held asset; load again.
        e.status = hasRequests(address) ? AssetStatus::Waiting : AssetStatus::NotLoaded;
        if (e.status == AssetStatus::Waiting) queue(it);
    }
    return true;
}

AssetStatus AssetRegistry::status(const std::string& address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? AssetStatus::NotLoaded : it->second.status;
}

size_t AssetRegistry::waitingCount(const std::string& address) const {
    // Requests of gone owners remain in the list until the next phase, so they have to be left out
    // here.
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                             [&](const Request& r) { return r.address == address && !ownerGone(r); }));
}

int AssetRegistry::referenceCount(const std::string& address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? 0 : it->second.refs;
}

void AssetRegistry::injectFailure(const std::string& address, std::string reason) {
    injectedFailures_[address] = std::move(reason);
}

void AssetRegistry::clearInjectedFailure(const std::string& address) { injectedFailures_.erase(address); }

void AssetRegistry::setLoadFrames(const std::string& address, int frames) { loadFrames_[address] = std::max(frames, 0); }

bool AssetRegistry::hasRequests(const std::string& address) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const Request& r) { return r.address == address; });
}

// Ends a load as Loaded or Failed. An injected failure is looked up first, so the factory does not
// run at all. Exceptions stop here, so one failing factory cannot end the phase for the other
// entries.
void AssetRegistry::complete(const std::string& address, Entry& e) {
    if (auto inj = injectedFailures_.find(address); inj != injectedFailures_.end()) {
        e.status = AssetStatus::Failed;
        e.error = inj->second;
    } else if (!e.factory) {
        e.status = AssetStatus::Failed;
        e.error = "unknown address '" + address + "'";
    } else {
        try {
            e.asset = e.factory();
            if (e.asset) {
                e.status = AssetStatus::Loaded;
            } else {
                e.status = AssetStatus::Failed;
                e.error = "the factory of '" + address + "' made nothing";
            }
        } catch (const std::exception& ex) {
            e.status = AssetStatus::Failed;
            e.error = "the factory of '" + address + "' threw: " + ex.what();
        } catch (...) {
            e.status = AssetStatus::Failed;
            e.error = "the factory of '" + address + "' threw";
        }
    }
    if (e.status == AssetStatus::Failed) Log::Warn("assets: load failed: ", e.error);
}

void AssetRegistry::update() {
    // Raised before any other work, so every request already in the list has a smaller number than
    // this pass.
    ++pass_;
    if (requests_.empty() && pending_.empty()) return;
    // Requests whose owner is gone are dropped unanswered.
    std::erase_if(requests_, [](const Request& r) { return ownerGone(r); });

    // Entries are worked on in address order, as a walk of the registry would.
    std::sort(pending_.begin(), pending_.end(), [](const EntryIt& a, const EntryIt& b) { return a->first < b->first; });
    // Goes by index because a factory run by complete may call Load and append to pending_, which
    // would invalidate vector iterators. The references below point into map nodes and stay valid.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const std::string& address = pending_[i]->first;
        Entry& e = pending_[i]->second;
        if (e.status == AssetStatus::Waiting) {
            // Only requests from before this phase can start a load; an entry asked for by a
            // factory just now stays Waiting until the next phase.
            const bool asked = std::any_of(requests_.begin(), requests_.end(), [&, a = &address](const Request& r) {
                return r.address == *a && r.madeInPass < pass_;
            });
            if (!asked) {
                if (!hasRequests(address)) e.status = AssetStatus::NotLoaded;  // every requester left
                continue;
            }
            e.status = AssetStatus::Loading;
            auto lf = loadFrames_.find(address);
            e.framesLeft = lf == loadFrames_.end() ? 0 : lf->second;
        }
        // A separate test rather than an else, so a load just started can finish in the same phase
        // when it has no extra frames. With 2 extra frames, the first two phases count down to 1
        // and 0, and the third completes the load.
        if (e.status == AssetStatus::Loading) {
            if (e.framesLeft > 0) {
                --e.framesLeft;
                continue;
            }
            complete(address, e);
        }
    }

    // Deliver to the requests made before this phase whose address has finished. Each result is
    // settled before any callback runs, so a callback that releases or loads again cannot change
    // what the others of this phase receive.
    struct Ready {
        Request request;
        std::shared_ptr<void> asset;
        std::string error;
    };
    std::vector<Ready> ready;
    for (auto it = requests_.begin(); it != requests_.end();) {
        auto en = entries_.find(it->address);
        const bool done = en != entries_.end() &&
                          (en->second.status == AssetStatus::Loaded || en->second.status == AssetStatus::Failed);
        if (!done || it->madeInPass >= pass_) {
            ++it;
            continue;
        }
        Entry& e = en->second;
        // The request is moved out before its slot is erased, and callbacks later run in the order
        // the requests were made.
        Ready r{std::move(*it), nullptr, {}};
        it = requests_.erase(it);
        if (e.status == AssetStatus::Failed) {
            r.error = e.error;
        } else if (r.request.type != e.type) {
            // The type has to be compared here because the cast in wrap is unchecked. A mismatch
            // takes no reference, so that caller has nothing to release.
            r.error = "'" + r.request.address + "' holds another type of asset (" + e.typeName + ")";
            Log::Warn("assets: ", r.error);
        } else {
            r.asset = e.asset;
            // Counted before any callback runs: with three requests refs is already 3 when the
            // first one is called, so a Release in it cannot drop the asset due to the others.
            ++e.refs;
        }
        ready.push_back(std::move(r));
    }
    for (Ready& r : ready) {
        if (ownerGone(r.request)) {
            // An earlier callback of this phase destroyed the owner: no call, and no hold.
            if (r.asset) {
                r.asset.reset();
                // Gives back the reference counted when this result was settled, since its
                // receiver will never do so.
                Release(r.request.address);
            }
            continue;
        }
        // Each call is guarded on its own, so a callback that throws does not keep the later ones
        // from their results.
        try {
            r.request.deliver(r.asset, r.error);
        } catch (...) {
            if (onError_) onError_(r.request.address, std::current_exception());
            else Log::Error("assets: the load callback for '", r.request.address, "' threw");
        }
    }

    // A load that finished with nobody left to take it is not kept. Entries with nothing left
    // to do leave the list.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const std::string& address = pending_[i]->first;
        Entry& e = pending_[i]->second;
        // If a callback of this phase asked for the address again, the asset is kept and the next
        // phase hands it over without another run of the factory.
        if (e.status == AssetStatus::Loaded && e.refs == 0 && !hasRequests(address)) {
            e.asset.reset();
            e.status = AssetStatus::NotLoaded;
        }
    }
    std::erase_if(pending_, [](const EntryIt& it) {
        if (needsPhase(it->second)) return false;
        // Must be cleared along with the removal; if it stayed set, queue would ignore the entry's
        // next load and it would wait forever.
        it->second.queued = false;
        return true;
    });
}

}  // namespace eng
