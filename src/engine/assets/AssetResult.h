#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// What a load's callback receives: the shared asset, or an error text.
template <class T>
struct AssetResult {
    std::string address;
    std::shared_ptr<T> asset;
    std::string error;

    bool succeeded() const { return asset != nullptr; }
};

// A started load; pass it to Cancel to drop its callback.
struct AssetRequest {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
