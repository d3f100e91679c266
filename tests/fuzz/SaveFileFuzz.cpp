// The save file's readers: the cipher over the file's text, then the record's JSON.
#include <optional>
#include <string>

#include "core/GAME_STATE.h"
#include "core/SaveCipher.h"
#include "core/SaveDataJson.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

// A record as the loader takes it: decoded, its slots judged; whatever decodes is written back
// and must read again as the same record, whole through the cipher too.
void readRecord(const core::SaveCipher& cipher, std::string_view plain) {
    std::string error;
    std::optional<core::SaveData> record = core::SaveDataJson::read(plain, error);
    if (!record) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    std::string why;
    core::GAME_STATE::isUsableSlotList(record->equipped.selectionAllPlayers, why);

    const std::string written = core::SaveDataJson::write(*record);
    std::optional<core::SaveData> again = core::SaveDataJson::read(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(core::SaveDataJson::write(*again) == written);
    std::optional<std::string> file = cipher.encrypt(written);
    FUZZ_CHECK(file.has_value());
    std::optional<std::string> back = cipher.decrypt(*file);
    FUZZ_CHECK(back.has_value() && *back == written);
}

}  // namespace

int saveFile(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    // The built-in key: a file the game wrote deciphers.
    static const core::SaveCipher cipher;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (std::optional<std::string> plain = cipher.decrypt(bytes, &why)) readRecord(cipher, *plain);
    else FUZZ_CHECK(!why.empty());
    // The same bytes as an already deciphered record reach the JSON reader directly.
    readRecord(cipher, bytes);
    return 0;
}

}  // namespace fuzz
