#pragma once

namespace eng {
class GameObject;
}

namespace content {

// Development: puts the terrain editor (mapTerrain, with its label template and marker) on
// terrain shape `shape` of a freshly built map (0 the first shape the map builder made). A map
// with fewer shapes is logged and keeps no editor. Returns whether the editor was added.
bool attachTerrainEditor(eng::GameObject* map, int shape);

// Does so when the run was started to edit terrain (the launch option), else nothing: without
// the option no map carries the editor.
void attachTerrainEditorIfAsked(eng::GameObject* map);

}  // namespace content
