#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/WeaponId.h"

namespace core {

// The record of the power-up file: one flag per item kind, in kind order, true when the kind
// may appear in a match.
struct PowerUpData {
    std::vector<bool> values;
};

// The power-up settings file and the flags last read or written in this run. The file is plain
// JSON, {"values": [...]}, always written whole. A list shorter than the kinds counts as false
// for the missing kinds; a longer one is kept whole.
class PowerUpFile {
public:
    // The kinds a fresh install (no file, or one that cannot be read) lets appear. The
    // power-up settings page shows the same list while no file exists; nothing is written
    // until the first save.
    static constexpr std::array<WeaponId, 6> FreshInstallKinds = {
        WeaponId::missile, WeaponId::sword, WeaponId::metalBall, WeaponId::gun, WeaponId::bomb, WeaponId::hammer,
    };

    // The file in the current engine's data folder.
    static std::filesystem::path FilePath();
    // The flags last read or written in this run (empty before the first); kept by the
    // current engine, so it outlives the match scene.
    static std::vector<bool>& enabledPowerUps();

    // The file's record; nothing when it is missing, or when it cannot be read or parsed
    // (logged), which counts as missing.
    static std::optional<PowerUpData> read();
    static std::optional<PowerUpData> read(const std::filesystem::path& path);
    // Replaces the whole file; false (logged) when it could not be written.
    static bool write(const PowerUpData& data);
    static bool write(const std::filesystem::path& path, const PowerUpData& data);

    // One flag per kind: the fresh-install kinds on, the others off.
    static std::vector<bool> freshInstallValues(int kinds);
};

}  // namespace core
