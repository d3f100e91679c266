#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace weapons {

class firebloc;
class iceBloc;

// The match's idle fire patches and ice blocks. The effect objects keep the lists themselves: one
// lists itself when it is switched off (once) and leaves the list when it is switched on. A user
// takes the first listed object and switches it on; taken but not yet on, it stays listed.
class elementManager : public eng::Component {
public:
    static eng::Ref<elementManager> Instance;
    // Room kept in each list from the start, so listing never allocates during a match.
    static constexpr size_t ListRoom = 128;

    std::vector<eng::Ref<firebloc>> fireNotUsed;
    std::vector<eng::Ref<iceBloc>> iceNotUsed;

    // The first idle object of a list (entries whose object is gone are dropped), or null.
    firebloc* firstFire();
    iceBloc* firstIce();

    // Adds the object unless it is listed; removes it.
    void listFire(firebloc* f);
    void unlistFire(firebloc* f);
    void listIce(iceBloc* i);
    void unlistIce(iceBloc* i);

    void Awake() override;
};

}  // namespace weapons
