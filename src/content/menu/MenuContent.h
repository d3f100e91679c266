#pragma once
#include <memory>
#include <string>

namespace eng {
class Engine;
}
namespace menus {
struct mapName;
}

namespace content {

// Registers the menu's character pictures at the character-preview addresses that no preview
// holds yet. Called before the shared services register their world-space stand-ins, so the
// menu's slots get pictures made for the user interface.
void registerMenuContent(eng::Engine& engine);

// The map names the menu shows: the random choice, then one per map of the match's list.
std::shared_ptr<const menus::mapName> menuMapNames();

// The display name of a character type of the menu (0 the random choice).
std::string characterName(int type);

}  // namespace content
