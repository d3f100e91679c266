#pragma once
#include <string>

#include "content/creature/Piece.h"
#include "engine/render/Sprite.h"

namespace eng {
class HingeJoint2D;
}

namespace core {
class ROBOTCONT_CLASS;
}

namespace content::creature {

// Builds the pieces and hinges of a hand-built ragdoll under a creature's root, every place
// given relative to the pelvis, which sits at an offset from the spawn point. Each piece is a
// fighter part with a body, a picture and a block part of the creature's controller (all its
// resistances 1, standing on its own blocks until the template links it to another piece).
class RagdollBuilder {
public:
    RagdollBuilder(eng::GameObject& root, eng::Vec2 pelvisAt, core::ROBOTCONT_CLASS* cont);

    Piece piece(const PieceSpec& spec, const eng::render::SpritePtr& picture, const std::string& name, int order) const;
    // A limited hinge on the moving piece, connected to the piece it hangs from, at a pivot
    // relative to the pelvis, held at that pivot on both pieces.
    eng::HingeJoint2D* hinge(const Piece& own, const Piece& to, eng::Vec2 pivot, float lo, float hi) const;
    // The lower piece of a limb (a hand, a foot) hangs its blocks from the low end of the piece
    // above it.
    static void hangFrom(const Piece& low, const Piece& high);

private:
    eng::GameObject& root_;
    eng::Vec2 pelvisAt_;
    core::ROBOTCONT_CLASS* cont_;
};

}  // namespace content::creature
