// The site's text styles as the Font Styles dialog edits them: a group is
// eight styles (plain, bold, italic, bold italic, and the four link forms of
// them), so one set of values gives a whole group its font, link colours,
// decorations, hover and visited colours, spacing, line height and shadow.
// Groups 0–4 are the template's ("normal" … "XXL"), 5 holds the headings and
// is not edited here, groups from 6 on are the user's, named by their styles.
#pragma once
#include <string>

#include "document/core/style_sheet.h"
#include "foundation/core/colours/colours.h"
#include "templates/core/styles/font_panel_fields.h"

namespace vlm {

inline constexpr int kFirstCustomTextGroup = 6;

// What the dialog's controls show for one group.
struct FontGroupFields {
  std::string name;
  FontPanelFields font;    // bold, italic and text indent are not the group's
  std::string textShadow;  // the shadow panel's CSS

  TColor linkColor = 0;
  TColor linkBackColor = clNone;
  TColor visitedColor = clNone;
  int linkDecoration = 1;  // 0 none, 1 underline, 2 dotted, 3 overline, 4 line-through
  TColor linkDecorationColor = clNone;
  bool linkBold = false, linkItalic = false;

  TColor hoverColor = clNone;
  TColor hoverBackColor = clNone;
  int hoverDecoration = 1;
  TColor hoverDecorationColor = clNone;
  bool hoverBold = false, hoverItalic = false;

  bool operator==(const FontGroupFields&) const = default;
};

// The group's display name: the fixed word of a template group, else the
// style name of its first style.
std::string FontGroupName(const richdoc::StyleSheet& sheet, int group);
bool IsHiddenTextStyle(const richdoc::TextStyle& style);

// Writes the fields into the eight styles of Group.
void StoreFontGroup(richdoc::StyleSheet& sheet, int group, const FontGroupFields& fields);
FontGroupFields ShowFontGroup(const richdoc::StyleSheet& sheet, int group);

// Marks the eight styles of Group hidden; they stay in the sheet (and its
// file), so text formatted with them falls back to the normal style.
void HideFontGroup(richdoc::StyleSheet& sheet, int group);

// The working copy both style dialogs take of the editor's sheet: trailing
// page-own styles (not standard, above 46) are dropped.
richdoc::StyleSheet StyleDialogWorkingCopy(const richdoc::StyleSheet& editorSheet);

// The preview's editing block and list; Names gets each listed name + "|".
std::string FontStylesListHtml(const richdoc::StyleSheet& sheet, bool editing, int currentGroup, std::string& names);

// Writes template_user/styles.ini (section RIDO2000: the editor's first 30
// paragraph styles, text styles 0–47) and customstyles.ini (section CUSTOM:
// the custom paragraph styles, text styles from 48). Throws FileError.
void SaveFontStyles(const richdoc::StyleSheet& editorSheet, const richdoc::StyleSheet& working,
                    const std::string& projectFolder);

}  // namespace vlm
