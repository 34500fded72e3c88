/*
 * Looks up, builds, loads and saves styles whose meaning lies in their position in the sheet. The
 * builders and loaders append to the sheet or overwrite fixed slots, so they depend on what is
 * already there: headings need slots 40 to 45, and custom styles land on 48 and 30 only if the
 * sheet was filled that far before. Saving goes the other way, copying a range into a temporary
 * sheet that starts again at 0 and replacing one ini section with it.
 */
#include "content/core/styles/style_numbering.h"

#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

using richdoc::ListLevel;
using richdoc::ListStyle;
using richdoc::ParaAlignment;
using richdoc::ParaStyle;
using richdoc::StyleSheet;
using richdoc::TextStyle;

namespace {

// The test is case-sensitive and matches anywhere in the settings text.
bool IsHidden(std::string_view extraSettings) { return extraSettings.find("hidden=TRUE") != std::string_view::npos; }

int HeightOrDefault(int height) { return height < 1 ? 13 : height; }

// The properties a new group or a custom style takes from its model.
void CopyLook(const TextStyle& from, TextStyle& to) {
  // Name, standard flag and unicode flag are not copied, so a caller that needs them sets them
  // itself. The extra settings do come along, and with them a hidden mark.
  to.fontName = from.fontName;
  to.size = from.size;
  to.height = HeightOrDefault(from.height);
  to.color = from.color;
  to.backColor = from.backColor;
  to.hoverColor = from.hoverColor;
  to.hoverBackColor = from.hoverBackColor;
  to.visitedColor = from.visitedColor;
  to.jump = from.jump;
  to.bold = from.bold;
  to.italic = from.italic;
  to.underline = from.underline;
  to.strikeOut = from.strikeOut;
  to.extraSettings = from.extraSettings;
  to.mLineHeight = from.mLineHeight;
  to.mFontStyle = from.mFontStyle;
  to.mVariant = from.mVariant;
  to.mStyleId = from.mStyleId;
  to.charSpacing = from.charSpacing;
}

ListLevel MakeLevel(const StyleSheet& sheet, int type, int fontSize, int firstIndent, int markerIndent,
                    int leftIndent) {
  ListLevel level;
  // The id is asked of the sheet as it stands, so a level should be appended before the next one
  // is made.
  level.id = sheet.NewLevelId();
  level.listType = type;
  level.fontSize = fontSize;
  level.firstIndent = firstIndent;
  level.markerIndent = markerIndent;
  level.leftIndent = leftIndent;
  if (type == kListBullet) {
    level.fontName = "Symbol";
    level.formatString = "\xC2\xB7";  // character 183 of the symbol font
  } else if (type == kListSquare) {
    // In Wingdings the letter n is drawn as a filled square.
    level.fontName = "Wingdings";
    level.formatString = "n";
  } else if (type != kListNone) {
    level.fontName = "Verdana";
    level.formatString = "%s.";
  }
  return level;
}

StyleSheet ReadSection(const std::string& fileName, const std::string& section) {
  return richdoc::ReadStyleSection(richdoc::LoadProfile(fileName), section);
}

void SaveSection(const std::string& fileName, const std::string& section, const StyleSheet& sheet) {
  // The whole file is loaded first because saving writes it back whole; only the named section is
  // changed in between.
  richdoc::ProfileText profile = richdoc::LoadProfile(fileName);
  richdoc::WriteStyleSection(profile, section, sheet);
  richdoc::SaveProfile(fileName, profile);
}

// A stored text style with its pixel height filled in, as the style files keep it.
TextStyle ForStorage(const TextStyle& style) {
  TextStyle stored = style;
  // Points become pixels at 96 per inch: size 10 gives 13.33 and is stored as 13, size 12 gives
  // 16. A size of 0 still yields 0, which the next line turns into 13.
  if (stored.height == 0) stored.height = static_cast<int>(RoundHalfEvenToInt(style.size * 96 / 72.0));
  if (stored.height == 0) stored.height = 13;
  return stored;
}

}  // namespace

int GetTextStyleNo(const StyleSheet& sheet, std::string_view name) {
  const std::string lower = LowerAscii(name);
  // Tested before the names, so "H3" answers 100003 even if some style is called h3. Such an
  // answer lies far above the real style numbers and must not be used as an index.
  if (lower.size() == 2 && lower[0] == 'h' && lower[1] >= '1' && lower[1] <= '6')
    return kHeadingLookupBase + (lower[1] - '0');
  for (int i = 0; i < static_cast<int>(sheet.textStyles.size()); ++i)
    if (LowerAscii(sheet.textStyles[i].styleName) == lower) return i;
  // Also the answer for a match on style 0, so callers cannot tell the two apart.
  return 0;
}

int FindCustomParaStyle(const StyleSheet& sheet, std::string_view name) {
  for (int i = 30; i < static_cast<int>(sheet.paraStyles.size()); ++i) {
    const ParaStyle& para = sheet.paraStyles[static_cast<size_t>(i)];
    // Unlike the text style look-up, this comparison respects case.
    if (!IsHidden(para.extraSettings) && para.styleName == name) return i;
  }
  return 0;
}

int AddTextStyleGroup(StyleSheet& sheet, const std::string& name) {
  // Taken before anything is appended: a sheet of 48 styles answers 48, and the group fills 48 to
  // 55.
  const int first = static_cast<int>(sheet.textStyles.size());
  for (int i = 0; i < 8; ++i) {
    TextStyle style;
    CopyLook(sheet.Text(i), style);
    style.styleName = name;
    sheet.textStyles.push_back(style);
  }
  return first;
}

int AddPresetListStyle(StyleSheet& sheet, const PresetListLevels& types, int fontSize, int firstIndent,
                       int markerIndent, int leftIndent, const std::string& name) {
  ListStyle list;
  list.styleName = name;
  sheet.listStyles.push_back(list);
  // This reference stays valid only while no other list style is appended, as that could move the
  // vector's elements.
  ListStyle& added = sheet.listStyles.back();
  ListLevel first = MakeLevel(sheet, types.level0, fontSize, firstIndent, markerIndent, leftIndent);
  first.levelReset = true;
  added.levels.push_back(first);
  for (int level = 1; level <= 10; ++level) {
    // Each deeper level moves 30 further in. With first indent 0 and left indent 20, level 2 gets
    // marker indent 60 and left indent 80; the marker indent passed in counts for level 0 alone.
    const int type = level == 1 ? types.level1 : level == 2 ? types.level2 : types.rest;
    added.levels.push_back(
        MakeLevel(sheet, type, fontSize, firstIndent, firstIndent + 30 * level, leftIndent + 30 * level));
  }
  return static_cast<int>(sheet.listStyles.size()) - 1;
}

int AddListStyle(StyleSheet& sheet, const std::string& name) {
  return AddPresetListStyle(sheet, {kListBullet, kListBullet, kListBullet, kListBullet}, 10, 10, 10, 5, name);
}

void AddHeadingParaStyles(StyleSheet& sheet) {
  for (int k = 1; k <= 24; ++k) {
    ParaStyle para;
    para.styleName = "h" + std::to_string(k);
    // Integer division yields the alignment and the remainder the level: h8 gives 7 / 6 = 1, the
    // second alignment, and 7 % 6 + 1 = outline level 2. The cast relies on the order of the
    // ParaAlignment values.
    para.alignment = static_cast<ParaAlignment>((k - 1) / 6);
    para.outlineLevel = (k - 1) % 6 + 1;  // heading export reads the level
    sheet.paraStyles.push_back(para);
  }
}

void LoadHeadingStyles(const std::string& fileName, StyleSheet& sheet, bool artTemplate) {
  // Slots 40 to 45 are written by index below, so they must exist.
  if (sheet.textStyles.size() < 46) sheet.textStyles.resize(46);
  if (IsFile(fileName)) {
    const StyleSheet headings = ReadSection(fileName, "CUSTOM");
    for (int i = 0; i < 6; ++i) {
      TextStyle& target = sheet.textStyles[40 + i];
      const TextStyle& source = headings.Text(i);
      CopyLook(source, target);
      target.styleName = source.styleName;
      // Cleared because CopyLook brings the jump flag over from the file's style.
      target.jump = false;
    }
    return;
  }
  if (artTemplate || sheet.Text(40).styleName != "35 Normal") return;
  // The older layout keeps its heading looks among the predefined styles.
  static constexpr int kFrom[6] = {33, 25, 17, 0, 9, 8};
  // Whole styles are copied here, names included. The sources all lie below 40, so no heading is
  // overwritten before it has been read.
  for (int i = 0; i < 6; ++i) sheet.textStyles[40 + i] = sheet.Text(kFrom[i]);
}

CustomStyleNames LoadCustomStyles(const std::string& fileName, const std::string& projectFolder, StyleSheet& sheet) {
  CustomStyleNames names;
  const StyleSheet custom = ReadSection(fileName, "CUSTOM");
  // With four text styles or fewer the section's text part is ignored, while its paragraph styles
  // are still read.
  if (custom.textStyles.size() > 4) {
    for (int i = 0; i < static_cast<int>(custom.textStyles.size()); ++i) {
      const TextStyle& source = custom.textStyles[i];
      TextStyle style;
      CopyLook(source, style);
      style.styleName = source.styleName;
      style.standard = source.standard;
      sheet.textStyles.push_back(style);
      // Only the first style of each eight names the group, so "Promo Normal" is listed as
      // "promo". Hidden styles are still appended, which keeps the later numbers in step.
      if (i % 8 == 0 && !IsHidden(source.extraSettings))
        names.textGroups.push_back(LowerAscii(source.styleName.substr(0, source.styleName.find(' '))));
    }
  }
  int index = 0;
  for (const ParaStyle& para : custom.paraStyles) {
    // Counted before hidden styles are skipped, so blocks of four follow the file's positions:
    // entries 1, 5 and 9 supply the names. A hidden paragraph style, unlike a hidden text style,
    // takes no number in the sheet.
    const int sectionIndex = index++;
    if (IsHidden(para.extraSettings)) continue;
    sheet.paraStyles.push_back(para);
    if (sectionIndex % 4 == 1) names.paragraphs.push_back(para.styleName);
    if (para.extraSettings.find("url(") == std::string::npos) continue;
    // Only a plain picture name is copied, so a style cannot reach outside the folders.
    const std::string picture = ExtractBetweenCS(para.extraSettings, "url(../images/", ")", {}, true);
    if (!IsSingleEntryName(picture)) continue;
    const std::string target = projectFolder + "web/images/" + picture;
    // A picture already in the web folder is kept, not overwritten.
    if (!PathExists(target)) CopyFileTo(projectFolder + "template_user/pimages/" + picture, target);
  }
  return names;
}

void LoadListStyles(const std::string& fileName, StyleSheet& sheet) {
  if (IsFile(fileName)) {
    // The file replaces the sheet's lists, whereas the presets below are appended and get numbers
    // 0 to 4 only in a sheet without lists.
    sheet.listStyles = ReadSection(fileName, "VLM").listStyles;
    return;
  }
  AddPresetListStyle(sheet, {kListBullet, kListBullet, kListBullet, kListBullet}, 12, 0, 5, 20, "");
  AddPresetListStyle(sheet, {kListDecimal, kListLowerAlpha, kListLowerRoman, kListBullet}, 10, 0, 5, 20, "");
  AddPresetListStyle(sheet, {kListLowerAlpha, kListLowerRoman, kListDecimal, kListBullet}, 10, 0, 5, 20, "");
  AddPresetListStyle(sheet, {kListLowerRoman, kListLowerAlpha, kListDecimal, kListBullet}, 10, 0, 5, 20, "");
  AddPresetListStyle(sheet, {kListNone, kListLowerAlpha, kListDecimal, kListBullet}, 10, 0, 5, 20, "");
}

void SaveListStyles(const std::string& fileName, const StyleSheet& sheet) {
  StyleSheet stored;
  stored.listStyles = sheet.listStyles;
  SaveSection(fileName, "VLM", stored);
}

void SaveTextStylesToIni(const StyleSheet& sheet, const StyleSheet& textStyles, const std::string& fileName,
                         const std::string& section, int first, int last) {
  StyleSheet stored;
  const int paraCount = static_cast<int>(sheet.paraStyles.size());
  // First decides which paragraphs go along. When it is 48 and the sheet has 38 paragraph styles,
  // 30 to 37 are stored as entries 0 to 7, the positions LoadCustomStyles appends from.
  for (int i = first == 0 ? 0 : 30; i < (first == 0 ? std::min(paraCount, 30) : paraCount); ++i)
    stored.paraStyles.push_back(sheet.paraStyles[i]);
  for (int i = first; i <= last; ++i) stored.textStyles.push_back(ForStorage(textStyles.Text(i)));
  SaveSection(fileName, section, stored);
}

void SaveParaStylesToIni(const StyleSheet& sheet, const StyleSheet& secondSheet, const StyleSheet& paraStyles,
                         const std::string& fileName, const std::string& section, int first, int last) {
  StyleSheet stored;
  if (first == 0) {
    for (int i = 0; i < 40; ++i) stored.textStyles.push_back(ForStorage(sheet.Text(i)));
    for (int i = 40; i < 48; ++i) stored.textStyles.push_back(ForStorage(secondSheet.Text(i)));
  } else {
    // Styles not marked standard are left out, and those after them move up in the stored section.
    for (int i = 48; i < static_cast<int>(sheet.textStyles.size()); ++i)
      if (sheet.textStyles[i].standard) stored.textStyles.push_back(ForStorage(sheet.textStyles[i]));
  }
  for (int i = first; i <= last; ++i) stored.paraStyles.push_back(paraStyles.Para(i));
  SaveSection(fileName, section, stored);
}

}  // namespace vlm
