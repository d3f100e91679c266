/*
 * Prepares a fighter's picture for the menu by putting a pivot between each tagged piece and its
 * parent, so that the piece can swing about its joint. Awake does the scaling and building in the
 * menu scene; in other scenes it removes this component and its menu. Build gathers the pieces,
 * sorts their sprites into the menu's colour lists and hands over the pivots with their speeds.
 * Start then waits some frames before enabling the menu and setting the player's colour.
 */
#include "body/CharacterUIAssembler.h"

#include <sstream>

#include "body/AssemblySettings.h"
#include "body/AutoAssembleRagdoll2D.h"
#include "body/BodyPartTag.h"
#include "body/PartPictureMenu.h"
#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {

// A renderer without a sprite counts as none, so the colour lists and the pivot calculation need
// no check of their own.
eng::render::SpriteRenderer* spriteOf(const eng::GameObject& go) {
    eng::render::SpriteRenderer* sr = go.GetComponent<eng::render::SpriteRenderer>();
    return sr && sr->sprite() ? sr : nullptr;
}

void add(PartPictureMenu::SpriteList& list, eng::render::SpriteRenderer* sprite) {
    if (sprite) list.emplace_back(sprite);
}

// The preview list that takes the sprites of a body piece of this kind (null for Undefined).
PartPictureMenu::SpriteList* regionList(PartPictureMenu& ui, BodyPartType type) {
    switch (type) {
        case BodyPartType::Head: return &ui.spTeteColor;
        case BodyPartType::Neck: return &ui.spNeckColor;
        case BodyPartType::Body: return &ui.spCorpsColor;
        case BodyPartType::Ventre: return &ui.spVentreColor;
        case BodyPartType::Bassin: return &ui.spBassinColor;
        case BodyPartType::Leg: return &ui.spJambeColor;
        case BodyPartType::Foot: return &ui.spPiedColor;
        case BodyPartType::Arm: return &ui.spArmColor;
        case BodyPartType::Hand: return &ui.spHandColor;
        case BodyPartType::JawTop: return &ui.spJawTopColor;
        case BodyPartType::JawBot: return &ui.spJawBotColor;
        case BodyPartType::Tail: return &ui.spTailColor;
        case BodyPartType::Wings: return &ui.spWingColor;
        case BodyPartType::Tip: return &ui.spTipColor;
        default: return nullptr;
    }
}

}  // namespace

void CharacterUIAssembler::Awake() {
    if (engine().scenes().activeSceneName() == AssemblySettings::MenuSceneName) {
        eng::Log::Debug(AssemblySettings::LogPictureMenuScene, gameObject().name());
        if (AutoAssembleRagdoll2D* ragdoll = autoAssemble.get()) engine().destroy(ragdoll);
        if (!isBuilt) {
            // Scaling comes before building because Build places pivots from the sprites' bounds,
            // and because GetChild(0) must still find the authored child before pieces are moved
            // under pivots.
            ApplyScaleAndOffset();
            Build();
        }
        return;
    }
    engine().destroy(this);
    if (PartPictureMenu* ui = UI.get()) engine().destroy(ui);
}

void CharacterUIAssembler::Start() {
    // Awake may already have asked for this component's destruction, in which case no preview
    // routine may start.
    if (isDestroying()) return;
    StartRoutine(showAfterFrames(waitFrames));
}

eng::Routine CharacterUIAssembler::showAfterFrames(int frames) {
    eng::Log::Debug(AssemblySettings::LogPictureStart, gameObject().name());
    // This flag holds back only the preview; the pivots were already built in Awake. A frame count
    // of 0 or less shows the preview without waiting.
    if (!buildOnStart) co_return;
    for (int waited = 0; waited < frames; ++waited) co_await eng::NextFrame{};
    if (!previewShown) {
        previewShown = true;
        ActivatePreview();
    }
}

void CharacterUIAssembler::ApplyScaleAndOffset() {
    transform().setLocalScale({MenuScale, MenuScale});
    transform().setLocalPosition({0.f, MenuY});
    if (transform().childCount() == 0) return;
    eng::Transform* first = transform().GetChild(0);
    first->setLocalScale({partSize, partSize});
    // The offset is added to the current position, so a second call would shift the child again,
    // unlike the root's values, which are simply set.
    first->setLocalPosition(first->localPosition() + eng::Vec2{0.f, yOffset});
}

void CharacterUIAssembler::ActivatePreview() {
    PartPictureMenu* ui = UI.get();
    if (!ui) return;
    ui->setEnabled(true);
    // Colour 0 stays in force when there is no game state, the player number is out of range or
    // that player's record is empty.
    int color = 0;
    const core::GAME_STATE* gs = core::GAME_STATE::instance.get();
    if (gs && ui->numPlayer >= 0 && ui->numPlayer < static_cast<int>(gs->mechas.size()))
        if (const core::MechaRef& record = gs->mechas[static_cast<size_t>(ui->numPlayer)]) color = record->color;
    ui->setColor(color);
}

// Walks depth first, so a piece is listed before the pieces below it. The list is completed before
// Build inserts pivots, which would otherwise change the children being walked. Decoration sprites
// are put into the menu's lists here and get no pivot.
void CharacterUIAssembler::CollectTaggedPieces(eng::GameObject& node,
                                               std::vector<std::pair<eng::GameObject*, BodyPartTag*>>& out) {
    PartPictureMenu* ui = UI.get();
    for (eng::Transform* child : node.transform().children()) {
        eng::GameObject& go = child->gameObject();
        // Skipping here also skips everything below the object, since the recursion comes later in
        // the loop.
        if (!go.activeInHierarchy() || go.isDestroying()) continue;
        BodyPartTag* tag = go.GetComponent<BodyPartTag>();
        if (go.layer() == BodyLayer && tag) {
            out.emplace_back(&go, tag);
        } else if ((go.layer() == DecorationLayerA || go.layer() == DecorationLayerB) && spriteOf(go)) {
            const BodyPartType type = tag ? tag->partType : BodyPartType::Undefined;
            eng::Log::Debug(AssemblySettings::LogPictureDecoration, go.name(), " (", bodyPartTypeName(type), ")");
            // A decorative sprite without a tag joins no list.
            if (ui && tag && type == BodyPartType::Undefined) add(ui->spVisorColor, spriteOf(go));
            if (ui && tag && type == BodyPartType::Head) add(ui->spTeteColor, spriteOf(go));
        }
        CollectTaggedPieces(go, out);
    }
}

eng::Vec2 CharacterUIAssembler::ComputePivotPoint(const eng::render::SpriteRenderer* pieceSprite,
                                                  const eng::render::SpriteRenderer* parentSprite,
                                                  const eng::GameObject& piece) {
    // Without two sprites there is no meeting point to work out, so the piece turns about its own
    // position.
    if (!pieceSprite || !parentSprite || !pieceSprite->sprite() || !parentSprite->sprite())
        return piece.transform().position();
    return AutoAssembleRagdoll2D::meetingPoint(pieceSprite->bounds(), parentSprite->bounds());
}

void CharacterUIAssembler::Build() {
    // Leaving here keeps isBuilt false and the hierarchy as authored, apart from the scaling
    // already applied.
    if (pivotPrefab.empty() || !engine().templates().has(pivotPrefab)) {
        eng::Log::Error(AssemblySettings::LogPictureNoPivot, gameObject().name(), " ('", pivotPrefab, "')");
        return;
    }
    isBuilt = true;
    pivots_.clear();
    std::vector<eng::Ref<eng::GameObject>> pivots;
    std::vector<float> speeds;
    std::vector<std::pair<eng::Ref<eng::GameObject>, float>> startAngles;
    std::vector<std::pair<eng::GameObject*, BodyPartTag*>> pieces;
    CollectTaggedPieces(gameObject(), pieces);

    PartPictureMenu* ui = UI.get();
    for (auto [piece, tag] : pieces) {
        eng::Transform* parent = piece->transform().parent();
        const eng::render::SpriteRenderer* pieceSprite = spriteOf(*piece);
        const eng::render::SpriteRenderer* parentSprite = parent ? spriteOf(parent->gameObject()) : nullptr;
        eng::Vec2 at = ComputePivotPoint(pieceSprite, parentSprite, *piece);

        if (ui)
            if (PartPictureMenu::SpriteList* list = regionList(*ui, tag->partType)) add(*list, spriteOf(*piece));
        if (tag->partType == BodyPartType::Arm) at.y += armPivotOffsetY;

        // The pivot starts turned as its parent, so its start angle (a local rotation) turns the
        // piece from where it was authored even when the parent is turned.
        eng::GameObject* pivot = engine().instantiate(pivotPrefab, at, parent ? parent->rotation() : 0.f, parent);
        // On failure the piece stays under its old parent and adds neither pivot nor speed, which
        // keeps both lists in step; its sprite has already joined the colour list.
        if (!pivot) continue;
        pivot->setName(std::string(AssemblySettings::PivotPrefix) + piece->name());
        piece->transform().SetParent(&pivot->transform(), true);

        pivots.emplace_back(pivot);
        speeds.push_back(tag->ratioRot);
        pivots_[tag->partType].emplace_back(pivot);
        startAngles.emplace_back(pivot, tag->startRotation);
    }
    // Start angles wait until all pivots are placed. Turning a parent's pivot inside the loop
    // would move the pieces below it before their meeting points were measured.
    for (const auto& [pivot, angle] : startAngles)
        if (pivot) pivot->transform().setLocalRotation(angle);

    Parts = pivots;
    if (ui) {
        ui->parts = Parts;
        ui->angleMax = rotationRange;
        ui->speed = rotationSpeed;
        // Entry i of the speeds belongs to entry i of the parts, so the two lists must be filled
        // and handed over together.
        ui->ratioSpeed = speeds;
    }
    LogPivotSummary();
}

void CharacterUIAssembler::LogPivotSummary() const {
    std::ostringstream os;
    os << AssemblySettings::LogPivotHeader;
    for (const auto& [type, list] : pivots_) {
        os << '\n' << bodyPartTypeName(type) << ": " << list.size();
        for (const eng::Ref<eng::GameObject>& p : list)
            if (p) os << '\n' << AssemblySettings::LogPivotEntryPrefix << p->name();
    }
    eng::Log::Debug(os.str());
}

// Appends descendants depth first, each parent before its children; the starting node is left out
// and inactive objects are included. The output list is not cleared.
void CharacterUIAssembler::CollectDescendants(eng::GameObject& node, std::vector<eng::GameObject*>& out) {
    for (eng::Transform* child : node.transform().children()) {
        out.push_back(&child->gameObject());
        CollectDescendants(child->gameObject(), out);
    }
}

void CharacterUIAssembler::ScaleSubtree(eng::GameObject& node, float factor) {
    eng::Transform& t = node.transform();
    t.setLocalPosition(t.localPosition() * factor);
    t.setLocalScale(t.localScale() * factor);
    for (eng::Transform* child : t.children()) ScaleSubtree(child->gameObject(), factor);
}

}  // namespace body
