/*
 * Spreads two chosen colours, a hide and an eye, over the fields of a ROBOT_COLOR, so a new
 * elephant look needs one line in the table. The table is built on the first call, and later calls
 * return a reference to the same vector.
 */
#include "content/elephant/ElephantColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

core::ROBOT_COLOR makeSet(Color hide, Color eye) {
    core::ROBOT_COLOR s;
    s.Visor = eye;
    s.Tete = hide;
    s.cou = hide;
    s.corps = hide;
    // The blends shade one hide. With set 0, whose red is 150, the belly gets 150 + 0.12 * 105 =
    // 162.6, the pelvis 150 * 0.92 = 138, and the feet 150 * 0.8 = 120.
    s.ventre = Color::Lerp(hide, Color::white(), 0.12f);
    s.bassin = Color::Lerp(hide, Color::black(), 0.08f);
    s.jambe = hide;
    s.pied = Color::Lerp(hide, Color::black(), 0.2f);
    s.epaule = hide;
    s.avantBras = hide;
    s.bras = hide;
    s.main = Color::Lerp(hide, Color::white(), 0.2f);
    s.mainCol = eng::Color32::From(hide);
    s.secCol = eng::Color32::From(eye);
    // Reads s.ventre, so it must stay below the belly blend; the copies that follow read mainCol,
    // secCol and ThirdCol in the same way.
    s.ThirdCol = eng::Color32::From(s.ventre);
    s.tail = s.mainCol;
    s.jawTop = s.mainCol;
    s.jawBot = s.ThirdCol;
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& elephantColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(150, 150, 160), rgb(40, 30, 30)),     // 0 savanna grey
        makeSet(rgb(120, 160, 220), rgb(20, 30, 60)),     // 1 sky
        makeSet(rgb(230, 130, 170), rgb(60, 20, 40)),     // 2 pink
        makeSet(rgb(220, 80, 60), rgb(255, 230, 120)),    // 3 fire
        makeSet(rgb(200, 170, 110), rgb(50, 30, 10)),     // 4 dust
        makeSet(rgb(100, 180, 120), rgb(20, 50, 20)),     // 5 jungle
        makeSet(rgb(80, 80, 96), rgb(140, 220, 255)),     // 6 night
        makeSet(rgb(170, 120, 210), rgb(40, 10, 60)),     // 7 violet
        makeSet(rgb(240, 240, 236), rgb(200, 60, 60)),    // 8 white
        makeSet(rgb(190, 110, 70), rgb(250, 220, 170)),   // 9 clay
        makeSet(rgb(70, 150, 170), rgb(200, 255, 240)),   // 10 lagoon
        makeSet(rgb(110, 110, 118), rgb(255, 200, 60)),   // 11 war paint
    };
    return sets;
}

}  // namespace content
