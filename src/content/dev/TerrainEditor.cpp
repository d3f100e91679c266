/*
 * Adds a mapTerrain component to one spline shape of a map and hands it the shape, a label
 * template and a marker sprite, the last two made as children of the shape's object.
 * attachTerrainEditorIfAsked takes the index from the launch options and passes it to
 * attachTerrainEditor, which checks it against the shapes found under the map before it makes
 * anything.
 */
#include "content/dev/TerrainEditor.h"

#include <vector>

#include "core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "world/mapTerrain.h"

namespace content {

namespace {

// The labels: small, light, set just above their point.
constexpr float kLabelSize = 0.32f;
constexpr int kLabelFontPixels = 40;
const eng::Color kLabelColour{1.f, 1.f, 0.85f, 1.f};
// The marker: a ring with a pale middle around the point under the pointer, over the labels.
constexpr int kMarkerPixels = 32;
// 32 pixels at 40 a unit make the marker 0.8 units across.
constexpr float kMarkerPixelsPerUnit = 40.f;
constexpr int kMarkerOrder = world::mapTerrain::LabelOrder + 1;
const eng::Color kMarkerFill{1.f, 0.85f, 0.1f, 0.35f};
const eng::Color kMarkerRing{1.f, 0.85f, 0.1f, 1.f};

eng::render::TextMesh* labelTemplate(eng::GameObject& shape) {
    eng::GameObject* go = eng::GameObject::Create("pointLabel", &shape.transform());
    auto* label = go->AddComponent<eng::render::TextMesh>();
    label->setCharacterSize(kLabelSize);
    label->setFontSize(kLabelFontPixels);
    label->setColor(kLabelColour);
    label->setAnchor(eng::render::TextAnchor::LowerCenter);
    return label;
}

eng::GameObject* marker(eng::GameObject& shape) {
    eng::render::ShapePainter painter(kMarkerPixels, kMarkerPixels);
    const eng::Vec2 centre{kMarkerPixels * 0.5f, kMarkerPixels * 0.5f};
    // The fill reaches 14.4 pixels from the centre and the ring's radius is 12.8, both short of
    // the 16 at the picture's border, so the circle isn't cut off.
    painter.fillCircle(centre, kMarkerPixels * 0.45f, kMarkerFill);
    painter.strokeCircle(centre, kMarkerPixels * 0.4f, 3.f, kMarkerRing);
    eng::GameObject* go = eng::GameObject::Create("pointMarker", &shape.transform());
    go->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(kMarkerPixelsPerUnit))->setSortingOrder(kMarkerOrder);
    // Starts inactive, so no marker shows until it is activated.
    go->SetActive(false);
    return go;
}

}  // namespace

bool attachTerrainEditor(eng::GameObject* map, int shape) {
    if (!map || shape < 0) return false;
    // The shape index counts in the order this search returns the shapes.
    const std::vector<eng::render::SplineShape2D*> shapes = map->GetComponentsInChildren<eng::render::SplineShape2D>(true);
    if (shape >= static_cast<int>(shapes.size())) {
        // The count becomes an int before the subtraction, so a map with no shapes logs "0 to -1"
        // and not a huge wrapped number.
        eng::Log::Error("--edit-terrain ", shape, ": the map '", map->name(), "' has ", shapes.size(),
                        " terrain shape(s) (0 to ", static_cast<int>(shapes.size()) - 1, "); no terrain editor");
        return false;
    }
    eng::render::SplineShape2D* target = shapes[static_cast<size_t>(shape)];
    eng::GameObject& object = target->gameObject();
    auto* editor = object.AddComponent<world::mapTerrain>();
    editor->map = target;
    editor->textPointBase = labelTemplate(object);
    editor->point = marker(object);
    return true;
}

void attachTerrainEditorIfAsked(eng::GameObject* map) {
    const core::LaunchOptions* options = core::LaunchOptions::current();
    // A negative editTerrain means no editing was asked for. The result can be dropped because an
    // index that is too high has already been logged.
    if (options && options->editTerrain >= 0) attachTerrainEditor(map, options->editTerrain);
}

}  // namespace content
