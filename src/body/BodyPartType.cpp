/*
 * Turns a kind into its name by table position, so the names must keep the enum's order and match
 * BodyPartTypeCount.
 */
#include "body/BodyPartType.h"

namespace body {

std::string_view bodyPartTypeName(BodyPartType type) {
    static constexpr std::string_view names[BodyPartTypeCount] = {
        "Undefined", "Head", "Neck", "Body", "Ventre", "Bassin", "Leg", "Foot",
        "Arm",       "Hand", "JawTop", "JawBot", "Tail", "Wings", "Tip"};
    const auto i = static_cast<int32_t>(type);
    return (i >= 0 && i < BodyPartTypeCount) ? names[i] : names[0];
}

}  // namespace body
