/*
 * Builds the shark's fixed table of twelve colour sets. Each row gives three colours, for skin,
 * fins and eye, and makeSet spreads them over the regions of a ROBOT_COLOR, partly as Color and
 * partly as Color32. The table is made on the first call, and later calls return the same one by
 * reference.
 */
#include "content/shark/SharkColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

core::ROBOT_COLOR makeSet(Color skin, Color fin, Color eye) {
    core::ROBOT_COLOR s;
    s.Visor = eye;
    s.Tete = skin;
    s.cou = skin;
    s.corps = skin;
    // The belly is the skin moved a fifth of the way to white: skin (150, 165, 180) gives about
    // (171, 183, 195).
    s.ventre = Color::Lerp(skin, Color::white(), 0.2f);
    s.bassin = skin;
    s.jambe = fin;
    s.pied = fin;
    s.epaule = fin;
    s.avantBras = fin;
    s.bras = fin;
    s.main = skin;
    s.mainCol = eng::Color32::From(skin);
    s.secCol = eng::Color32::From(fin);
    // Reads s.ventre, so the belly must be set first; jawBot below then copies this value.
    s.ThirdCol = eng::Color32::From(s.ventre);
    s.tail = s.secCol;
    s.jawTop = s.mainCol;
    s.jawBot = s.ThirdCol;
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& sharkColorSets() {
    // A row's position is its index, so inserting a row renumbers those after it.
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(150, 165, 180), rgb(110, 125, 145), rgb(20, 20, 30)),     // 0 great white
        makeSet(rgb(90, 130, 200), rgb(60, 90, 160), rgb(10, 20, 50)),        // 1 blue
        makeSet(rgb(120, 120, 128), rgb(80, 80, 90), rgb(230, 40, 40)),       // 2 tiger grey
        makeSet(rgb(230, 120, 60), rgb(190, 80, 40), rgb(40, 10, 0)),         // 3 reef orange
        makeSet(rgb(90, 170, 150), rgb(50, 120, 110), rgb(10, 40, 30)),       // 4 lagoon
        makeSet(rgb(70, 70, 86), rgb(40, 40, 56), rgb(120, 230, 255)),        // 5 deep night
        makeSet(rgb(225, 90, 130), rgb(180, 50, 95), rgb(50, 0, 20)),         // 6 coral pink
        makeSet(rgb(200, 190, 110), rgb(160, 145, 70), rgb(40, 30, 0)),       // 7 sand
        makeSet(rgb(150, 110, 200), rgb(110, 70, 160), rgb(255, 220, 90)),    // 8 violet
        makeSet(rgb(240, 240, 240), rgb(200, 205, 215), rgb(200, 30, 30)),    // 9 albino
        makeSet(rgb(210, 60, 50), rgb(150, 30, 30), rgb(255, 230, 120)),      // 10 fire
        makeSet(rgb(110, 150, 90), rgb(70, 105, 55), rgb(230, 255, 120)),     // 11 moss
    };
    return sets;
}

}  // namespace content
