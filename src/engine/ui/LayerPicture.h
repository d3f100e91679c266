#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace eng::render {
class SoftwareBackend;
}

namespace eng::ui {

// The picture of a run of static-layer graphics (see StaticLayer). Each frame the run's
// triangles are gathered as usual and compared with those the picture was painted from: while
// they match, one screen-size quad of the picture stands for them all; when they change they are
// drawn as they are, and once they hold still for a frame the picture is painted anew off screen.
class LayerPicture {
public:
    LayerPicture();
    ~LayerPicture();
    LayerPicture(const LayerPicture&) = delete;
    LayerPicture& operator=(const LayerPicture&) = delete;

    // `layer` holds this frame's triangles of the run; adds what stands for them to `out`.
    void show(render::DrawList& layer, render::DrawList& out, render::PixelSize size);

    // The last frame drew the picture (not the run's own triangles).
    bool showedPicture() const { return showedPicture_; }
    // How often the picture was painted.
    int paints() const { return paints_; }

private:
    bool paint(render::DrawList& layer, render::PixelSize size);
    void addPicture(render::DrawList& out, render::PixelSize size);

    std::unique_ptr<render::SoftwareBackend> painter_;
    render::TexturePtr picture_;
    render::Image frame_;
    std::vector<Color32> pixels_;
    // Digests of the triangles the picture shows and of the last frame's; the textures they
    // name are held, so no other texture can take their addresses meanwhile.
    uint64_t shown_ = 0;
    bool hasPicture_ = false;
    uint64_t seen_ = 0;
    bool hasSeen_ = false;
    std::vector<std::shared_ptr<const render::Texture>> heldShown_;
    std::vector<std::shared_ptr<const render::Texture>> heldSeen_;
    bool showedPicture_ = false;
    int paints_ = 0;
};

}  // namespace eng::ui
