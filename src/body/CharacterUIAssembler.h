#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "body/BodyPartType.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {

class AutoAssembleRagdoll2D;
class BodyPartTag;
class PartPictureMenu;

// Turns a template of tagged pieces into the animated picture of the character menus. In the
// menu scene it removes the ragdoll assembler, scales and places the template, hangs every tagged
// body piece on a pivot at the point where it meets its parent, turns each pivot to the piece's
// start angle and hands pivots, sway settings and region sprites to the preview menu. In any
// other scene it removes itself and the preview menu.
class CharacterUIAssembler : public eng::Component {
public:
    // Scale and place of the template in the menu.
    static constexpr float MenuScale = 0.8f;
    static constexpr float MenuY = -104.2f;
    // Layers of the decorative sprites.
    static constexpr int BodyLayer = 6;
    static constexpr int DecorationLayerA = 5;
    static constexpr int DecorationLayerB = 1;

    eng::Ref<AutoAssembleRagdoll2D> autoAssemble;
    eng::Ref<PartPictureMenu> UI;
    // Template name of the pivot node.
    std::string pivotPrefab;
    float partSize = 30.f;
    float yOffset = 25.f;
    float armPivotOffsetY = 0.f;
    float rotationRange = 45.f;
    float rotationSpeed = 1.f;
    bool buildOnStart = true;
    int waitFrames = 1;
    std::vector<eng::Ref<eng::GameObject>> Parts;
    bool previewShown = false;
    bool isBuilt = false;

    const std::map<BodyPartType, std::vector<eng::Ref<eng::GameObject>>>& AllPivotsDict() const { return pivots_; }

    void ApplyScaleAndOffset();
    void Build();
    void CollectTaggedPieces(eng::GameObject& node, std::vector<std::pair<eng::GameObject*, BodyPartTag*>>& out);
    static eng::Vec2 ComputePivotPoint(const eng::render::SpriteRenderer* pieceSprite,
                                       const eng::render::SpriteRenderer* parentSprite, const eng::GameObject& piece);
    void ActivatePreview();
    void LogPivotSummary() const;
    // Utilities of the picture that its build does not need.
    static void CollectDescendants(eng::GameObject& node, std::vector<eng::GameObject*>& out);
    static void ScaleSubtree(eng::GameObject& node, float factor);

    void Awake() override;
    void Start() override;

private:
    eng::Routine showAfterFrames(int frames);

    std::map<BodyPartType, std::vector<eng::Ref<eng::GameObject>>> pivots_;
};

}  // namespace body
