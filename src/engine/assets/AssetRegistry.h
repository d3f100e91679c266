#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/assets/AssetStatus.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"

namespace eng {

// Assets by address. Content registers a factory per address at start; a Load completes through
// its callback in a later asset phase (never inside the Load call), on the main thread. One load
// serves every request made while it runs; the asset is then shared (std::shared_ptr) and held
// until each successful load has been released. A load made for an owner (an object's or
// component's liveness token, or a Ref) never calls back once the owner is gone. Failures (an
// unknown address, a wrong type, a factory that throws or gives nothing, a failure injected by a
// test) come through the same callback with an error text.
class AssetRegistry {
public:
    template <class T>
    using Callback = std::function<void(const AssetResult<T>&)>;
    template <class T>
    using Factory = std::function<std::shared_ptr<T>()>;
    // Called when a load callback throws (the engine reports it like a component callback).
    using ErrorHandler = std::function<void(const std::string& address, std::exception_ptr)>;

    template <class T>
    void registerAsset(const std::string& address, Factory<T> factory) {
        registerErased(address, std::type_index(typeid(T)), typeid(T).name(),
                       [f = std::move(factory)]() -> std::shared_ptr<void> { return f ? f() : nullptr; });
    }
    bool isRegistered(const std::string& address) const;
    std::vector<std::string> addresses() const;

    template <class T>
    AssetRequest Load(const std::string& address, Callback<T> callback) {
        return loadErased(address, std::type_index(typeid(T)), nullptr, false, nullptr,
                          wrap<T>(address, std::move(callback)));
    }
    template <class T>
    AssetRequest Load(const std::string& address, const LifeToken& owner, Callback<T> callback) {
        return loadErased(address, std::type_index(typeid(T)), owner ? owner : deadToken(), true, nullptr,
                          wrap<T>(address, std::move(callback)));
    }
    // An object or component owner counts as gone from the moment it is marked for destruction.
    template <class T, class U>
    AssetRequest Load(const std::string& address, const Ref<U>& owner, Callback<T> callback) {
        return loadErased(address, std::type_index(typeid(T)), owner ? owner.token() : deadToken(), true,
                          [owner] {
                              auto* p = owner.get();
                              return !p || p->isDestroying();
                          },
                          wrap<T>(address, std::move(callback)));
    }
    // Any owner with lifetimeToken() and isDestroying() (a GameObject or Component).
    template <class T, class Owner>
    AssetRequest Load(const std::string& address, const Owner* owner, Callback<T> callback) {
        return Load<T>(address, Ref<const Owner>(owner), std::move(callback));
    }

    void Cancel(AssetRequest request);
    // Gives back one successful load; the registry lets go of the asset after the last one.
    // Returns false (with a log line) when the address holds nothing to release.
    bool Release(const std::string& address);

    AssetStatus status(const std::string& address) const;
    // Callbacks waiting for this address.
    size_t waitingCount(const std::string& address) const;
    // Successful loads not yet released.
    int referenceCount(const std::string& address) const;

    // Test hooks: every load of the address fails with this reason until cleared; a load takes
    // this many extra asset phases (0: it completes in the first phase after the request).
    void injectFailure(const std::string& address, std::string reason);
    void clearInjectedFailure(const std::string& address);
    void setLoadFrames(const std::string& address, int frames);

    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

    // The asset phase: starts and finishes loads and delivers results.
    void update();

private:
    using Deliver = std::function<void(const std::shared_ptr<void>&, const std::string& error)>;
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::type_index type = std::type_index(typeid(void));
        std::string typeName;
        AssetStatus status = AssetStatus::NotLoaded;
        std::shared_ptr<void> asset;
        std::string error;
        int framesLeft = 0;
        int refs = 0;
        bool queued = false;  // in pending_
    };
    using EntryIt = std::map<std::string, Entry>::iterator;
    struct Request {
        uint64_t id = 0;
        std::string address;
        std::type_index type = std::type_index(typeid(void));
        LifeToken owner;
        bool hasOwner = false;
        std::function<bool()> ownerLeaving;  // true once the owner is marked for destruction
        uint64_t madeInPass = 0;
        Deliver deliver;
    };

    template <class T>
    static Deliver wrap(const std::string& address, Callback<T> cb) {
        return [address, cb = std::move(cb)](const std::shared_ptr<void>& asset, const std::string& error) {
            if (!cb) return;
            AssetResult<T> r;
            r.address = address;
            r.asset = std::static_pointer_cast<T>(asset);
            r.error = error;
            cb(r);
        };
    }
    static LifeToken deadToken();

    void registerErased(const std::string& address, std::type_index type, std::string typeName,
                        std::function<std::shared_ptr<void>()> factory);
    AssetRequest loadErased(const std::string& address, std::type_index type, LifeToken owner, bool hasOwner,
                            std::function<bool()> ownerLeaving, Deliver deliver);
    static bool ownerGone(const Request& r);
    void complete(const std::string& address, Entry& e);
    void queue(EntryIt it);
    static bool needsPhase(const Entry& e);
    bool hasRequests(const std::string& address) const;

    std::map<std::string, Entry> entries_;
    // The entries the asset phase has work on (waiting, loading, or loaded with nobody
    // holding them yet), so a phase never walks the whole registry.
    std::vector<EntryIt> pending_;
    std::vector<Request> requests_;
    std::map<std::string, std::string> injectedFailures_;
    std::map<std::string, int> loadFrames_;
    ErrorHandler onError_;
    uint64_t pass_ = 0;
    uint64_t nextId_ = 1;
};

}  // namespace eng
