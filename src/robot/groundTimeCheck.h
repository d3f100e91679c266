#pragma once

namespace eng {
class Component;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace robot {

// Whether the owner's kind tells when it stands on the ground: one guarded call. A kind that does
// not gets one warning naming `ability`'s object, and false.
bool ownerTellsGroundTime(const eng::Component& ability, core::ROBOTCONT_CLASS* owner);

}  // namespace robot
