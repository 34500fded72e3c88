/*
 * Chooses the settings block for the headline or slogan picture and stores edited blocks in
 * user.ini. Saving compares the edits with the stored state, switches the banner's picture
 * extensions if the JPEG choice differs, writes the blocks, and then deletes and redraws the title
 * pictures for the default and each language. The order matters: comparisons need the old state,
 * and drawing needs the new blocks on disk.
 */
#include "templates/core/site_title/site_title_settings.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/styles/title_image.h"
#include "imaging/core/text_images/key_lines.h"
#include "platform/codepage/codepage.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/images/title_images.h"

namespace vlm {
namespace {

constexpr const char* kHeadlineBlock = "COMPANYTITLEIMAGE";
constexpr const char* kSloganBlock = "COMPANYTITLEIMAGE2";

std::string SiteTitleSection(const TWebIni& settings, const std::string& name) {
  return ReadTemplateSection(settings.userTemplateFolder, settings.projectTemplateFolder, name);
}

// The stored block as the editor would write it: older blocks lack the
// colour depth line.
bool SiteTitleBlockChanged(std::string stored, const std::string& edited) {
  // Without this line an old block saved unedited would count as changed and cause a redraw. An
  // empty block is left empty, so that it still equals an empty edit.
  if (!Trim(stored).empty() && !ContainsNoCase(stored, "Gif_Bits")) stored = Trim(stored) + "\r\nGif_Bits 8";
  return Trim(stored) != Trim(edited);
}

// A block without the key counts as JPEG, and so does an empty block.
bool ForcesJpeg(const std::string& block) {
  const std::string value = GetKeyLineValue(block, "FORCE_JPG ");
  return ParseBoolExpr(value.empty() ? "TRUE" : value);
}

void RenameBannerPictures(const TWebIni& settings, bool jpeg) {
  const std::string xml = settings.userTemplateFolder + "banner.xml";
  // Both files are needed: the template must have a banner map and the user folder a banner.xml,
  // otherwise nothing is written.
  if (!IsFile(settings.projectTemplateFolder + "images/banner.map") || !IsFile(xml)) return;
  const std::string wanted = jpeg ? ".jpg" : ".gif";
  // Both extensions are mapped to the wanted one, so a file that mixes them ends up uniform: for
  // GIF, "a.jpg" and "b.gif" become "a.gif" and "b.gif".
  const std::string text = ReplaceAllCases(ReplaceAllCases(LoadTextFile(xml), ".jpg", wanted), ".gif", wanted);
  SaveTextFile(xml, text);
  // The site's copy gets the same text, so the two files stay in step.
  SaveTextFile(settings.ProjectFolder() + "web/images/banner.xml", text);
}

}  // namespace

std::string GetSiteTitleImage(const TWebIni& settings, bool fromTemplate, bool primary, const std::string& value) {
  const std::string key = primary ? kHeadlineBlock : kSloganBlock;
  std::string block;
  // Value is ignored when the template's own block is asked for.
  if (fromTemplate)
    block = ReadFileSection(settings.projectTemplateFolder + "site.ini", key, false);
  else
    block = value.empty() ? SiteTitleSection(settings, key) : value;
  // A block of nothing but blanks counts as empty here, so a blank Value also ends in the headline
  // fallback.
  if (!Trim(block).empty()) return block;
  const std::string headline = SiteTitleSection(settings, kHeadlineBlock);
  return primary ? headline : MakeSloganImageSettings(headline);
}

bool SaveSiteNameSettings(TWebIni& settings, const SiteNameEdits& edits) {
  const std::string storedHeadline = SiteTitleSection(settings, kHeadlineBlock);
  const std::string storedSlogan = SiteTitleSection(settings, kSloganBlock);
  // Worked out before the two single-line settings are overwritten below; afterwards they would
  // equal the edits and such a change would go unnoticed.
  const bool changed =
      SiteTitleBlockChanged(storedHeadline, edits.headline) || SiteTitleBlockChanged(storedSlogan, edits.slogan) ||
      edits.headlineSingleLine != settings.CN_SINGLELINE || edits.sloganSingleLine != settings.CN_SINGLELINE2;
  settings.CN_SINGLELINE = edits.headlineSingleLine;
  settings.CN_SINGLELINE2 = edits.sloganSingleLine;
  bool rebuild = false;
  const bool jpeg = ForcesJpeg(edits.headline);
  if (ForcesJpeg(storedHeadline) != jpeg) {
    RenameBannerPictures(settings, jpeg);
    rebuild = true;
  }
  if (!changed) return rebuild;
  // With a text site name or template art, any change to the titles calls for a rebuild, not just
  // a change of picture format.
  if (settings.TEMPLATETEXTSITENAME || settings.WEBTEMPLATE_ART) rebuild = true;
  const std::string userIni = settings.userTemplateFolder + "user.ini";
  WriteFileSection(userIni, kHeadlineBlock, "\r\n" + Trim(edits.headline) + "\r\n");
  // A blank slogan is not written, so a slogan block already in user.ini stays.
  if (!Trim(edits.slogan).empty()) WriteFileSection(userIni, kSloganBlock, "\r\n" + Trim(edits.slogan) + "\r\n");
  // All three formats are deleted because the new settings may draw another one, which would leave
  // the old picture beside it. The blocks are already written, as RenderTitleImage is handed only
  // the language and the settings.
  for (const char* ext : {".gif", ".jpg", ".png"}) DeleteFiles(TitleHeadlinePath(settings, "", ext));
  RenderTitleImage("", settings);
  // Language positions count from 1; the empty name above stands for the default pictures.
  for (int position = 1; position <= settings.GetLanguageCount(); ++position) {
    const std::string language = codepage::Utf16ToUtf8(settings.GetLanguageDisplayName(position));
    for (const char* ext : {".gif", ".jpg", ".png"}) DeleteFiles(TitleHeadlinePath(settings, language, ext));
    RenderTitleImage(language, settings);
  }
  if (IsFile(settings.projectTemplateFolder + "images/banner.map")) RegenerateBannerImages(true);
  return rebuild;
}

}  // namespace vlm
