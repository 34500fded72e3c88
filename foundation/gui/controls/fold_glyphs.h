// The fold panel's built-in button pictures, drawn on first use: a light
// button face with a dark chevron, 22 pixels wide, on a see-through ground.
// "EXPAND_V" and "COLLAPS_H" are 22 x 12, "COLLAPS_V" and "EXPAND_H" 22 x 20;
// COLLAPS_H and EXPAND_H are the hover twins of the other two.
#pragma once
#include <QPixmap>
#include <QString>

namespace vlm {

// A null picture for an unknown name.
QPixmap FoldGlyph(const QString& name);

}  // namespace vlm
