// The power-up settings file: what it reads, it writes and reads again the same.
#include <optional>

#include "core/PowerUpFile.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int powerUps(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    const auto path = scratchFile("powerups.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::optional<core::PowerUpData> read = core::PowerUpFile::read(path);
    if (!read) return 0;
    FUZZ_CHECK(core::PowerUpFile::write(path, *read));
    std::optional<core::PowerUpData> again = core::PowerUpFile::read(path);
    FUZZ_CHECK(again.has_value() && again->values == read->values);
    return 0;
}

}  // namespace fuzz
