/*
 * Holds the menu's palette and text sizes as compile-time constants, with no state and no
 * functions. Being inline constexpr, they can be included from several source files and still have
 * one definition each. Where a colour passes a fourth byte, that byte is its opacity out of 255.
 */
#pragma once
#include "engine/math/Color.h"

// The look of the menu scene: its colours and text sizes (canvas units of the 1920 x 1080
// reference layout; a 1280 x 720 window shows them at two thirds).
namespace content::MenuStyle {

// Night sky and panels.
inline constexpr eng::Color SkyTop = eng::Color::FromBytes(18, 22, 52);
inline constexpr eng::Color SkyBottom = eng::Color::FromBytes(70, 36, 92);
inline constexpr eng::Color Horizon = eng::Color::FromBytes(232, 110, 72);
// Also the text colour on accent buttons, where it stands dark against the bright face, so a
// change here reaches those captions too.
inline constexpr eng::Color City = eng::Color::FromBytes(12, 12, 30);
inline constexpr eng::Color CityWindow = eng::Color::FromBytes(255, 210, 120);
inline constexpr eng::Color Mecha = eng::Color::FromBytes(26, 24, 54);
inline constexpr eng::Color MechaEdge = eng::Color::FromBytes(80, 70, 140);
inline constexpr eng::Color MechaEye = eng::Color::FromBytes(255, 120, 60);
inline constexpr eng::Color Panel = eng::Color::FromBytes(24, 30, 62);
inline constexpr eng::Color PanelEdge = eng::Color::FromBytes(84, 100, 170);
inline constexpr eng::Color Card = eng::Color::FromBytes(30, 38, 78);
// White at 22 of 255, about 9% opacity, so what lies behind still shows through.
inline constexpr eng::Color EmptyCard = eng::Color::FromBytes(255, 255, 255, 22);
// 200 of 255 is about 78% opacity: it darkens what is behind without hiding it.
inline constexpr eng::Color Dim = eng::Color::FromBytes(6, 8, 20, 200);

// Controls.
inline constexpr eng::Color Button = eng::Color::FromBytes(58, 72, 140);
// Passed to the box painter ahead of Button, as the first of the face's two fill colours.
inline constexpr eng::Color ButtonLight = eng::Color::FromBytes(92, 110, 196);
inline constexpr eng::Color ButtonEdge = eng::Color::FromBytes(150, 170, 255);
inline constexpr eng::Color Accent = eng::Color::FromBytes(255, 128, 36);
inline constexpr eng::Color AccentLight = eng::Color::FromBytes(255, 186, 72);
inline constexpr eng::Color AccentEdge = eng::Color::FromBytes(255, 232, 170);
inline constexpr eng::Color Track = eng::Color::FromBytes(12, 14, 34);
inline constexpr eng::Color Fill = eng::Color::FromBytes(255, 150, 50);

// Text.
inline constexpr eng::Color Text = eng::Color::FromBytes(240, 244, 255);
inline constexpr eng::Color Focus = eng::Color::FromBytes(255, 200, 80);
inline constexpr eng::Color Caption = eng::Color::FromBytes(160, 176, 230);
inline constexpr eng::Color Shadow = eng::Color::FromBytes(0, 0, 0, 150);
inline constexpr eng::Color TitleGlow = eng::Color::FromBytes(255, 140, 50);

inline constexpr float TitleSize = 120.f;
inline constexpr float HeadingSize = 64.f;
// A starting value: tall buttons multiply it by 1.6, and the result is capped at half the button's
// height.
inline constexpr float ButtonTextSize = 42.f;
inline constexpr float LabelSize = 36.f;
inline constexpr float CaptionSize = 30.f;
inline constexpr float SmallSize = 27.f;

// One colour per slot, on the slot's card and its player label.
inline constexpr eng::Color SlotColour[4] = {eng::Color::FromBytes(235, 64, 52), eng::Color::FromBytes(52, 120, 235),
                                             eng::Color::FromBytes(60, 200, 90), eng::Color::FromBytes(245, 200, 40)};

}  // namespace content::MenuStyle
