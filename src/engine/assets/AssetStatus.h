#pragma once

namespace eng {

// Where an address stands: nothing held (NotLoaded), asked for and waiting for the next asset
// phase to start (Waiting), being loaded (Loading), held (Loaded), or the last load failed.
enum class AssetStatus { NotLoaded, Waiting, Loading, Loaded, Failed };

inline const char* assetStatusName(AssetStatus s) {
    switch (s) {
    case AssetStatus::NotLoaded: return "not loaded";
    case AssetStatus::Waiting: return "waiting";
    case AssetStatus::Loading: return "loading";
    case AssetStatus::Loaded: return "loaded";
    case AssetStatus::Failed: return "failed";
    }
    return "?";
}

}  // namespace eng
