/*
 * Expands four base colours into a full colour set for the ape and serves fifteen such sets from
 * one shared table. Each row of the table goes through makeSet, which copies the fur, saddle, skin
 * and eye colours or blends them to get the remaining shades. The table is built on the first call
 * and then reused. A set is known only by its position, so the row order is part of the contract.
 */
#include "content/ape/ApeColorSets.h"

namespace content {

namespace {

using eng::Color;

Color rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// At t = 0 the colour is unchanged and at t = 1 it is white: a channel of 112 at 0.05 becomes
// about 119.
Color lighter(const Color& c, float t) { return Color::Lerp(c, Color::white(), t); }

// One set from the fur, the saddle across the hips, the bare skin of face, hands and feet, and
// the eyes (which the mouth's teeth share).
core::ROBOT_COLOR makeSet(Color furColour, Color saddle, Color skin, Color eyes) {
    core::ROBOT_COLOR s;
    s.Visor = skin;
    s.Tete = furColour;
    s.cou = saddle;
    s.corps = furColour;
    // A little more skin than fur: silverback red goes from 58 towards 84, giving about 72.
    s.ventre = Color::Lerp(furColour, skin, 0.55f);
    s.bassin = saddle;
    s.jambe = Color::Lerp(furColour, Color::black(), 0.08f);
    s.pied = Color::Lerp(furColour, skin, 0.4f);
    s.epaule = furColour;
    s.avantBras = eyes;
    s.bras = lighter(furColour, 0.05f);
    s.main = Color::Lerp(furColour, skin, 0.4f);
    // These three must be set before tail, wing and tip below, which copy them.
    s.mainCol = eng::Color32::From(furColour);
    s.secCol = eng::Color32::From(skin);
    s.ThirdCol = eng::Color32::From(eyes);
    s.tail = s.mainCol;
    s.jawTop = eng::Color32::From(furColour);
    s.jawBot = eng::Color32::From(skin);
    s.wing = s.secCol;
    s.tip = s.ThirdCol;
    return s;
}

}  // namespace

const std::vector<core::ROBOT_COLOR>& apeColorSets() {
    // Built once and kept until the program ends, so the returned reference stays valid. Add new
    // sets at the end: a row put in the middle shifts the number of each later set.
    static const std::vector<core::ROBOT_COLOR> sets = {
        makeSet(rgb(58, 56, 62), rgb(190, 190, 200), rgb(84, 76, 82), rgb(255, 196, 80)),     // 0 silverback
        makeSet(rgb(112, 76, 52), rgb(150, 108, 76), rgb(70, 54, 50), rgb(255, 220, 140)),    // 1 mountain
        makeSet(rgb(214, 112, 44), rgb(236, 150, 70), rgb(150, 110, 90), rgb(255, 245, 210)), // 2 ginger
        makeSet(rgb(236, 240, 246), rgb(196, 214, 232), rgb(112, 140, 176), rgb(110, 220, 255)), // 3 yeti
        makeSet(rgb(222, 180, 70), rgb(246, 214, 120), rgb(130, 92, 56), rgb(255, 255, 220)),  // 4 golden
        makeSet(rgb(70, 36, 34), rgb(242, 100, 36), rgb(96, 56, 50), rgb(255, 140, 40)),      // 5 lava
        makeSet(rgb(74, 118, 62), rgb(140, 180, 90), rgb(70, 80, 60), rgb(240, 255, 120)),    // 6 jungle
        makeSet(rgb(112, 74, 164), rgb(190, 150, 230), rgb(80, 60, 100), rgb(140, 255, 220)), // 7 royal
        makeSet(rgb(78, 146, 210), rgb(200, 230, 255), rgb(60, 90, 130), rgb(255, 255, 255)), // 8 glacier
        makeSet(rgb(184, 42, 40), rgb(240, 200, 110), rgb(90, 40, 40), rgb(255, 230, 90)),    // 9 crimson
        makeSet(rgb(30, 30, 40), rgb(90, 90, 110), rgb(50, 46, 56), rgb(255, 60, 60)),        // 10 night
        makeSet(rgb(92, 82, 78), rgb(220, 220, 226), rgb(66, 60, 64), rgb(255, 176, 60)),     // 11 the classic
        makeSet(rgb(206, 176, 126), rgb(236, 214, 170), rgb(150, 110, 80), rgb(120, 200, 255)), // 12 sand
        makeSet(rgb(232, 130, 176), rgb(255, 220, 236), rgb(150, 80, 110), rgb(255, 255, 255)), // 13 candy
        makeSet(rgb(160, 166, 178), rgb(230, 232, 240), rgb(90, 96, 110), rgb(80, 240, 255)),  // 14 chrome
    };
    return sets;
}

}  // namespace content
