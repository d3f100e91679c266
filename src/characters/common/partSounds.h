#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace body {
class partRobot;
}

namespace characters {

// Loads the sounds of a fighter's block parts by address and gives them to every block part
// under its object: the contact, the hard-hit and the break sounds. Parts listed with a hard-hit
// sound of their own (a bite's jaws) take that one instead.
class partSounds : public eng::Component {
public:
    std::string contactAddress;
    std::string punchAddress;
    std::string explodeAddress;
    std::vector<eng::Ref<body::partRobot>> ownPunchParts;
    std::string ownPunchAddress;

    void Start() override;
};

}  // namespace characters
