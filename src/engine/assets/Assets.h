#pragma once
#include <string>

#include "engine/assets/AssetRegistry.h"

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
inline void Cancel(AssetRequest request) { registry().Cancel(request); }
inline bool Release(const std::string& address) { return registry().Release(address); }
inline AssetStatus status(const std::string& address) { return registry().status(address); }

}  // namespace eng::Assets
