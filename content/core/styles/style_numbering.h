// The fixed meaning of style numbers in the shared style sheet: text styles
// in groups of eight (0–39 predefined, 40–45 the headings h1–h6, from 48 the
// user's named groups), heading paragraph styles 6–29, custom paragraph
// styles from 30 in blocks of four alignments, list styles 0–4 built in.
// The look-ups and builders here keep that numbering.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm {

// "h1" to "h6" (any case) answer 100001 to 100006.
inline constexpr int kHeadingLookupBase = 100000;

// The first text style named Name (any case); 0 when none.
int GetTextStyleNo(const richdoc::StyleSheet& sheet, std::string_view name);

// The number of the first custom paragraph style (from 30, hidden ones
// skipped) named Name; 0 when none.
int FindCustomParaStyle(const richdoc::StyleSheet& sheet, std::string_view name);

// Appends eight styles named Name, copied from styles 0–7; the first new number.
int AddTextStyleGroup(richdoc::StyleSheet& sheet, const std::string& name);

// List level types the builders use.
enum ListLevelType {
  kListBullet = 0,
  kListDecimal = 3,
  kListLowerAlpha = 4,
  kListLowerRoman = 6,
  kListNone = 10,
  kListSquare = 11
};

// Level types of a preset list: level 0, 1, 2 and one type for levels 3–10.
struct PresetListLevels {
  int level0, level1, level2, rest;
};
// Appends a list style of eleven levels; the first restarts numbering.
int AddPresetListStyle(richdoc::StyleSheet& sheet, const PresetListLevels& types, int fontSize, int firstIndent,
                       int markerIndent, int leftIndent, const std::string& name);
// Appends a bullet list style named Name.
int AddListStyle(richdoc::StyleSheet& sheet, const std::string& name);

// Appends the 24 heading paragraph styles "h1"–"h24" (six per alignment).
void AddHeadingParaStyles(richdoc::StyleSheet& sheet);

// Text styles 40–45 from "headstyles.ini" (section CUSTOM); without the file,
// a sheet of the older layout takes its headings from its own styles.
void LoadHeadingStyles(const std::string& fileName, richdoc::StyleSheet& sheet, bool artTemplate);

// What the style combos list of the custom styles.
struct CustomStyleNames {
  std::vector<std::string> textGroups;  // lower-case first word of each visible group
  std::vector<std::string> paragraphs;  // one per block of four alignments
};
// Appends the custom styles of "customstyles.ini" (section CUSTOM). Their
// paragraph pictures are copied from template_user/pimages/ into web/images/.
CustomStyleNames LoadCustomStyles(const std::string& fileName, const std::string& projectFolder,
                                  richdoc::StyleSheet& sheet);

// The list styles of "lists.ini" (section VLM), or the five built-in ones.
void LoadListStyles(const std::string& fileName, richdoc::StyleSheet& sheet);
// Writes the sheet's list styles as the file's section VLM. Throws FileError.
void SaveListStyles(const std::string& fileName, const richdoc::StyleSheet& sheet);

// Writes Section of FileName with the paragraph styles of Sheet (the first
// 30 when First is 0, else those from 30 on) and text styles First–Last of
// TextStyles. Other sections stay byte for byte. Throws FileError.
void SaveTextStylesToIni(const richdoc::StyleSheet& sheet, const richdoc::StyleSheet& textStyles,
                         const std::string& fileName, const std::string& section, int first, int last);
// Writes Section with text styles (0–39 of Sheet and 40–47 of SecondSheet
// when First is 0, else Sheet's standard styles from 48 on) and paragraph
// styles First–Last of ParaStyles. Throws FileError.
void SaveParaStylesToIni(const richdoc::StyleSheet& sheet, const richdoc::StyleSheet& secondSheet,
                         const richdoc::StyleSheet& paraStyles, const std::string& fileName, const std::string& section,
                         int first, int last);

}  // namespace vlm
