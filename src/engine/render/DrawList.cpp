/*
 * Gathers triangles into one shared vertex array and one shared index array, with an item record
 * for each piece naming its range and how it is drawn. An item takes the clip current when it is
 * added, so setClip comes before the adds it should affect. submit sorts item numbers by key,
 * merges neighbouring items with equal state and hands each run to the back end. It leaves the
 * items in place, so a new frame starts with clear. Textures are held as bare pointers, and
 * collectTextures hands out the shares that can keep them alive.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng::render {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
    clips_.clear();
    // The current clip is an index into clips_, so it must not outlive the entries dropped above.
    currentClip_ = -1;
}

void DrawList::setClip(std::optional<ClipRect> clip) {
    if (!clip) {
        currentClip_ = -1;
        return;
    }
    // Only the current rectangle is compared. Setting A, B, A stores three entries, and submit,
    // which compares indices, treats the two A's as different clips.
    if (currentClip_ < 0 || !(clips_[currentClip_] == *clip)) {
        clips_.push_back(*clip);
        currentClip_ = static_cast<int>(clips_.size()) - 1;
    }
}

// Growing either array can move it, so a slot has to be filled before anything else is added. The
// counts must not be negative.
DrawList::Slot DrawList::add(SortKey key, const Texture* texture, BlendMode blend, int vertexCount, int indexCount) {
    int base = static_cast<int>(vertices_.size());
    uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    vertices_.resize(vertices_.size() + vertexCount);
    indices_.resize(indices_.size() + indexCount);
    Item it;
    // The layer fills the high half and the order, shifted to be non-negative, the low half, so
    // one integer comparison sorts by both. Layer 1 with order -1 gives 0x17FFFFFFF, still above
    // layer 0's largest key, 0xFFFFFFFF.
    it.key = (static_cast<int64_t>(key.layer) << 32) + (static_cast<int64_t>(key.order) + 0x80000000LL);
    it.seq = static_cast<uint32_t>(items_.size());
    it.texture = texture;
    it.blend = blend;
    it.firstIndex = firstIndex;
    it.indexCount = static_cast<uint32_t>(indexCount);
    it.baseVertex = static_cast<uint32_t>(base);
    it.clip = currentClip_;
    items_.push_back(it);
    // Indices are written relative to the item and rebased onto the shared array in submit().
    return {vertices_.data() + base, indices_.data() + firstIndex};
}

// The last item's ranges end the shared arrays, so cutting their tails disturbs no other item.
// Counts larger than the slot change nothing and negative ones act as 0. The indices kept must
// refer only to vertices that are kept.
void DrawList::shrinkLast(int vertexCount, int indexCount) {
    if (items_.empty()) return;
    Item& it = items_.back();
    if (indexCount < static_cast<int>(it.indexCount)) {
        it.indexCount = static_cast<uint32_t>(std::max(indexCount, 0));
        indices_.resize(it.firstIndex + it.indexCount);
    }
    size_t end = it.baseVertex + static_cast<size_t>(std::max(vertexCount, 0));
    if (end < vertices_.size()) vertices_.resize(end);
    // Without indices the item would draw nothing; once it is dropped, the next add reuses its
    // seq.
    if (it.indexCount == 0) items_.pop_back();
}

namespace {
// The two triangles of a quad, by its corners.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

// Quad q owns vertices 4q to 4q+3 and indices 6q to 6q+5, so the slot must hold at least q+1
// quads. For q = 1 the indices are 4, 5, 6, 4, 6, 7, still relative to the item.
void DrawList::Slot::putQuad(int q, const Vec2 (&corners)[4], Color32 color, float u0, float v0, float u1,
                             float v1) const {
    RenderVertex* v = vertices + q * 4;
    v[0] = {corners[0].x, corners[0].y, color, u0, v0};
    v[1] = {corners[1].x, corners[1].y, color, u1, v0};
    v[2] = {corners[2].x, corners[2].y, color, u1, v1};
    v[3] = {corners[3].x, corners[3].y, color, u0, v1};
    int* ix = indices + q * 6;
    for (int k = 0; k < 6; ++k) ix[k] = q * 4 + kQuad[k];
}

void DrawList::addQuad(SortKey key, const Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]) {
    Slot s = add(key, texture, blend, 4, 6);
    std::copy(std::begin(corners), std::end(corners), s.vertices);
    std::copy(std::begin(kQuad), std::end(kQuad), s.indices);
}

void DrawList::addQuad(SortKey key, const Texture* texture, BlendMode blend, const Vec2 (&corners)[4], Color32 color,
                       float u0, float v0, float u1, float v1) {
    add(key, texture, blend, 4, 6).putQuad(0, corners, color, u0, v0, u1, v1);
}

// The index values are copied unchanged because they are relative to their item; only the item's
// offsets move. `other` must be a different list, as its items are read while items_ grows.
void DrawList::append(const DrawList& other) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    const int clipBase = static_cast<int>(clips_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.insert(indices_.end(), other.indices_.begin(), other.indices_.end());
    clips_.insert(clips_.end(), other.clips_.begin(), other.clips_.end());
    for (Item it : other.items_) {
        // Renumbering puts the appended items after this list's own where keys are equal, and
        // keeps their order among themselves.
        it.seq = static_cast<uint32_t>(items_.size());
        it.firstIndex += firstIndex;
        it.baseVertex += base;
        // -1 means uncut and must stay -1, or the item would pick up one of the stored rectangles.
        if (it.clip >= 0) it.clip += clipBase;
        items_.push_back(it);
    }
}

namespace {
// FNV-1a over 64 bits.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};
}  // namespace

uint64_t DrawList::fingerprint() const {
    Digest d;
    d.value(items_.size());
    for (const Item& it : items_) {
        d.value(it.key);
        d.value(it.texture);
        // The address alone would miss a change of version in the same texture.
        d.value(it.texture ? it.texture->version() : 0);
        d.value(static_cast<int>(it.blend));
        // The rectangle is hashed rather than its index, so lists that numbered their clips
        // differently can still match.
        d.value(it.clip >= 0 ? clips_[it.clip] : ClipRect{-1, -1, -1, -1});
        d.value(it.indexCount);
        // Indices relative to the item, so the same shapes at another place in the list match.
        for (uint32_t k = 0; k < it.indexCount; ++k) d.value(indices_[it.firstIndex + k]);
    }
    static_assert(sizeof(RenderVertex) == 5 * 4, "vertices are hashed as their bytes");
    d.bytes(vertices_.data(), vertices_.size() * sizeof(RenderVertex));
    return d.h;
}

// Skipping a repeat of the previous texture keeps the scratch list short; sorting by address then
// lets unique remove the rest. A texture that no shared_ptr owns gives an empty lock and is left
// out.
void DrawList::collectTextures(std::vector<std::shared_ptr<const Texture>>& out) const {
    std::vector<const Texture*> seen;
    for (const Item& it : items_)
        if (it.texture && (seen.empty() || seen.back() != it.texture)) seen.push_back(it.texture);
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (const Texture* t : seen)
        if (auto sp = t->weak_from_this().lock()) out.push_back(std::move(sp));
}

void DrawList::submit(RenderBackend& backend) {
    batches_ = 0;
    if (items_.empty()) return;
    sorted_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) sorted_[i] = static_cast<int>(i);
    // std::sort does not keep equal elements in order, so seq breaks ties and overlapping items of
    // one key draw in the order they were added.
    std::sort(sorted_.begin(), sorted_.end(), [this](int a, int b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    std::vector<int>& batch = batch_;
    batch.clear();
    const Texture* tex = nullptr;
    BlendMode blend = BlendMode::Normal;
    int clip = -1;
    auto flush = [&] {
        if (batch.empty()) return;
        // Every call passes the whole vertex array; the batch's indices pick out the part it uses.
        backend.drawGeometry(tex, blend, vertices_.data(), static_cast<int>(vertices_.size()), batch.data(),
                             static_cast<int>(batch.size()));
        ++batches_;
        batch.clear();
    };
    for (int idx : sorted_) {
        const Item& it = items_[idx];
        // The flush has to come before the clip and the state change, since it draws with the old
        // tex and blend under the clip the back end still has.
        if (!batch.empty() && (it.texture != tex || it.blend != blend || it.clip != clip)) flush();
        if (it.clip != clip) {
            backend.setClip(it.clip >= 0 ? &clips_[it.clip] : nullptr);
            clip = it.clip;
        }
        tex = it.texture;
        blend = it.blend;
        // Adding baseVertex turns item indices into array indices: a quad at base 4 becomes 4, 5,
        // 6, 4, 6, 7.
        for (uint32_t k = 0; k < it.indexCount; ++k) batch.push_back(indices_[it.firstIndex + k] + static_cast<int>(it.baseVertex));
    }
    flush();
    // The clip is lifted so that it does not cut whatever is drawn after this list.
    if (clip >= 0) backend.setClip(nullptr);
}

}  // namespace eng::render
