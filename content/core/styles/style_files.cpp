/*
 * Builds the site's style sheet in layers. The text-style ini gives the base, the headings then
 * overwrite text styles 40 to 45, custom styles are appended behind the fixed numbers, and the
 * list styles follow. The order matters, because custom styles simply take the next free numbers,
 * so the sheet must first be filled up to 48 text and 30 paragraph styles. Loading can also write
 * to disk, since the project's own ini may be completed or trimmed on the way.
 */
#include "content/core/styles/style_files.h"

#include "content/core/styles/style_numbering.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

using richdoc::StyleSheet;

namespace {

constexpr int kSiteTextStyles = 48;  // 0–47 always belong to the site
constexpr int kBuiltInParaStyles = 30;

// A user ini saved without paragraph styles takes the template's.
void FillMissingParagraphs(const std::string& userIni, const std::string& templateIni) {
  // The 12 characters replaced are exactly "ParasCount=0". The new text is the template's count
  // with what follows it up to FontsCount, so the count and its paragraph entries arrive together.
  const std::string text = LoadTextFile(userIni);
  const size_t at = FindAsciiNoCase(text, "ParasCount=0");
  if (at == std::string::npos) return;
  const std::string paragraphs = ExtractBetween(LoadTextFile(templateIni), "ParasCount=", "FontsCount");
  std::string fixed = text;
  fixed.replace(at, 12, "ParasCount=" + paragraphs);
  SaveTextFile(userIni, fixed);
}

}  // namespace

std::string FindTextStylesIni(const std::string& programFolder, const std::string& templateFolder,
                              const std::string& projectFolder) {
  const std::string userIni = projectFolder + "template_user/styles.ini";
  if (IsFile(userIni)) {
    FillMissingParagraphs(userIni, templateFolder + "textstyles.ini");
    return userIni;
  }
  if (IsFile(templateFolder + "textstyles.ini")) return templateFolder + "textstyles.ini";
  return programFolder + "webtemplates/___shared/textstyles.ini";
}

StyleSheet LoadSiteStyleSheet(const SiteStyleSources& sources, SiteStyleNames* names) {
  const std::string ini = FindTextStylesIni(sources.programFolder, sources.templateFolder, sources.projectFolder);
  richdoc::ProfileText profile = richdoc::LoadProfile(ini);
  StyleSheet sheet = richdoc::ReadStyleSection(profile, "RIDO2000");
  const bool userIni = ini == sources.projectFolder + "template_user/styles.ini";
  if (userIni && sheet.paraStyles.size() > kBuiltInParaStyles) {
    sheet.paraStyles.resize(kBuiltInParaStyles);
    // Saved before the padding below, so the filler text styles do not reach the user's file.
    richdoc::WriteStyleSection(profile, "RIDO2000", sheet);
    richdoc::SaveProfile(ini, profile);
  }
  // Page styles are numbered after the site's, so the site keeps 0–47.
  if (sheet.textStyles.size() < kSiteTextStyles) sheet.textStyles.resize(kSiteTextStyles);

  const std::string& project = sources.projectFolder;
  LoadHeadingStyles(project + "headstyles.ini", sheet, sources.artTemplate);
  // With six paragraph styles in the ini, the 24 added here take numbers 6 to 29 and custom ones
  // start at 30.
  if (sheet.paraStyles.size() < kBuiltInParaStyles) AddHeadingParaStyles(sheet);
  CustomStyleNames custom;
  if (IsFile(project + "customstyles.ini")) custom = LoadCustomStyles(project + "customstyles.ini", project, sheet);
  LoadListStyles(project + "lists.ini", sheet);
  if (names) *names = {custom.textGroups, custom.paragraphs};

  // Text is UTF-8 inside; the export converts with the page's charset.
  for (auto& style : sheet.textStyles) {
    // Set after all text styles are in place, so headings and custom styles get it too.
    style.unicode = sources.utf8;
    if (sources.utf8 && sources.koreanFont) style.fontName = "Gulim";
  }
  return sheet;
}

StyleSheet& siteStyleSheet() {
  static StyleSheet sheet;
  return sheet;
}

}  // namespace vlm
