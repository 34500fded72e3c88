// The font panel of the style dialogs read into and filled from its fields,
// with the font's background field the dialogs add under it.
#pragma once
#include <string>

#include "templates/core/styles/font_panel_fields.h"

class QLineEdit;

namespace vlm::props {
class TFontGroup;
}

namespace vlm {

// A colour field's colour; the style dialogs read a six-character text as a code first.
TColor StyleDialogFieldColour(const QLineEdit* field);

FontPanelFields ReadFontPanel(const props::TFontGroup& panel, const QLineEdit* background,
                              const std::string& googleFolder, int fontCount);
void ShowFontPanel(props::TFontGroup& panel, QLineEdit* background, const FontPanelFields& font,
                   const std::string& googleFolder);

}  // namespace vlm
