#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"

namespace core::SaveDataJson {

// The compact JSON text of a record, keys in the record's declared order.
std::string write(const SaveData& data);

// Reads a record. Keys the record does not know are ignored; a record or list the text lacks (or
// holds null) comes back fresh and empty. Anything else that is wrong (not JSON, not an object,
// an object with none of the record's keys, a value of the wrong type) gives nullopt and the
// reason in `error`.
std::optional<SaveData> read(std::string_view text, std::string& error);

}  // namespace core::SaveDataJson
