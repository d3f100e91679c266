#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTypes.h"

namespace eng::render {

class Texture;

// Where an item sits in the draw order: sorting layer rank first, then the order in the layer;
// items with equal keys keep the order they were added in.
struct SortKey {
    int layer = 0;
    int order = 0;
};

// The triangles of one frame, gathered from every renderer, then sorted and handed to a back
// end with neighbouring items of the same texture and blend merged into one call.
class DrawList {
public:
    void clear();

    // Items added from now on are cut to this rectangle (none: uncut). Items with different
    // rectangles are never merged.
    void setClip(std::optional<ClipRect> clip);

    // Adds an item of `vertexCount` vertices and `indexCount` indices (relative to the item's
    // first vertex); returns where to write them. The pointers stay valid until the next add.
    struct Slot {
        RenderVertex* vertices;
        int* indices;
        // Writes the q-th quad of a slot of quads: its corners in order around it, the texture's
        // (u0, v0) at the first corner and (u1, v1) at the third.
        void putQuad(int q, const Vec2 (&corners)[4], Color32 color, float u0, float v0, float u1, float v1) const;
    };
    Slot add(SortKey key, const Texture* texture, BlendMode blend, int vertexCount, int indexCount);
    // Gives back the unused tail of the last item's slot (fewer vertices and indices than asked).
    void shrinkLast(int vertexCount, int indexCount);
    // One textured quad, corners in order around it.
    void addQuad(SortKey key, const Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]);
    // The same of one colour, its texture coordinates as putQuad takes them.
    void addQuad(SortKey key, const Texture* texture, BlendMode blend, const Vec2 (&corners)[4], Color32 color, float u0,
                 float v0, float u1, float v1);

    // Adds a share of every texture the items use (each once) to `out`.
    void collectTextures(std::vector<std::shared_ptr<const Texture>>& out) const;
    // Sorts and draws everything (the caller begins and ends the frame).
    void submit(RenderBackend& backend);

    // Adds every item of `other` after this list's own, as if they had been added here.
    void append(const DrawList& other);
    // A digest of everything the list would draw: geometry, order, clips, and each texture with
    // its version. Two lists with the same digest draw the same pixels (the textures they name
    // kept alive in between, so an address is never another texture's).
    uint64_t fingerprint() const;

    size_t itemCount() const { return items_.size(); }
    size_t vertexCount() const { return vertices_.size(); }
    int lastBatchCount() const { return batches_; }

private:
    struct Item {
        int64_t key;
        uint32_t seq;
        const Texture* texture;
        BlendMode blend;
        uint32_t firstIndex;
        uint32_t indexCount;
        uint32_t baseVertex;
        int clip;
    };
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::vector<ClipRect> clips_;
    int currentClip_ = -1;
    std::vector<int> sorted_;
    std::vector<int> batch_;
    int batches_ = 0;
};

}  // namespace eng::render
