#pragma once
// A drawn person: one parametric figure (robe, cloak, headwear or scarf, beard, skin, what the hand holds)
// posed by a few numbers (walk phase, raised arm, nod). The persons quiz, the stories and the album all draw
// their people with it, so every person of the title is a variation of one drawing.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zc::media {

enum class Headwear { Turban, Cap, Scarf, Kufiya, Bare };
enum class Beard { None, Short, Full };
enum class Prop {
    None, Book, OpenBook, Scroll, Tablet, Lamp, Basket, Staff, Hammer, Pot, Bread, Net, Jug, Sickle, Rope, Spindle,
    Ladle, Purse, Saw, Trowel, Seedling, WateringJug, Dates
};

struct FigureLook {
    QColor skin{0xC8, 0x96, 0x6E};
    QColor robe{0xE8, 0xE2, 0xD4};
    QColor cloak = Qt::transparent;
    QColor headwear{0xF4, 0xF0, 0xE6};
    QColor sash{0xC9, 0xA5, 0x4A};
    QColor beardColour{0x3A, 0x2A, 0x20};
    Headwear head = Headwear::Turban;
    Beard beard = Beard::Short;
    Prop prop = Prop::None;
    bool child = false;
};

struct Pose {
    double walk = 0;        // walk-cycle phase in radians; advance it while the figure moves
    bool walking = false;
    double raise = 0;       // 0 arm down, 1 the held thing raised in front
    double nod = 0;         // head tilt in radians
    bool facingLeft = false;
};

// Draws the figure standing on `feet`, `height` pixels tall.
void drawFigure(QPainter& p, QPointF feet, double height, const FigureLook& look, const Pose& pose);

}  // namespace zc::media
