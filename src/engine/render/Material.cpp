/*
 * Keeps the fixed table of shaders and makes materials that point into it. The table lasts as long
 * as the program, so a material's shader pointer needs no owner.
 */
#include "engine/render/Material.h"

#include <iterator>

#include "engine/core/Log.h"

namespace eng::render {

namespace {
constexpr Shader kShaders[] = {
    {"Sprites/Default", BlendMode::Normal},
    {"Sprites/Additive", BlendMode::Additive},
    {"Unlit/Transparent", BlendMode::Normal},
    {"Unlit/Color", BlendMode::Normal},
    {"Particles/Alpha Blended", BlendMode::Normal},
    {"Particles/Standard Unlit", BlendMode::Normal},
    {"Particles/Additive", BlendMode::Additive},
};
}  // namespace

// The match is exact, including case.
const Shader* Shader::Find(const std::string& name) {
    for (const Shader& s : kShaders)
        if (name == s.name) return &s;
    return nullptr;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, std::string name) {
    const Shader* s = Shader::Find(shaderName);
    if (!s) {
        Log::Error("Render: no shader named '", shaderName, "'");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->shader = s;
    // An empty name falls back to the shader's.
    m->name = name.empty() ? shaderName : std::move(name);
    return m;
}

std::shared_ptr<Material> Material::Create(BlendMode blend, TexturePtr texture) {
    auto m = std::make_shared<Material>();
    // Both names must stay in kShaders, because the result is used without a null check. Blend
    // modes other than Additive get the default shader.
    m->shader = Shader::Find(blend == BlendMode::Additive ? "Sprites/Additive" : "Sprites/Default");
    m->name = m->shader->name;
    m->mainTexture = std::move(texture);
    return m;
}

}  // namespace eng::render
