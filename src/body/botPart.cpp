/*
 * Cuts a sprite into child objects, each with its own renderer showing one cell of the texture.
 * Start or GenerateNow launches the slice coroutine, which asks cells for rectangles in local
 * units, converts them to texture pixels and pauses between groups of pieces to spread the work
 * over frames. Calling GenerateNow again adds another set of children, because the earlier ones
 * are not removed.
 */
#include "body/botPart.h"

#include <algorithm>

#include "body/BodySettings.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {
constexpr int PiecesPerFrame = 5;
// Pieces must cover more than this many pixels on each side.
constexpr float MinPiecePixels = 1.f;
}  // namespace

void botPart::Start() {
    if (generateOnStart) GenerateNow();
}

void botPart::GenerateNow() { StartRoutine(slice()); }

std::vector<eng::render::Rect> botPart::cells(eng::Vec2 size) const {
    if (mode == BlockLayoutMode::CustomRects) return customLocalRects;
    const int nx = std::max(gridX, 1), ny = std::max(gridY, 1);
    const float cw = size.x / static_cast<float>(nx), ch = size.y / static_cast<float>(ny);
    std::vector<eng::render::Rect> out;
    out.reserve(static_cast<size_t>(nx * ny));
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c)
            out.push_back({-size.x * 0.5f + static_cast<float>(c) * cw, -size.y * 0.5f + static_cast<float>(r) * ch, cw, ch});
    return out;
}

eng::Routine botPart::slice() {
    if (!sourceRenderer) sourceRenderer = GetComponent<eng::render::SpriteRenderer>();
    eng::render::SpriteRenderer* source = sourceRenderer.get();
    eng::render::SpritePtr sprite = source ? source->sprite() : nullptr;
    if (!sprite || !sprite->texture()) {
        eng::Log::Error(BodySettings::LogSlicerNoTexture, gameObject().name());
        co_return;
    }
    const float ppu = sprite->pixelsPerUnit();
    const eng::render::Rect rect = sprite->rect();
    const eng::Vec2 size = sprite->size();
    const eng::Vec2 origin = size * -0.5f;
    const std::vector<eng::render::Rect> pieces = cells(size);
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const eng::render::Rect& cell = pieces[static_cast<size_t>(i)];
        if (cell.width * ppu > MinPiecePixels && cell.height * ppu > MinPiecePixels) {
            // Shifts a cell from centre-based units to pixels inside the sprite's rect: a 4 by 2
            // unit sprite at 100 pixels per unit has origin.x -2, so a cell at x -1 starts 100
            // pixels into the rect.
            auto cut = eng::render::Sprite::Create(sprite->texture(),
                                                   {rect.x + ppu * (cell.x - origin.x), rect.y + ppu * (cell.y - origin.y),
                                                    cell.width * ppu, cell.height * ppu},
                                                   {0.5f, 0.5f}, ppu);
            eng::GameObject* go = eng::GameObject::Create(BodySettings::blockName(i), &transform());
            go->transform().setLocalPosition(cell.center());
            auto* r = go->AddComponent<eng::render::SpriteRenderer>(cut);
            // The coroutine may have been suspended since the last piece, so the renderer is
            // looked up again; if it is gone, the piece simply gets no copied look.
            if ((source = sourceRenderer.get())) {
                r->setMaterial(source->material());
                r->setColor(source->color());
                r->setFlipX(source->flipX());
                r->setFlipY(source->flipY());
                r->setSortingLayerName(source->sortingLayerName());
                r->setSortingOrder(source->sortingOrder());
            }
        }
        // Index 0 passes this test too, so eight cells pause after pieces 0 and 5; cells too small
        // to cut still count.
        if (i % PiecesPerFrame == 0) co_await eng::NextFrame{};
    }
    if (disableParentRenderer)
        if ((source = sourceRenderer.get())) source->setEnabled(false);
}

}  // namespace body
