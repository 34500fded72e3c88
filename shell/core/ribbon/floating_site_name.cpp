/*
 * Stores what the floating editor changed, in two steps: first the font, then the text. The font
 * takes one of two routes, depending on whether the template shows the site name as text. Text
 * headlines have their old CSS swapped for the new one in the style sheets, while picture
 * headlines have the font fields of their stored picture settings rewritten in the user template's
 * user.ini. The text then replaces the site name or the slogan, and both go on to ApplySiteName.
 */
#include "shell/core/ribbon/floating_site_name.h"

#include "foundation/core/css/css_declarations.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_replace.h"
#include "imaging/core/text_images/text_image_settings.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/site_name.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string TextHeadlineCss(const FloatingSiteNameEdit& edit) {
  TCssFontStyle current;
  // The current CSS is parsed only for its font variant, which the floating editor does not offer
  // and which would otherwise be lost from the rebuilt font.
  ParseCssFont(edit.elementCss, current, false);
  const std::string font =
      BuildFontCss(edit.italic ? "italic" : "", current.Variant, edit.bold ? "bold" : "", std::to_string(edit.fontSize),
                   "", edit.fontFamily, "", 100, false, false, 13, 0);
  return ApplyFontDeclarations(font, edit.elementCss, ColorToHtml(edit.colour));
}

// Replaces the first Old in the file by New, keeping the rest of its bytes;
// a file that cannot be read or written is reported and left as it was.
void ReplaceInFile(const std::string& file, const std::string& old, const std::string& replacement) {
  try {
    const std::string text = LoadTextFile(file);
    const std::size_t at = text.find(old);
    // Without a match the file is not written at all. Otherwise the tail starts behind the old
    // text: 5 bytes found at offset 10 are cut out and the rest goes on from offset 15.
    if (at != std::string::npos) WriteFileAtomic(file, text.substr(0, at) + replacement + text.substr(at + old.size()));
  } catch (const std::exception& e) {
    ShowMessage(std::string("The headline's font could not be stored: ") + e.what(), kIconError);
  }
}

}  // namespace

std::string StoreFloatingSiteNameStyle(const FloatingSiteNameEdit& edit, TWebIni& settings) {
  const std::string block = edit.elementCode == 0 ? "COMPANYTITLEIMAGE" : "COMPANYTITLEIMAGE2";
  if (TemplateShowsSiteNameAsText(settings)) {
    const std::string sheet = settings.ProjectFolder() + "template/styles.css";
    if (!IsFile(sheet)) {
      ShowMessage("The template has no styles.css; the headline's font was not changed.", kIconWarning);
      return edit.elementCss;
    }
    const std::string css = TextHeadlineCss(edit);
    // An empty old text would be found at offset 0 of any sheet and put the new declarations at
    // its top, so it is never searched for. Equal CSS needs no write.
    if (css == edit.elementCss || edit.elementCss.empty()) return edit.elementCss;
    ReplaceInFile(sheet, edit.elementCss, css);
    const std::string runtime = settings.ProjectFolder() + "web/documents/textstyles_nf.css";
    // The copy under web/documents is optional: when it does not exist, only the template's sheet
    // is changed and no message appears.
    if (IsFile(runtime)) ReplaceInFile(runtime, edit.elementCss, css);
    return css;
  }
  const std::string stored = ribbonServices().GetSiteTitleImage(edit.elementCode);
  // Without the picture's settings a write would put defaults over the user's.
  if (stored.empty()) return edit.elementCss;
  TWebImageIni picture(settings.CHARSET);
  // Loading the stored settings first lets the save below carry the picture's other values along;
  // only the five font fields are overwritten.
  picture.LoadFromText(stored);
  picture.font.name = edit.fontFamily;
  picture.font.size = edit.fontSize;
  picture.font.color = edit.colour;
  picture.font.bold = edit.bold;
  picture.font.italic = edit.italic;
  WriteFileSection(settings.userTemplateFolder + "user.ini", block, picture.SaveToText());
  return edit.elementCss;
}

// Both names come by value, so the edited text can take the place of one here while the other
// passes through as the caller gave it. Without open settings neither style nor text is stored.
void ApplyFloatingSiteName(const FloatingSiteNameEdit& edit, int languageIndex, std::string siteName,
                           std::string slogan) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  StoreFloatingSiteNameStyle(edit, *settings);
  (edit.elementCode == 0 ? siteName : slogan) = edit.text;
  ApplySiteName(languageIndex, siteName, slogan);
}

}  // namespace vlm
