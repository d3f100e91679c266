#include "engine/render/SdlRendererBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/PictureCopier.h"
#include "engine/render/SpanRasterizer.h"
#include "engine/render/Texture.h"

namespace eng::render {

static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "RenderVertex must match SDL_Vertex");
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// A texture not drawn for this many frames loses its SDL copy.
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kGarbageEvery = 120;

SDL_BlendMode toSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool allAlike(const std::vector<Color32>& pixels) {
    for (const Color32& p : pixels)
        if (!(p == pixels.front())) return false;
    return !pixels.empty();
}

bool allOpaque(const std::vector<Color32>& pixels) {
    for (const Color32& p : pixels)
        if (p.a != 255) return false;
    return true;
}

// Picture quads smaller than this (in pixels) stay triangles in SDL's software renderer: a
// rectangle copy costs more to set up than a small triangle pair costs to shade.
constexpr float kMinCopyArea = 2000.f;
// Copies made to a drawn size: at most this many per picture, none larger than this.
constexpr size_t kMaxSizedCopies = 4;
constexpr int64_t kMaxSizedPixels = 2048 * 2048;

// How far past the output a triangle may reach before it is cut to the output.
constexpr float kClipMargin = 2.f;

RenderVertex lerp(const RenderVertex& a, const RenderVertex& b, float t) {
    auto channel = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    return {a.x + (b.x - a.x) * t,
            a.y + (b.y - a.y) * t,
            Color32{channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                    channel(a.color.a, b.color.a)},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Keeps the part of a convex polygon on the inner side of one edge of the output.
int clipEdge(const RenderVertex* in, int n, RenderVertex* out, bool vertical, float bound, bool keepBelow) {
    auto value = [vertical](const RenderVertex& p) { return vertical ? p.x : p.y; };
    auto inside = [&](const RenderVertex& p) { return keepBelow ? value(p) <= bound : value(p) >= bound; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const RenderVertex& a = in[i];
        const RenderVertex& b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) out[m++] = lerp(a, b, (bound - value(a)) / (value(b) - value(a)));
    }
    return m;
}

// Every corner the indices name is drawn at full strength.
bool solidCorners(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    for (int i = 0; i < indexCount; ++i) {
        const int k = indices[i];
        if (k < 0 || k >= vertexCount || vertices[k].color.a != 255) return false;
    }
    return true;
}
}  // namespace

SdlRendererBackend::~SdlRendererBackend() { releaseRenderer(); }

void SdlRendererBackend::adoptRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRendererBackend::releaseRenderer() {
    for (auto& [key, c] : textures_) destroyCopies(c);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRendererBackend::beginFrame(const Color& clear) {
    if (!renderer_) return;
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    Color32 c = Color32::From(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SdlRendererBackend::Cached* SdlRendererBackend::resolve(const Texture& t) {
    if (t.isDestroyed() || t.width() <= 0 || t.height() <= 0) return nullptr;
    Cached& c = textures_[&t];
    // The same address may belong to a new texture once the old one has died.
    std::shared_ptr<const Texture> alive = c.source.lock();
    if (alive.get() != &t) {
        destroyCopies(c);
        c = Cached{};
        c.source = t.weak_from_this();
    }
    if (!c.texture) {
        // Held in the layout SDL blends fastest (ours is converted on upload).
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!c.texture) {
            Log::Error("Render: cannot make a ", t.width(), "x", t.height(), " texture: ", SDL_GetError());
            textures_.erase(&t);
            return nullptr;
        }
        c.version = 0;
    }
    if (c.version != t.version()) {
        upload_.resize(t.pixels().size());
        SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, t.pixels().data(), t.width() * 4,
                          SDL_PIXELFORMAT_ARGB8888, upload_.data(), t.width() * 4);
        SDL_UpdateTexture(c.texture, nullptr, upload_.data(), t.width() * 4);
        // SDL's software renderer samples triangles at the nearest texel; its rectangle copies
        // are kept to the same (a smoothed copy there goes through a scratch picture each time).
        const bool nearest = software_ || t.filterMode() == FilterMode::Point;
        SDL_SetTextureScaleMode(c.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        c.version = t.version();
        c.opaque = allOpaque(t.pixels());
        c.uniform = allAlike(t.pixels());
    }
    c.lastUsed = frame_;
    return &c;
}

void SdlRendererBackend::drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (!renderer_ || indexCount < 3 || vertexCount <= 0) return;
    Cached* c = nullptr;
    if (texture) {
        c = resolve(*texture);
        if (!c) return;
    }
    indexCount -= indexCount % 3;
    // Triangles that cover what lies below (an opaque picture or a plain colour at full strength)
    // are drawn without blending; blending them would give the same pixels, much slower in SDL's
    // software renderer, which blends a triangle through a scratch picture of its whole box. A
    // run that mixes both (neighbouring items merged into one call) is cut into its solid and
    // blended stretches, in their order.
    const bool canCover = blend == BlendMode::Normal && (!texture || c->opaque);
    if (!canCover) {
        drawRun(texture, c, blend, false, vertices, vertexCount, indices, indexCount);
        return;
    }
    int from = 0;
    bool solid = solidCorners(vertices, vertexCount, indices, 3);
    for (int i = 3; i < indexCount; i += 3) {
        const bool next = solidCorners(vertices, vertexCount, indices + i, 3);
        if (next == solid) continue;
        drawRun(texture, c, blend, solid, vertices, vertexCount, indices + from, i - from);
        from = i;
        solid = next;
    }
    drawRun(texture, c, blend, solid, vertices, vertexCount, indices + from, indexCount - from);
}

void SdlRendererBackend::drawRun(const Texture* texture, Cached* c, BlendMode blend, bool solid,
                                 const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = c->texture;
        if (solid) ++unblendedDraws_;
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : toSdl(blend));
    }
    if (!texture && software_ && directSurface()) {
        fillTriangles(solid, blend, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (!texture && software_) {
        // Where the frame cannot be filled directly, rectangles among the run (a sky, a
        // backdrop, a block) are filled as bands; the other triangles are drawn as they come.
        int pending = 0;
        for (int i = 0; i + 6 <= indexCount;) {
            // A lone triangle before it may have shifted a rectangle's pair off the even places.
            if (!fillBands(vertices, vertexCount, indices + i, 6, blend, solid)) {
                i += 3;
                continue;
            }
            fillTriangles(solid, blend, vertices, vertexCount, indices + pending, i - pending);
            pending = i += 6;
        }
        if (pending > 0) SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : toSdl(blend));
        fillTriangles(solid, blend, vertices, vertexCount, indices + pending, indexCount - pending);
        return;
    }
    if (texture && software_) {
        copyQuads(*texture, *c, vertices, vertexCount, indices, indexCount);
        return;
    }
    renderTriangles(tex, vertices, vertexCount, indices, indexCount);
}

void SdlRendererBackend::renderTriangles(SDL_Texture* tex, const RenderVertex* vertices, int vertexCount,
                                         const int* indices, int indexCount) {
    if (indexCount < 3) return;
    // Only plain triangles are cut: SDL's software renderer takes texture places at whole texels,
    // which a cut triangle of a small picture would no longer span.
    if (!tex && reachesFarOut(vertices, vertexCount, indices, indexCount)) {
        clipToOutput(vertices, vertexCount, indices, indexCount);
        vertices = clipped_.data();
        vertexCount = static_cast<int>(clipped_.size());
        indices = clippedIndices_.data();
        indexCount = static_cast<int>(clippedIndices_.size());
        if (indexCount < 3) return;
    }
    const auto* v = reinterpret_cast<const SDL_Vertex*>(vertices);
    if (SDL_RenderGeometry(renderer_, tex, v, vertexCount, indices, indexCount) != 0) {
        Log::Debug("Render: SDL_RenderGeometry failed: ", SDL_GetError());
    }
}

SDL_Surface* SdlRendererBackend::directSurface() {
    // 32-bit pixels with red, green and blue where PixelTarget has them.
    SDL_Surface* surface = frameSurface();
    const bool usable = surface && surface->format && surface->format->BytesPerPixel == 4 &&
                        surface->format->Rmask == 0x00FF0000u && surface->format->Gmask == 0x0000FF00u &&
                        surface->format->Bmask == 0x000000FFu;
    return usable ? surface : nullptr;
}

bool SdlRendererBackend::beginDirect(PixelTarget& target) {
    // SDL's software renderer draws into a surface we can reach: what SDL holds queued is drawn
    // first, then we write into the surface ourselves.
    SDL_Surface* surface = directSurface();
    if (!surface) return false;
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    locked_ = SDL_MUSTLOCK(surface) ? surface : nullptr;
    target.pixels = static_cast<uint32_t*>(surface->pixels);
    target.width = surface->w;
    target.height = surface->h;
    target.pitch = surface->pitch / 4;
    target.keepsCoverage = surface->format->Amask == 0xFF000000u;
    target.clip = clip_ ? *clip_ : ClipRect{0, 0, surface->w, surface->h};
    return true;
}

void SdlRendererBackend::endDirect() {
    if (locked_) SDL_UnlockSurface(locked_);
    locked_ = nullptr;
}

void SdlRendererBackend::drawPictureTriangles(const Texture& texture, SDL_Texture* tex, const RenderVertex* vertices,
                                              int vertexCount, const int* indices, int indexCount) {
    if (indexCount < 3) return;
    // SDL's software renderer sets up each textured triangle at a cost that dwarfs the few pixels
    // of a small one: they are filled straight into the frame too.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &blend);
    PixelTarget target;
    if ((blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) ||
        !beginDirect(target)) {
        renderTriangles(tex, vertices, vertexCount, indices, indexCount);
        return;
    }
    const auto mode = blend == SDL_BLENDMODE_NONE  ? SpanRasterizer::Mode::Replace
                      : blend == SDL_BLENDMODE_ADD ? SpanRasterizer::Mode::Add
                                                   : SpanRasterizer::Mode::Blend;
    const SpanRasterizer::Texels texels{texture.pixels().data(), texture.width(), texture.height()};
    SpanRasterizer::fillTexturedTriangles(target, mode, texels, vertices, vertexCount, indices, indexCount);
    endDirect();
}

void SdlRendererBackend::fillTriangles(bool solid, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                                       const int* indices, int indexCount) {
    if (indexCount < 3) return;
    // SDL's software renderer shades a plain triangle over its whole box, and blends it through
    // a scratch picture of that box made anew each time: plain triangles are filled span by
    // span straight into the frame instead.
    PixelTarget target;
    if (!beginDirect(target)) {
        renderTriangles(nullptr, vertices, vertexCount, indices, indexCount);
        return;
    }
    const auto mode = solid ? SpanRasterizer::Mode::Replace
                            : blend == BlendMode::Additive ? SpanRasterizer::Mode::Add : SpanRasterizer::Mode::Blend;
    SpanRasterizer::fillTriangles(target, mode, vertices, vertexCount, indices, indexCount);
    endDirect();
}

bool SdlRendererBackend::quadCopy(const Texture& texture, const RenderVertex* vertices, int vertexCount,
                                  const int* six, QuadCopy& out) {
    // Two triangles over four distinct corners of an upright rectangle, one colour, and texture
    // places that follow x and y alone (a picture scaled, maybe mirrored, never turned).
    const RenderVertex* corner[4];
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        const int k = six[i];
        if (k < 0 || k >= vertexCount) return false;
        const RenderVertex* p = &vertices[k];
        bool seen = false;
        for (int j = 0; j < n && !seen; ++j) seen = corner[j]->x == p->x && corner[j]->y == p->y;
        if (seen) continue;
        if (n == 4) return false;
        corner[n++] = p;
    }
    if (n != 4) return false;
    // Each triangle must have three distinct corners (else the pair does not cover the box).
    for (int t = 0; t < 6; t += 3) {
        const RenderVertex &a = vertices[six[t]], &b = vertices[six[t + 1]], &c = vertices[six[t + 2]];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0.f) return false;
    }
    float x0 = corner[0]->x, x1 = x0, y0 = corner[0]->y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corner[i]->x);
        x1 = std::max(x1, corner[i]->x);
        y0 = std::min(y0, corner[i]->y);
        y1 = std::max(y1, corner[i]->y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    float uAtX0 = 0.f, uAtX1 = 0.f, vAtY0 = 0.f, vAtY1 = 0.f;
    bool haveU0 = false, haveU1 = false, haveV0 = false, haveV1 = false;
    auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-6f; };
    auto take = [&](float value, float& slot, bool& have) {
        if (have) return same(slot, value);
        slot = value;
        have = true;
        return true;
    };
    for (int i = 0; i < 4; ++i) {
        const RenderVertex& p = *corner[i];
        if (!(p.color == corner[0]->color)) return false;
        const bool left = p.x == x0, top = p.y == y0;
        if (!left && p.x != x1) return false;
        if (!top && p.y != y1) return false;
        if (!take(p.u, left ? uAtX0 : uAtX1, left ? haveU0 : haveU1)) return false;
        if (!take(p.v, top ? vAtY0 : vAtY1, top ? haveV0 : haveV1)) return false;
    }
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const float su0 = std::min(uAtX0, uAtX1) * tw, su1 = std::max(uAtX0, uAtX1) * tw;
    const float sv0 = std::min(vAtY0, vAtY1) * th, sv1 = std::max(vAtY0, vAtY1) * th;
    const int sx = static_cast<int>(std::lround(su0)), sy = static_cast<int>(std::lround(sv0));
    const int sw = static_cast<int>(std::lround(su1)) - sx, sh = static_cast<int>(std::lround(sv1)) - sy;
    if (sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > texture.width() || sy + sh > texture.height()) return false;
    out.source = {sx, sy, sw, sh};
    out.x = x0;
    out.y = y0;
    out.w = x1 - x0;
    out.h = y1 - y0;
    out.flipX = uAtX0 > uAtX1;
    out.flipY = vAtY0 > vAtY1;
    out.color = corner[0]->color;
    return true;
}

void SdlRendererBackend::destroyCopies(Cached& c) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    for (Oriented& o : c.oriented) {
        if (o.texture) SDL_DestroyTexture(o.texture);
        o = Oriented{};
    }
    c.texture = nullptr;
    for (Sized& e : c.sized)
        if (e.texture) SDL_DestroyTexture(e.texture);
    c.sized.clear();
}

SDL_Texture* SdlRendererBackend::orientedCopy(const Texture& t, Cached& c, bool flipX, bool flipY) {
    // SDL's software renderer mirrors a copy through a scratch picture each time: a picture
    // copied mirrored (ours keep their bottom row first, so an upright picture is mirrored top to
    // bottom for SDL) gets a texture of its own the other way round, remade when it changes.
    if (!flipX && !flipY) return c.texture;
    Oriented& o = c.oriented[(flipX ? 1 : 0) + (flipY ? 2 : 0) - 1];
    if (!o.texture) {
        o.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!o.texture) return nullptr;
        SDL_SetTextureScaleMode(o.texture, SDL_ScaleModeNearest);
        o.version = 0;
    }
    if (o.version != t.version()) {
        const int w = t.width(), h = t.height();
        upload_.resize(t.pixels().size());
        const Color32* px = t.pixels().data();
        for (int y = 0; y < h; ++y) {
            const Color32* from = px + static_cast<size_t>(flipY ? h - 1 - y : y) * w;
            uint32_t* to = upload_.data() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                const Color32 p = from[flipX ? w - 1 - x : x];
                to[x] = (static_cast<uint32_t>(p.a) << 24) | (static_cast<uint32_t>(p.r) << 16) | (static_cast<uint32_t>(p.g) << 8) | p.b;
            }
        }
        SDL_UpdateTexture(o.texture, nullptr, upload_.data(), w * 4);
        o.version = t.version();
    }
    return o.texture;
}

SDL_Texture* SdlRendererBackend::sizedCopy(const Texture& t, Cached& c, const QuadCopy& q, int w, int h) {
    // A picture drawn at the same size, part, orientation and tint frame after frame gets a copy
    // made to that size with the tint in it: SDL's software renderer copies it pixel for pixel
    // (skipping clear pixels) instead of scaling and tinting it each frame. A size seen for the
    // first time is only noted, so pictures that grow or fade never make copies.
    if (static_cast<int64_t>(w) * h > kMaxSizedPixels) return nullptr;
    Sized* found = nullptr;
    for (Sized& e : c.sized)
        if (e.w == w && e.h == h && e.source == q.source && e.flipX == q.flipX && e.flipY == q.flipY && e.tint == q.color)
            found = &e;
    if (!found) {
        if (c.sized.size() >= kMaxSizedCopies) {
            auto oldest = std::min_element(c.sized.begin(), c.sized.end(),
                                           [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->texture) SDL_DestroyTexture(oldest->texture);
            c.sized.erase(oldest);
        }
        c.sized.push_back(Sized{nullptr, w, h, q.source, q.flipX, q.flipY, q.color, 0, frame_, frame_});
        return nullptr;
    }
    found->lastUsed = frame_;
    if (found->firstSeen == frame_) return nullptr;  // seen twice in one frame: still new
    if (!found->texture) {
        found->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!found->texture) return nullptr;
        SDL_SetTextureScaleMode(found->texture, SDL_ScaleModeNearest);
    }
    if (found->version != t.version()) {
        // The texels SDL's scaled copy takes (16.16 steps from the middle of the first one);
        // our rows run bottom first.
        const std::vector<Color32>& px = t.pixels();
        const int tw = t.width();
        const ClipRect& s = q.source;
        const uint32_t stepX = (static_cast<uint32_t>(s.width) << 16) / static_cast<uint32_t>(w);
        const uint32_t stepY = (static_cast<uint32_t>(s.height) << 16) / static_cast<uint32_t>(h);
        upload_.resize(static_cast<size_t>(w) * h);
        uint32_t posY = stepY / 2;
        for (int y = 0; y < h; ++y, posY += stepY) {
            const int along = std::min(s.height - 1, static_cast<int>(posY >> 16));
            const int row = q.flipY ? s.y + s.height - 1 - along : s.y + along;
            const Color32* from = px.data() + static_cast<size_t>(row) * tw + s.x;
            uint32_t* to = upload_.data() + static_cast<size_t>(y) * w;
            uint32_t posX = stepX / 2;
            for (int x = 0; x < w; ++x, posX += stepX) {
                const int across = std::min(s.width - 1, static_cast<int>(posX >> 16));
                const Color32 p = from[q.flipX ? s.width - 1 - across : across];
                const uint32_t r = p.r * q.color.r / 255u, g = p.g * q.color.g / 255u, b = p.b * q.color.b / 255u;
                const uint32_t a = p.a * q.color.a / 255u;
                to[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UpdateTexture(found->texture, nullptr, upload_.data(), w * 4);
        found->version = t.version();
    }
    return found->texture;
}

void SdlRendererBackend::copyQuads(const Texture& texture, Cached& c, const RenderVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    // SDL's software renderer shades textured triangles texel by texel, several times slower
    // than its rectangle copies: every large upright picture quad of the run is copied instead,
    // in the run's order; the rest are drawn as triangles.
    SDL_Texture* tex = c.texture;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    int pending = 0;  // first index of triangles not drawn yet
    QuadCopy q;
    // A lone triangle before a quad may have shifted its pair off the even places: where no quad
    // starts, the next triangle is tried.
    int step = 6;
    for (int i = 0; i + 6 <= indexCount; i += step) {
        const bool isQuad = quadCopy(texture, vertices, vertexCount, indices + i, q);
        step = isQuad ? 6 : 3;
        if (!isQuad || q.w * q.h < kMinCopyArea) continue;
        // SDL's software renderer draws a copy at whole pixels, its size cut down to them.
        const int w = static_cast<int>(q.w), h = static_cast<int>(q.h);
        const bool resized = w != q.source.width || h != q.source.height || !(q.color == Color32{255, 255, 255, 255});
        // Copies made to size serve opaque pictures, and blended ones where the frame cannot be
        // drawn into directly (there the direct copy below costs as little, and makes nothing).
        const bool direct = mode != SDL_BLENDMODE_NONE && directSurface();
        SDL_Texture* sized = !c.uniform && w > 0 && h > 0 && resized && !direct ? sizedCopy(texture, c, q, w, h) : nullptr;
        drawPictureTriangles(texture, tex, vertices, vertexCount, indices + pending, i - pending);
        pending = i + 6;
        ++copiedQuads_;
        PixelTarget target;
        if (c.uniform && beginDirect(target)) {
            // One colour all over: a rectangle of that colour, filled straight into the frame.
            const Color32 p = texture.pixels().front();
            const Color32 fill{static_cast<uint8_t>(p.r * q.color.r / 255), static_cast<uint8_t>(p.g * q.color.g / 255),
                               static_cast<uint8_t>(p.b * q.color.b / 255), static_cast<uint8_t>(p.a * q.color.a / 255)};
            const RenderVertex box[4] = {{q.x, q.y, fill, 0.f, 0.f}, {q.x + q.w, q.y, fill, 0.f, 0.f},
                                         {q.x + q.w, q.y + q.h, fill, 0.f, 0.f}, {q.x, q.y + q.h, fill, 0.f, 0.f}};
            static constexpr int kBox[6] = {0, 1, 2, 0, 2, 3};
            const auto fillMode = mode == SDL_BLENDMODE_NONE  ? SpanRasterizer::Mode::Replace
                                  : mode == SDL_BLENDMODE_ADD ? SpanRasterizer::Mode::Add
                                                              : SpanRasterizer::Mode::Blend;
            SpanRasterizer::fillTriangles(target, fillMode, box, 4, kBox, 6);
            endDirect();
            continue;
        }
        if (c.uniform) {
            // One colour all over: a filled rectangle of that colour.
            const Color32 p = texture.pixels().front();
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(p.r * q.color.r / 255), static_cast<Uint8>(p.g * q.color.g / 255),
                                   static_cast<Uint8>(p.b * q.color.b / 255), static_cast<Uint8>(p.a * q.color.a / 255));
            const SDL_FRect r{q.x, q.y, q.w, q.h};
            SDL_RenderFillRectF(renderer_, &r);
            continue;
        }
        if (sized) {
            SDL_SetTextureBlendMode(sized, mode);
            const SDL_FRect dst{q.x, q.y, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(renderer_, sized, nullptr, &dst);
            continue;
        }
        // A blended picture is copied straight into the frame: SDL scales, tints and blends one
        // (a fading puff, a growing spark) texel by texel through its slowest copy, and blends
        // the rest no faster than this does.
        if (direct && w > 0 && h > 0 && beginDirect(target)) {
            PictureCopier::Copy copy;
            copy.texels = texture.pixels().data();
            copy.stride = texture.width();
            copy.source = q.source;
            copy.flipX = q.flipX;
            copy.flipY = q.flipY;
            copy.x = static_cast<int>(q.x);
            copy.y = static_cast<int>(q.y);
            copy.width = w;
            copy.height = h;
            copy.tint = q.color;
            copier_.copy(target, mode == SDL_BLENDMODE_ADD ? SpanRasterizer::Mode::Add : SpanRasterizer::Mode::Blend, copy);
            endDirect();
            continue;
        }
        SDL_Rect src{q.source.x, q.source.y, q.source.width, q.source.height};
        SDL_Texture* from = orientedCopy(texture, c, q.flipX, q.flipY);
        if (!from) {
            drawPictureTriangles(texture, tex, vertices, vertexCount, indices + i, 6);
            continue;
        }
        if (q.flipX) src.x = texture.width() - (src.x + src.w);
        if (q.flipY) src.y = texture.height() - (src.y + src.h);
        SDL_SetTextureBlendMode(from, mode);
        SDL_SetTextureColorMod(from, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(from, q.color.a);
        const SDL_FRect dst{q.x, q.y, q.w, q.h};
        SDL_RenderCopyF(renderer_, from, &src, &dst);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, 255);
    }
    drawPictureTriangles(texture, tex, vertices, vertexCount, indices + pending, indexCount - pending);
}

bool SdlRendererBackend::fillBands(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                                   BlendMode blend, bool solid) {
    // One plain rectangle whose colour changes from top to bottom only (a sky, a backdrop):
    // SDL's software renderer shades such triangles pixel by pixel, so it is filled as bands of
    // plain colour two pixels high instead, which look the same.
    constexpr float kBandHeight = 2.f;
    if (indexCount != 6) return false;
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    for (int i = 0; i < 6; ++i) {
        const int k = indices[i];
        if (k < 0 || k >= vertexCount) return false;
        const RenderVertex& p = vertices[k];
        auto note = [](float* vals, int& n, float v) {
            for (int j = 0; j < n; ++j)
                if (vals[j] == v) return true;
            if (n == 2) return false;
            vals[n++] = v;
            return true;
        };
        if (!note(xs, nx, p.x) || !note(ys, ny, p.y)) return false;
    }
    if (nx != 2 || ny != 2) return false;
    // Both triangles must cover the rectangle: four distinct corners among the six indices.
    const RenderVertex* top = nullptr;
    const RenderVertex* bottom = nullptr;
    const float y0 = std::min(ys[0], ys[1]), y1 = std::max(ys[0], ys[1]);
    int corners = 0;
    for (int i = 0; i < 6; ++i) {
        const RenderVertex& p = vertices[indices[i]];
        bool seen = false;
        for (int j = 0; j < i; ++j) seen = seen || (vertices[indices[j]].x == p.x && vertices[indices[j]].y == p.y);
        if (!seen) ++corners;
        const RenderVertex*& row = p.y == y0 ? top : bottom;
        if (row && !(row->color == p.color)) return false;  // the colour changes across
        row = &p;
    }
    if (corners != 4 || !top || !bottom) return false;
    // ...split along a diagonal: the corners both triangles use lie apart in x and in y.
    const RenderVertex* shared[3];
    int nShared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j) {
            const RenderVertex& a = vertices[indices[i]];
            const RenderVertex& b = vertices[indices[j]];
            if (a.x == b.x && a.y == b.y && nShared < 3) {
                shared[nShared++] = &a;
                break;
            }
        }
    if (nShared != 2 || shared[0]->x == shared[1]->x || shared[0]->y == shared[1]->y) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    const float x0 = std::max(std::min(xs[0], xs[1]), 0.f), x1 = std::min(std::max(xs[0], xs[1]), static_cast<float>(w));
    const float from = std::max(y0, 0.f), to = std::min(y1, static_cast<float>(h));
    if (!(x1 > x0) || !(to > from)) return true;
    SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : toSdl(blend));
    for (float y = from; y < to; y += kBandHeight) {
        const float band = std::min(kBandHeight, to - y);
        const RenderVertex c = lerp(*top, *bottom, (y + band * 0.5f - y0) / (y1 - y0));
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        const SDL_FRect r{x0, y, x1 - x0, band};
        SDL_RenderFillRectF(renderer_, &r);
    }
    return true;
}

bool SdlRendererBackend::reachesFarOut(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    outW_ = static_cast<float>(w);
    outH_ = static_cast<float>(h);
    for (int i = 0; i < indexCount; ++i) {
        const int k = indices[i];
        if (k < 0 || k >= vertexCount) continue;
        const RenderVertex& p = vertices[k];
        if (p.x < -kClipMargin || p.y < -kClipMargin || p.x > outW_ + kClipMargin || p.y > outH_ + kClipMargin) return true;
    }
    return false;
}

void SdlRendererBackend::clipToOutput(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // SDL's software renderer walks the whole box of a triangle, on the output or not: a plain
    // triangle reaching far out is cut to the output (with a margin, so no cut edge shows).
    clipped_.clear();
    clippedIndices_.clear();
    const float lo = -kClipMargin, right = outW_ + kClipMargin, bottom = outH_ + kClipMargin;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        RenderVertex a[8], b[8];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int at = indices[i + k];
            if (at < 0 || at >= vertexCount) valid = false;
            else a[k] = vertices[at];
        }
        if (!valid) continue;
        int n = clipEdge(a, 3, b, true, lo, false);
        n = clipEdge(b, n, a, true, right, true);
        n = clipEdge(a, n, b, false, lo, false);
        n = clipEdge(b, n, a, false, bottom, true);
        if (n < 3) continue;
        const int base = static_cast<int>(clipped_.size());
        clipped_.insert(clipped_.end(), a, a + n);
        for (int k = 1; k + 1 < n; ++k) {
            clippedIndices_.push_back(base);
            clippedIndices_.push_back(base + k);
            clippedIndices_.push_back(base + k + 1);
        }
    }
}

void SdlRendererBackend::setClip(const ClipRect* clip) {
    if (!renderer_) return;
    clip_.reset();
    if (clip) clip_ = ClipRect{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width < 0 ? 0 : clip->width, clip->height < 0 ? 0 : clip->height};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRendererBackend::endFrame() {
    if (!renderer_) return;
    present();
    if (frame_ % kGarbageEvery == 0) collectGarbage();
}

void SdlRendererBackend::collectGarbage() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto alive = it->second.source.lock();
        std::erase_if(it->second.sized, [this](const Sized& e) {
            if (frame_ - e.lastUsed <= kGarbageEvery) return false;
            if (e.texture) SDL_DestroyTexture(e.texture);
            return true;
        });
        if (!alive || alive->isDestroyed() || frame_ - it->second.lastUsed > kUnusedFrames) {
            destroyCopies(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRendererBackend::readPixels(Image& out) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
        Log::Warn("Render: cannot read the frame back: ", SDL_GetError());
        out = Image{};
        return false;
    }
    return true;
}

}  // namespace eng::render
