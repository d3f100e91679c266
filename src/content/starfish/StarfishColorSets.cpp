/*
 * Expands three colours (skin, tips, pupil) into a full set of body regions, twelve times over,
 * and hands out the one shared list. The fighter and its selection picture both fill their own
 * sets from it, so an index means the same colours in both.
 */
#include "content/starfish/StarfishColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

core::ROBOT_COLOR makeSet(Color skin, Color tips, Color pupil) {
    core::ROBOT_COLOR s;
    s.Visor = pupil;
    s.Tete = skin;
    s.cou = skin;
    s.corps = skin;
    // With the orange skin (245, 130, 60), 0.3 toward white gives about (248, 168, 119), and 0.15
    // toward black below gives about (208, 111, 51).
    s.ventre = Color::Lerp(skin, Color::white(), 0.3f);
    s.bassin = Color::Lerp(skin, Color::black(), 0.15f);
    s.jambe = skin;
    s.pied = tips;
    s.epaule = skin;
    s.avantBras = tips;
    s.bras = skin;
    s.main = tips;
    s.mainCol = eng::Color32::From(skin);
    s.secCol = eng::Color32::From(tips);
    s.ThirdCol = eng::Color32::From(pupil);
    // These copy the byte colours set just above, so they must stay after them.
    s.tail = s.mainCol;
    s.jawTop = s.mainCol;
    s.jawBot = s.secCol;
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& starfishColorSets() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Inserting a set midway shifts every later index.
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(245, 130, 60), rgb(255, 214, 120), rgb(60, 30, 90)),    // 0 orange
        makeSet(rgb(220, 60, 90), rgb(255, 170, 170), rgb(40, 20, 40)),     // 1 crimson
        makeSet(rgb(150, 80, 210), rgb(255, 160, 230), rgb(30, 20, 70)),    // 2 violet
        makeSet(rgb(70, 150, 235), rgb(180, 240, 255), rgb(20, 40, 90)),    // 3 blue
        makeSet(rgb(250, 210, 80), rgb(255, 120, 60), rgb(80, 40, 20)),     // 4 sun
        makeSet(rgb(90, 200, 120), rgb(230, 255, 150), rgb(20, 60, 40)),    // 5 kelp
        makeSet(rgb(250, 150, 190), rgb(255, 240, 160), rgb(120, 30, 80)),  // 6 candy
        makeSet(rgb(60, 60, 80), rgb(255, 90, 90), rgb(255, 220, 60)),      // 7 night
        makeSet(rgb(235, 230, 215), rgb(240, 120, 90), rgb(40, 90, 120)),   // 8 shell
        makeSet(rgb(200, 100, 50), rgb(120, 60, 30), rgb(255, 230, 150)),   // 9 rust
        makeSet(rgb(40, 170, 170), rgb(255, 140, 60), rgb(10, 40, 50)),     // 10 lagoon
        makeSet(rgb(170, 30, 70), rgb(255, 200, 90), rgb(255, 255, 255)),   // 11 wine
    };
    return sets;
}

}  // namespace content
