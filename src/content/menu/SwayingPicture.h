#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace body {
class abstractLife;
}

namespace content {

// A fighter drawn from its own pieces on the selection page, swaying in its slot (the elephant,
// the shark, the humanoid): how the assembler lays the pieces out.
struct SwayingPicture {
    const char* pivot;  // the template every piece hangs from
    float partSize;
    float rise;
    float sway;
    float swaySpeed;
};

// Makes `root` (whose pieces `life` holds) such a picture: the preview menu and the assembler.
void makeSwayingPicture(eng::GameObject& root, body::abstractLife& life, const SwayingPicture& look);
// Registers the pivot template and the kind's framed preview at `address`, built by `build`.
void registerSwayingPicture(eng::Engine& engine, const char* address, const SwayingPicture& look, int kind,
                            eng::GameObject* (*build)());

}  // namespace content
