#pragma once

namespace eng {
class Transform;
}

namespace content {

// The harbour's piers: an old jetty of planks glued end to end that snap under hard hits, and a
// walkway of tiled planks held together by joints that give way under load; both rest on posts
// standing on the seabed.
enum class PierKind { Jetty, Walkway };

struct PierPlace {
    float centre;
    float width;  // a whole number of its kind's planks
    PierKind kind;
};

// The pools the piers' broken pieces come from, one for each kind of plank. Made before the piers.
void buildPierPools(eng::Transform& parent);

// One pier with its planks, whose top is at `deckTop`, and its posts down to `seabedTop`.
void buildPier(eng::Transform& parent, const PierPlace& place, float deckTop, float seabedTop);

}  // namespace content
