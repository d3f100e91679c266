/*
 * Gives the humanoid fighters twelve colour sets, each worked out from an armour, a trim and a
 * visor colour. The remaining shades are blends of these towards black, so a set stays in harmony
 * when one input changes. The vector is made on the first call and the same one is returned by
 * reference afterwards.
 */
#include "content/fighter/HumanoidColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

core::ROBOT_COLOR makeSet(Color armour, Color trim, Color visor) {
    // A fourth colour for neck and forearms, the trim darkened by 35 percent: in set 0 a trim of
    // 235 gives 235 * 0.65, about 153.
    const Color joint = Color::Lerp(trim, Color::black(), 0.35f);
    core::ROBOT_COLOR s;
    s.Visor = visor;
    s.Tete = armour;
    s.cou = joint;
    s.corps = armour;
    s.ventre = trim;
    // In set 0 the armour's red of 220 becomes 176 here and 165 on the hands.
    s.bassin = Color::Lerp(armour, Color::black(), 0.2f);
    s.jambe = armour;
    s.pied = trim;
    s.epaule = trim;
    s.avantBras = joint;
    s.bras = trim;
    s.main = Color::Lerp(armour, Color::black(), 0.25f);
    s.mainCol = eng::Color32::From(armour);
    s.secCol = eng::Color32::From(trim);
    s.ThirdCol = eng::Color32::From(joint);
    // These copy the three colours just above, so they must stay below them.
    s.tail = s.mainCol;
    s.jawTop = s.secCol;
    s.jawBot = s.ThirdCol;
    s.wing = s.secCol;
    s.tip = s.ThirdCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& humanoidColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(220, 60, 50), rgb(235, 235, 235), rgb(120, 230, 255)),   // 0 red
        makeSet(rgb(40, 110, 220), rgb(220, 225, 235), rgb(255, 220, 90)),   // 1 blue
        makeSet(rgb(40, 170, 90), rgb(230, 230, 200), rgb(255, 120, 90)),    // 2 green
        makeSet(rgb(250, 200, 60), rgb(70, 70, 80), rgb(120, 230, 255)),     // 3 yellow
        makeSet(rgb(130, 80, 210), rgb(230, 220, 245), rgb(140, 255, 180)),  // 4 violet
        makeSet(rgb(240, 130, 40), rgb(60, 60, 70), rgb(255, 240, 140)),     // 5 orange
        makeSet(rgb(60, 64, 72), rgb(200, 60, 50), rgb(255, 80, 60)),        // 6 black
        makeSet(rgb(240, 240, 240), rgb(40, 110, 220), rgb(80, 200, 255)),  // 7 white
        makeSet(rgb(235, 90, 160), rgb(250, 230, 240), rgb(120, 230, 255)),  // 8 pink
        makeSet(rgb(40, 190, 190), rgb(40, 50, 60), rgb(255, 200, 80)),      // 9 teal
        makeSet(rgb(150, 150, 155), rgb(220, 170, 60), rgb(255, 90, 70)),    // 10 steel
        makeSet(rgb(120, 70, 40), rgb(210, 180, 120), rgb(140, 255, 200)),   // 11 bronze
    };
    return sets;
}

}  // namespace content
