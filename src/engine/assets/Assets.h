#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace eng::Assets {

// The asset registry of the current engine; an engine without one gets it on first use.
AssetRegistry& registry();

template <class T>
void registerAsset(const std::string& address, AssetRegistry::Factory<T> factory) {
    registry().registerAsset<T>(address, std::move(factory));
}
template <class T>
AssetRequest Load(const std::string& address, AssetRegistry::Callback<T> callback) {
    return registry().Load<T>(address, std::move(callback));
}
// Owned loads: the owner is a GameObject or Component pointer, a Ref, or a liveness token.
template <class T, class Owner>
AssetRequest Load(const std::string& address, const Owner& owner, AssetRegistry::Callback<T> callback) {
    return registry().Load<T>(address, owner, std::move(callback));
}
// An owned load into a slot the owner keeps, unless the slot holds an asset already or there is
// no address. A failed load leaves the slot empty and warns "<who>: no <what> at '<address>':
// <error>" (`what` a phrase that lives as long as the load, such as a literal).
template <class T, class Owner>
void LoadInto(const std::string& address, const Owner& owner, std::shared_ptr<const T>& slot, std::string who,
              const char* what) {
    if (slot || address.empty()) return;
    Load<T>(address, owner, [&slot, address, who = std::move(who), what](const AssetResult<T>& r) {
        if (r.succeeded()) slot = r.asset;
        else Log::Warn(who, ": no ", what, " at '", address, "': ", r.error);
    });
}
inline void Cancel(AssetRequest request) { registry().Cancel(request); }
inline bool Release(const std::string& address) { return registry().Release(address); }
inline AssetStatus status(const std::string& address) { return registry().status(address); }

}  // namespace eng::Assets
