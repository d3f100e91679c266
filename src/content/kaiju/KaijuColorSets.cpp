/*
 * Derives every kaiju colour set from three base colours and keeps the results in one shared
 * table. makeSet spreads body, accent and glass over the body regions, blending some of them, and
 * kaijuColorSets returns the table that buildKaiju hands to the life component.
 */
#include "content/kaiju/KaijuColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// Moves each channel the fraction t of its way to white: with t = 0.3, a red of 96 becomes about
// 144.
Color lighter(const Color& c, float t) { return Color::Lerp(c, Color::white(), t); }

// One set from a body colour, an accent (hands, spikes, feet) and the porthole's glass.
core::ROBOT_COLOR makeSet(Color body, Color accent, Color glass) {
    core::ROBOT_COLOR s;
    s.Visor = glass;
    s.Tete = lighter(body, 0.12f);
    // Halfway between the two: swamp's (96, 160, 72) and (236, 220, 120) give (166, 190, 96).
    s.cou = Color::Lerp(body, accent, 0.5f);
    s.corps = body;
    s.ventre = lighter(body, 0.3f);
    s.bassin = Color::Lerp(body, Color::black(), 0.15f);
    s.jambe = body;
    s.pied = accent;
    s.epaule = body;
    s.avantBras = accent;
    s.bras = lighter(body, 0.06f);
    s.main = accent;
    s.mainCol = eng::Color32::From(body);
    s.secCol = eng::Color32::From(accent);
    s.ThirdCol = eng::Color32::From(glass);
    // From here on the fields copy ones set above, so they must stay below mainCol, secCol, Tete
    // and cou.
    s.tail = s.mainCol;
    s.jawTop = eng::Color32::From(s.Tete);
    s.jawBot = eng::Color32::From(s.cou);
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& kaijuColorSets() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A set's index is its row, so add new rows at the end: one put in earlier shifts those
    // after it, the default slots' included.
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(96, 160, 72), rgb(236, 220, 120), rgb(150, 230, 255)),   // 0 swamp
        makeSet(rgb(52, 112, 196), rgb(240, 240, 250), rgb(255, 210, 90)),   // 1 ocean
        makeSet(rgb(150, 150, 160), rgb(240, 90, 60), rgb(120, 220, 255)),   // 2 steel
        makeSet(rgb(218, 176, 50), rgb(90, 60, 40), rgb(170, 240, 255)),     // 3 gold
        makeSet(rgb(124, 78, 196), rgb(120, 240, 200), rgb(255, 240, 140)),  // 4 violet
        makeSet(rgb(232, 128, 40), rgb(60, 60, 70), rgb(150, 230, 255)),     // 5 amber
        makeSet(rgb(62, 64, 72), rgb(255, 70, 70), rgb(255, 80, 80)),        // 6 night
        makeSet(rgb(236, 110, 170), rgb(255, 240, 250), rgb(150, 240, 255)), // 7 candy
        makeSet(rgb(196, 40, 44), rgb(40, 36, 40), rgb(255, 220, 120)),      // 8 crimson
        makeSet(rgb(40, 180, 180), rgb(250, 200, 60), rgb(255, 255, 255)),   // 9 lagoon
        makeSet(rgb(240, 240, 236), rgb(60, 140, 230), rgb(90, 200, 255)),   // 10 ivory
        makeSet(rgb(70, 140, 60), rgb(230, 200, 70), rgb(255, 150, 60)),     // 11 the classic
        makeSet(rgb(110, 80, 60), rgb(210, 180, 140), rgb(170, 255, 180)),   // 12 mud
        makeSet(rgb(20, 90, 70), rgb(150, 255, 120), rgb(150, 255, 120)),    // 13 toxic
    };
    return sets;
}

}  // namespace content
