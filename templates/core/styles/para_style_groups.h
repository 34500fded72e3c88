// The site's paragraph styles as the Paragraph Styles dialog edits them: an
// item is the styles that differ only in alignment (left, centre, right,
// justify). Item 0 is the default paragraph (styles 0–3), items 6–11 the
// headers H1–H6 (the same header aligned otherwise is + 6, + 12, + 18; its
// heading text style is + 34), custom items start at 30 in blocks of four.
#pragma once
#include <string>

#include "document/core/style_sheet.h"
#include "foundation/core/colours/colours.h"
#include "templates/core/styles/font_panel_fields.h"

namespace vlm {

inline constexpr int kFirstCustomParaStyle = 30;
inline bool IsHeaderParaItem(int item) { return item >= 6 && item <= 11; }

// What the dialog's controls give an item.
struct ParaItemFields {
  std::string name;
  std::string panelsCss;  // background, border, padding, margins, radius, box and text shadow
  TColor backgroundColor = clNone;
  int borderStyle = 0;  // the border panel's style list index
  TColor borderColor = 0;
  std::string borderWidth;
  bool borderLeft = true, borderTop = true, borderRight = true, borderBottom = true;
  // Paddings as typed; the all-sides value fills empty sides. Shows leave
  // them to the padding panel, which reads them from the CSS.
  std::string padding, paddingTop, paddingRight, paddingBottom, paddingLeft;
  std::string textIndent;
  std::string lineHeight;   // percent of the font size
  FontPanelFields heading;  // the heading font of a header item

  bool operator==(const ParaItemFields&) const = default;
};

// "p" for the default paragraph, else the style name of the item's first style.
std::string ParaItemName(const richdoc::StyleSheet& sheet, int item);
// The style name of paragraph style Index.
std::string GetParaStyleName(const richdoc::StyleSheet& sheet, int index);

void StoreParaItem(richdoc::StyleSheet& sheet, int item, const ParaItemFields& fields);
ParaItemFields ShowParaItem(const richdoc::StyleSheet& sheet, int item);

// Appends four styles copied from the default paragraph under Name; the first new number.
int AddParaGroup(richdoc::StyleSheet& sheet, const std::string& name);
// Marks the four styles of a custom item hidden; they stay in the file.
void HideParaGroup(richdoc::StyleSheet& sheet, int item);

// The preview's editing block and list; Names gets each custom name + "|".
std::string ParaStylesListHtml(const richdoc::StyleSheet& sheet, bool editing, int currentItem, std::string& names);

// Writes template_user/styles.ini (section RIDO2000: the editor's text
// styles 0–39, the working headings 40–47, paragraph styles 0–29) and
// customstyles.ini (section CUSTOM: the editor's custom text styles, the
// working paragraph styles from 30). Throws FileError.
void SaveParaStyles(const richdoc::StyleSheet& editorSheet, const richdoc::StyleSheet& working,
                    const std::string& projectFolder);

}  // namespace vlm
