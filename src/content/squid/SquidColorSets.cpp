#include "content/squid/SquidColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// One set from the skin's colour and a second one for the details; the squid wears its skin
// colour all over (the head colour), the other regions follow for whoever paints them.
core::ROBOT_COLOR makeSet(Color skin, Color detail) {
    core::ROBOT_COLOR s;
    s.Visor = detail;
    s.Tete = skin;
    s.cou = skin;
    s.corps = skin;
    s.ventre = Color::Lerp(skin, Color::white(), 0.3f);
    s.bassin = Color::Lerp(skin, Color::black(), 0.15f);
    s.jambe = skin;
    s.pied = skin;
    s.epaule = skin;
    s.avantBras = detail;
    s.bras = skin;
    s.main = detail;
    s.mainCol = eng::Color32::From(skin);
    s.secCol = eng::Color32::From(detail);
    s.ThirdCol = eng::Color32::From(s.ventre);
    s.tail = s.mainCol;
    s.jawTop = s.mainCol;
    s.jawBot = s.ThirdCol;
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& squidColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(236, 110, 96), rgb(255, 220, 200)),   // 0 coral
        makeSet(rgb(150, 90, 200), rgb(240, 200, 255)),   // 1 ink
        makeSet(rgb(80, 160, 230), rgb(210, 240, 255)),   // 2 ocean
        makeSet(rgb(230, 70, 60), rgb(255, 230, 120)),    // 3 fire
        makeSet(rgb(250, 200, 90), rgb(255, 250, 220)),   // 4 sand
        makeSet(rgb(90, 200, 140), rgb(220, 255, 230)),   // 5 reef
        makeSet(rgb(70, 70, 86), rgb(140, 220, 255)),     // 6 abyss
        makeSet(rgb(250, 150, 200), rgb(255, 240, 250)),  // 7 candy
        makeSet(rgb(240, 240, 232), rgb(250, 140, 140)),  // 8 ghost
        makeSet(rgb(200, 120, 60), rgb(250, 220, 170)),   // 9 rust
        makeSet(rgb(50, 120, 160), rgb(120, 255, 220)),   // 10 glow
        makeSet(rgb(170, 40, 90), rgb(255, 180, 120)),    // 11 wine
    };
    return sets;
}

}  // namespace content
