/*
 * Turns one sprite into a grid of block objects that are drawn as it is. The constructor copies
 * the drawing settings and lays the cells out around the picture's centre. A caller gets a cell's
 * rectangle from pixels and passes it to makeBlock with an object to fill, which makeObject can
 * supply. A base without a sprite leaves no cells, so count is 0 and pixels yields nothing.
 */
#include "world/BlockCutter.h"

#include <algorithm>

#include "body/BodySettings.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"
#include "world/appartement.h"

namespace world {

BlockCutter::BlockCutter(const eng::render::SpriteRenderer& base, int columns, int rows)
    : material_(base.material()),
      colour_(base.color()),
      flipX_(base.flipX()),
      flipY_(base.flipY()),
      sortingLayer_(base.sortingLayerName()),
      sortingOrder_(base.sortingOrder()) {
    const eng::render::SpritePtr& sprite = base.sprite();
    if (!sprite) return;
    texture_ = sprite->texture();
    rect_ = sprite->rect();
    ppu_ = sprite->pixelsPerUnit();
    border_ = sprite->border();
    const eng::Vec2 size = sprite->size();
    // The grid starts half a picture from the centre: a sprite of 4 by 2 units starts at (-2, -1).
    origin_ = size * -0.5f;
    cells_ = body::BlockGrid::layoutCells(body::BlockGrid::splitSizes({}, size.x, std::max(columns, 1)),
                                          body::BlockGrid::splitSizes({}, size.y, std::max(rows, 1)), origin_);
}

std::optional<body::BlockGrid::PixelRect> BlockCutter::pixels(int k) const {
    // The range check also keeps a negative k from turning into a huge index in the cast below.
    if (!texture_ || k < 0 || k >= count()) return std::nullopt;
    return body::BlockGrid::cellPixels(rect_, ppu_, origin_, cells_[static_cast<size_t>(k)], texture_->width(),
                                       texture_->height());
}

eng::GameObject* BlockCutter::makeObject(int k, eng::Transform& parent, int layer) const {
    eng::GameObject* go = eng::GameObject::Create(WorldSettings::blockName(k), &parent);
    go->setTag(std::string(body::BodySettings::BlockTag));
    go->setLayer(layer);
    return go;
}

appartement* BlockCutter::makeBlock(eng::GameObject& go, const body::BlockGrid::PixelRect& px) const {
    auto cut = eng::render::Sprite::Create(texture_,
                                           eng::render::Rect{static_cast<float>(px.x), static_cast<float>(px.y),
                                                             static_cast<float>(px.width), static_cast<float>(px.height)},
                                           {0.5f, 0.5f}, ppu_, border_);
    eng::Vec2 at = body::BlockGrid::blockPosition(rect_, ppu_, px);
    // The renderer's flip mirrors each cut only within itself, so its place must be mirrored as
    // well: a block at x 1.5 moves to -1.5. Without this the picture would come out with its
    // pieces in the wrong order.
    if (flipX_) at.x = -at.x;
    if (flipY_) at.y = -at.y;
    go.transform().setLocalPosition(at);
    go.transform().setLocalRotation(0.f);
    go.transform().setLocalScale({1.f, 1.f});
    auto* r = go.AddComponent<eng::render::SpriteRenderer>(cut);
    r->setMaterial(material_);
    r->setColor(colour_);
    r->setFlipX(flipX_);
    r->setFlipY(flipY_);
    r->setSortingLayerName(sortingLayer_);
    r->setSortingOrder(sortingOrder_);
    auto* block = go.AddComponent<appartement>();
    block->sp = r;
    return block;
}

}  // namespace world
