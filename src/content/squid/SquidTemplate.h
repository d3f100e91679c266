#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The squid: a head of three bodies over six tentacles of three sizes, swimming and striking
// through the body behaviours on its template, with its colour sets, eye and impact sounds.
eng::GameObject* buildSquid();
void registerSquid(eng::Engine& engine);

}  // namespace content
