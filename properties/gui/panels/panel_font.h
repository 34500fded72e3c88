// The font of the panels' own edits and lists: Calibri at 8 points.
#pragma once
#include <QFont>

namespace vlm::props {

inline QFont PanelFont() { return QFont("Calibri", 8); }

}  // namespace vlm::props
