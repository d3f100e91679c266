/*
 * Builds the robot's fixed list of colour sets, each derived from three base colours: hull, trim
 * and visor glass. The body regions take a base colour as it is or a shade mixed toward white or
 * black, and the Color32 fields are converted from those results. The list is built once and
 * shared by every caller.
 */
#include "content/robot/RobotColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// A t of 0 keeps the colour and 1 gives full white, so small values only lift the shade.
Color lighter(const Color& c, float t) { return Color::Lerp(c, Color::white(), t); }
Color darker(const Color& c, float t) { return Color::Lerp(c, Color::black(), t); }

// One set from the hull's colour, a trim colour (boots, fists, belly) and the visor's glass.
core::ROBOT_COLOR makeSet(Color hull, Color trim, Color glass) {
    core::ROBOT_COLOR s;
    s.Visor = glass;
    s.Tete = lighter(hull, 0.1f);
    // Keeps 60% of each trim channel: navy's trim (240, 190, 40) gives about (144, 114, 24).
    s.cou = darker(trim, 0.4f);
    s.corps = hull;
    s.ventre = trim;
    s.bassin = darker(hull, 0.15f);
    s.jambe = hull;
    s.pied = trim;
    s.epaule = hull;
    s.avantBras = trim;
    s.bras = lighter(hull, 0.05f);
    s.main = trim;
    s.mainCol = eng::Color32::From(hull);
    s.secCol = eng::Color32::From(trim);
    s.ThirdCol = eng::Color32::From(glass);
    // From here on, fields copy or convert ones set above, so those assignments must come first.
    s.tail = s.mainCol;
    s.jawTop = eng::Color32::From(s.Tete);
    s.jawBot = eng::Color32::From(s.bassin);
    s.wing = s.secCol;
    s.tip = s.secCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& robotColorSets() {
    // Built on the first call. The position in the list is the set's index, so inserting before
    // the end renumbers the sets after it.
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(40, 70, 150), rgb(240, 190, 40), rgb(255, 120, 60)),     // 0 navy
        makeSet(rgb(48, 110, 214), rgb(240, 240, 245), rgb(255, 200, 80)),   // 1 blue
        makeSet(rgb(70, 170, 80), rgb(40, 44, 50), rgb(200, 255, 120)),      // 2 green
        makeSet(rgb(240, 196, 48), rgb(50, 50, 56), rgb(110, 220, 255)),     // 3 yellow
        makeSet(rgb(134, 80, 200), rgb(250, 150, 220), rgb(255, 240, 150)),  // 4 violet
        makeSet(rgb(236, 126, 36), rgb(70, 70, 80), rgb(130, 230, 255)),     // 5 orange
        makeSet(rgb(60, 62, 70), rgb(230, 50, 50), rgb(255, 70, 70)),        // 6 stealth
        makeSet(rgb(240, 240, 236), rgb(60, 130, 220), rgb(90, 200, 255)),   // 7 white
        makeSet(rgb(168, 172, 180), rgb(230, 90, 40), rgb(140, 240, 255)),   // 8 steel
        makeSet(rgb(30, 170, 176), rgb(250, 250, 250), rgb(255, 220, 90)),   // 9 teal
        makeSet(rgb(236, 100, 160), rgb(255, 236, 246), rgb(120, 240, 255)), // 10 pink
        makeSet(rgb(214, 60, 52), rgb(250, 210, 60), rgb(120, 230, 255)),    // 11 the classic red
        makeSet(rgb(110, 84, 60), rgb(210, 180, 130), rgb(170, 255, 180)),   // 12 bronze
        makeSet(rgb(24, 24, 28), rgb(120, 255, 120), rgb(120, 255, 120)),    // 13 shadow
    };
    return sets;
}

}  // namespace content
