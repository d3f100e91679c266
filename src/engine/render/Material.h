#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace eng::render {

// A built-in way of drawing, found by name. Every shader multiplies its texture by the
// vertex colour; they differ in how the result meets the screen.
struct Shader {
    const char* name;
    BlendMode blend;

    // Null (and nothing logged) when no built-in shader has that name.
    static const Shader* Find(const std::string& name);
};

// What a renderer draws with: a shader (blend mode), an optional main texture and a tint.
struct Material {
    std::string name;
    const Shader* shader = nullptr;
    TexturePtr mainTexture;
    Color color = Color::white();

    BlendMode blend() const { return shader ? shader->blend : BlendMode::Normal; }

    // A material with the named shader, or null with an error line when the name is unknown.
    static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = {});
    static std::shared_ptr<Material> Create(BlendMode blend, TexturePtr texture = nullptr);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng::render
