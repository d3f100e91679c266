/*
 * Works out the corner and midpoint positions of one square cell, builds a mesh from the midpoints
 * and reports the case number of the corner flags. The flags feed only that number; the mesh is
 * the same diamond for each case.
 */
#include "menus/SquareTester.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace menus {

int SquareTester::caseIndex() const {
    // Top right and bottom left set give 1 + 4 = 5; all four give 15.
    return (topRightState ? 1 : 0) | (botRightState ? 2 : 0) | (botLeftState ? 4 : 0) | (topbotLeftState ? 8 : 0);
}

eng::render::MeshPtr SquareTester::buildMesh() const {
    auto mesh = std::make_shared<eng::render::Mesh>();
    mesh->vertices = {topMid, rightMid, botMid, leftMid};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    // Both triangles run clockwise. The vertices are copies, so a later change to the midpoints
    // needs a new mesh.
    return mesh;
}

void SquareTester::Start() {
    const float h = gridScale / 2.f;
    topRight = {h, h};
    botRight = {h, -h};
    botLeft = {-h, -h};
    topLeft = {-h, h};
    topMid = {0.f, h};
    rightMid = {h, 0.f};
    botMid = {0.f, -h};
    leftMid = {-h, 0.f};
    // The mesh comes last because buildMesh reads the midpoints written just above.
    if (eng::render::MeshRenderer* r = filter.get()) r->setMesh(buildMesh());
}

void SquareTester::Update() {
    eng::Log::Debug("SquareTester: case ", caseIndex());
    drawDebug();
}

void SquareTester::drawDebug() const {
    eng::render::RenderSystem* render = eng::render::system();
    if (!render || !render->debugPhysics()) return;
    eng::render::DebugDraw& out = render->debug();
    const eng::Transform& t = transform();
    for (eng::Vec2 p : {topRight, botRight, botLeft, topLeft})
        out.solidCircle(t.TransformPoint(p), gridScale / 4.f, eng::Color::red());
    for (eng::Vec2 p : {topMid, rightMid, botMid, leftMid})
        out.solidCircle(t.TransformPoint(p), gridScale / 8.f, eng::Color::green());
}

}  // namespace menus
