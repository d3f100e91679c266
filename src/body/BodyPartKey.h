#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "body/BodyPartType.h"

namespace body {

// A body piece by kind and index.
struct BodyPartKey {
    BodyPartType type = BodyPartType::Undefined;
    int index = 0;

    bool operator==(const BodyPartKey&) const = default;
    // The kind's name and the index, in the assembly's key format.
    std::string toString() const;
};

struct BodyPartKeyHash {
    size_t operator()(const BodyPartKey& k) const noexcept {
        return std::hash<long long>()((static_cast<long long>(k.type) << 32) ^ static_cast<unsigned>(k.index));
    }
};

}  // namespace body
