#include "content/tank/TankColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// One set from the armour's colour, the track's and a light for the visor. The tank wears its
// armour colour on the dome and the turret (the head colour), a darker shade on the hull, the
// ring lighter; the track and the wheels take the track colour, the hubs a light grey.
core::ROBOT_COLOR makeSet(Color armour, Color track, Color light) {
    core::ROBOT_COLOR s;
    s.Visor = light;
    s.Tete = armour;
    s.cou = Color::Lerp(armour, Color::white(), 0.35f);
    s.corps = Color::Lerp(armour, Color::black(), 0.2f);
    s.ventre = armour;
    s.bassin = track;
    s.jambe = Color::Lerp(track, Color::white(), 0.55f);
    s.pied = Color::Lerp(track, Color::white(), 0.2f);
    s.epaule = armour;
    s.avantBras = armour;
    s.bras = armour;
    s.main = Color::Lerp(armour, Color::black(), 0.1f);
    s.mainCol = eng::Color32::From(armour);
    s.secCol = eng::Color32::From(track);
    s.ThirdCol = eng::Color32::From(light);
    s.tail = s.mainCol;
    s.jawTop = s.mainCol;
    s.jawBot = s.secCol;
    s.wing = s.secCol;
    s.tip = s.ThirdCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& tankColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(110, 140, 70), rgb(60, 60, 56), rgb(250, 220, 90)),    // 0 army
        makeSet(rgb(200, 170, 110), rgb(90, 76, 60), rgb(255, 240, 200)),  // 1 desert
        makeSet(rgb(160, 170, 180), rgb(60, 64, 72), rgb(120, 220, 255)),  // 2 steel
        makeSet(rgb(70, 110, 190), rgb(40, 44, 70), rgb(255, 255, 255)),   // 3 navy
        makeSet(rgb(200, 60, 50), rgb(60, 40, 40), rgb(255, 220, 120)),    // 4 red
        makeSet(rgb(240, 240, 236), rgb(90, 96, 104), rgb(255, 120, 120)), // 5 snow
        makeSet(rgb(60, 60, 66), rgb(30, 30, 34), rgb(255, 80, 60)),       // 6 night
        makeSet(rgb(240, 180, 40), rgb(70, 60, 40), rgb(255, 255, 210)),   // 7 bulldozer
        makeSet(rgb(120, 80, 170), rgb(50, 40, 70), rgb(120, 255, 200)),   // 8 violet
        makeSet(rgb(80, 170, 160), rgb(40, 70, 70), rgb(255, 250, 180)),   // 9 teal
        makeSet(rgb(240, 130, 170), rgb(90, 60, 80), rgb(255, 255, 255)),  // 10 candy
        makeSet(rgb(170, 100, 60), rgb(70, 50, 40), rgb(255, 200, 120)),   // 11 rust
    };
    return sets;
}

}  // namespace content
