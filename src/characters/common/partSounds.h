#pragma once
#include <string>

#include "engine/object/Component.h"

namespace characters {

// Loads the sounds of a fighter's block parts by address and gives them to every block part
// under its object: the contact, the hard-hit and the break sounds.
class partSounds : public eng::Component {
public:
    std::string contactAddress;
    std::string punchAddress;
    std::string explodeAddress;

    void Start() override;
};

}  // namespace characters
