/*
 * Builds twelve colour sets, each from a single RGB colour. makeSet derives a lighter and a darker
 * shade of it and spreads the three over the body parts; the list is built once, on the first
 * call, and returned by reference.
 */
#include "content/fighter/TestColorSets.h"

namespace content {

namespace {

eng::Color shade(const eng::Color& c, float f) {
    // From 1 up, f moves a channel toward white by f - 1 of the gap; below 1 it scales it down.
    // With v = 0.8, 1.35 gives 0.87 and 0.65 gives 0.52. Factors up to 2 keep channels within 1.
    auto ch = [f](float v) { return f >= 1.f ? v + (1.f - v) * (f - 1.f) : v * f; };
    return {ch(c.r), ch(c.g), ch(c.b), 1.f};
}

core::ROBOT_COLOR makeSet(int r, int g, int b) {
    const eng::Color main = eng::Color::FromBytes(r, g, b);
    const eng::Color light = shade(main, 1.35f);
    const eng::Color dark = shade(main, 0.65f);
    core::ROBOT_COLOR s;
    s.Visor = eng::Color::FromBytes(230, 240, 255);
    s.Tete = light;
    s.cou = dark;
    s.corps = main;
    s.ventre = light;
    s.bassin = dark;
    s.jambe = main;
    s.pied = dark;
    s.epaule = main;
    s.avantBras = light;
    s.bras = main;
    s.main = dark;
    s.mainCol = eng::Color32::From(main);
    s.secCol = eng::Color32::From(light);
    s.ThirdCol = eng::Color32::From(dark);
    // These copy the three packed colours, so they must come after them.
    s.tail = s.mainCol;
    s.jawTop = s.secCol;
    s.jawBot = s.ThirdCol;
    s.wing = s.secCol;
    s.tip = s.ThirdCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& testColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(214, 48, 49),   makeSet(9, 132, 227),   makeSet(0, 184, 148),  makeSet(253, 203, 110),
        makeSet(108, 92, 231),  makeSet(225, 112, 85),  makeSet(45, 52, 54),   makeSet(232, 67, 147),
        makeSet(0, 206, 201),   makeSet(250, 177, 160), makeSet(99, 110, 114), makeSet(255, 118, 117),
    };
    return sets;
}

}  // namespace content
