#pragma once

namespace core {

// What an askSprite asks for: a weapon sprite (spriteManager) or a character icon (CharIconManager).
enum class AskSpriteKind : int { weaponSkin = 0, characterSkin = 1 };

}  // namespace core
