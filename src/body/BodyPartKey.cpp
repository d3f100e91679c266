/*
 * Builds a key's text from its kind's name and index.
 */
#include "body/BodyPartKey.h"

#include "body/AssemblySettings.h"

namespace body {

std::string BodyPartKey::toString() const { return AssemblySettings::partKeyText(bodyPartTypeName(type), index); }

}  // namespace body
