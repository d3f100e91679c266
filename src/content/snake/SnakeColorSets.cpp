#include "content/snake/SnakeColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

Color lighter(const Color& c, float t) { return Color::Lerp(c, Color::white(), t); }

// One set from the scales' colour, the tongue's and the eye's; the other regions follow the
// scales for whoever paints them.
core::ROBOT_COLOR makeSet(Color scales, Color tongue, Color eye) {
    core::ROBOT_COLOR s;
    s.Visor = eye;
    s.Tete = scales;
    s.cou = scales;
    s.corps = scales;
    s.ventre = lighter(scales, 0.3f);
    s.bassin = Color::Lerp(scales, Color::black(), 0.15f);
    s.jambe = scales;
    s.pied = scales;
    s.epaule = scales;
    s.avantBras = tongue;
    s.bras = scales;
    s.main = tongue;
    s.mainCol = eng::Color32::From(scales);
    s.secCol = eng::Color32::From(tongue);
    s.ThirdCol = eng::Color32::From(eye);
    s.tail = s.mainCol;
    s.jawTop = s.mainCol;
    s.jawBot = eng::Color32::From(s.ventre);
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

// Twelve sets, one for each swatch of the selection page.
const std::vector<core::ROBOT_COLOR>& snakeColorSets() {
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(86, 170, 70), rgb(226, 60, 70), rgb(250, 220, 60)),    // 0 grass
        makeSet(rgb(52, 110, 200), rgb(250, 120, 160), rgb(255, 230, 120)), // 1 river
        makeSet(rgb(210, 60, 50), rgb(40, 36, 40), rgb(255, 240, 150)),     // 2 coral
        makeSet(rgb(224, 184, 60), rgb(200, 40, 60), rgb(70, 200, 90)),     // 3 sand
        makeSet(rgb(120, 76, 190), rgb(110, 240, 200), rgb(255, 200, 60)),  // 4 violet
        makeSet(rgb(236, 130, 40), rgb(120, 40, 140), rgb(130, 230, 255)),  // 5 ember
        makeSet(rgb(58, 60, 68), rgb(255, 70, 70), rgb(255, 60, 60)),       // 6 night
        makeSet(rgb(236, 120, 180), rgb(255, 250, 250), rgb(120, 230, 255)), // 7 candy
        makeSet(rgb(36, 160, 160), rgb(250, 200, 60), rgb(255, 255, 255)),  // 8 lagoon
        makeSet(rgb(236, 236, 228), rgb(230, 50, 60), rgb(230, 40, 40)),    // 9 albino
        makeSet(rgb(60, 120, 56), rgb(230, 200, 70), rgb(255, 140, 40)),    // 10 jungle
        makeSet(rgb(20, 96, 74), rgb(160, 255, 120), rgb(160, 255, 120)),   // 11 toxic
    };
    return sets;
}

}  // namespace content
