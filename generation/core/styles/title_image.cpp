/*
 * Draws a language's site name and slogan into a headline picture, and writes the same texts into
 * pages already generated. RenderTitleImage hands the template's name settings and the
 * TitleHeadlinePath rule to RenderHeadlinePicture, which settles the slogan settings, picture type
 * and output path, then copies a ready picture or calls one of two renderers.
 * UpdateSiteNameInPages does no drawing: it walks the page records and swaps the old name and
 * slogan markup for new markup in the template's flavour. Both take the texts from the language's
 * field in the settings' lists, but drawing converts them to UTF-8 first.
 */
#include "generation/core/styles/title_image.h"

#include <cstdio>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/macros/field_macros.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/title_images.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct SiteNames {
  std::string name, slogan;  // UTF-8
  int charset = 0;
};

// The language's stored site name and slogan (URL-encoded page texts).
SiteNames SiteNamesOf(const TWebIni& settings, const std::string& language) {
  // One index picks the matching field from three parallel lists, so charset, name and slogan
  // belong to the same language. URL decoding comes first because it restores the bytes that the
  // charset conversion then reads.
  const int index = settings.GetLanguageIndex(language);
  SiteNames names;
  names.charset = ParseInt(GetField(settings.LANG_CHARSETS, index), 0);
  names.name = DecodePageText(UrlDecode(GetField(settings.LANG_SITENAMES, index)), names.charset);
  names.slogan = DecodePageText(UrlDecode(GetField(settings.LANG_SITENAMES2, index)), names.charset);
  return names;
}

std::string Section(const TWebIni& settings, const std::string& name) {
  return ReadTemplateSection(settings.userTemplateFolder, settings.projectTemplateFolder, name);
}

}  // namespace

std::string MakeSloganImageSettings(const std::string& settings) {
  const int top = ParseInt(GetKeyLineValue(settings, "RECTTOP "), 0);
  const int left = ParseInt(GetKeyLineValue(settings, "RECTLEFT "), 0);
  const int fontSize = ParseInt(GetKeyLineValue(settings, "FONTSIZE "), 0);
  // With FONTSIZE 12, RECTTOP 10 and RECTLEFT 3 the line height is 12 * 4 / 3 = 16, so the slogan
  // gets RECTTOP 16 + 10 + 5 = 31 and RECTLEFT 5. A value that is not a number counts as 0.
  const long long lineHeight = RoundHalfEvenToInt(fontSize * 4.0 / 3.0);
  std::string slogan = SetKeyLineValue(settings, "RECTTOP", std::to_string(lineHeight + top + 5));
  slogan = SetKeyLineValue(slogan, "RECTLEFT", std::to_string(left + 2));
  slogan = SetKeyLineValue(slogan, "FONTSIZE", "10");
  // Settings that do not contain exactly "ANTIAL TRUE" keep their anti-aliasing line as it is.
  return ReplaceFirst(slogan, "ANTIAL TRUE", "ANTIAL FALSE");
}

std::string HeadlineLanguagePart(const TWebIni* settings, std::string_view language) {
  if (language.empty()) return "";
  // A stored name "en-us" gives "en_us_", and with it TitleHeadlinePath ends in
  // "web/images/en_us_headline.jpg" for the extension ".jpg".
  return ReplaceNonWordChars(settings ? settings->StoredLanguageName(language) : std::string(language), true) + "_";
}

std::string TitleHeadlinePath(const TWebIni& settings, const std::string& language, const std::string& extension) {
  return settings.ProjectFolder() + "web/images/" + HeadlineLanguagePart(&settings, language) + "headline" + extension;
}

bool RenderTitleImage(const std::string& language, const TWebIni& settings) {
  // The empty last field means there is no fallback picture, so a language without name and slogan
  // goes on to the drawing steps unless the GIF background case applies.
  return RenderHeadlinePicture(
      language, settings,
      {Section(settings, "COMPANYTITLEIMAGE"),
       [&settings](const std::string& lang, const std::string& ext) { return TitleHeadlinePath(settings, lang, ext); },
       ""});
}

// Works through the cases in order: a template GIF copied when there is no site name, the fallback
// picture copied when there are no texts at all, and otherwise a drawn picture. True also covers
// the cases in which nothing was drawn.
bool RenderHeadlinePicture(const std::string& language, const TWebIni& settings, const HeadlineTarget& target,
                           const HeadlineOverrides& overrides) {
  const std::string& nameSettings = target.nameSettings;
  // An override that is present but empty still replaces the template's section, and the next step
  // then derives the slogan settings from those of the name.
  std::string sloganSettings = overrides.sloganSettings.value_or(Section(settings, "COMPANYTITLEIMAGE2"));
  if (sloganSettings.empty()) sloganSettings = MakeSloganImageSettings(nameSettings);
  // Lower-casing lets a background written as "LOGO.GIF" pass the ".gif" test below.
  const std::string background = LowerAscii(GetKeyLineValue(nameSettings, "BACKIMAGEPATH "));
  const SiteNames names = SiteNamesOf(settings, language);
  const std::string templateFolder = settings.projectTemplateFolder;

  // The slogan plays no part in this case. The copy goes to the path for no language, the picture
  // all languages of the template share.
  if (names.name.empty() && background.ends_with(".gif")) {
    // Only a picture of the template's own images/ folder: a downloaded
    // template must not copy the user's other files into the site.
    if (IsSingleEntryName(background))
      CopyFileIfChanged(templateFolder + "images/" + background, target.path("", ".gif"));
    return true;
  }
  std::string type;
  // A mention of title.png anywhere in the name settings selects PNG and deletes that file from
  // the template's images folder before drawing. Otherwise FORCE_JPG decides, and settings without
  // it give ".jpg".
  if (FindAsciiNoCase(nameSettings, "title.png") != std::string::npos) {
    type = ".png";
    std::remove((templateFolder + "images/title.png").c_str());
  } else {
    const std::string forceJpg = GetKeyLineValue(nameSettings, "FORCE_JPG ");
    type = ParseBoolExpr(forceJpg.empty() ? "TRUE" : forceJpg) ? ".jpg" : ".gif";
  }
  // Without a slogan text its settings are emptied too, whether they came from an override, the
  // template or the name settings, so neither renderer gets a second block to work from.
  if (names.slogan.empty()) sloganSettings.clear();
  const std::string output = target.path(language, type);
  if (names.name.empty() && names.slogan.empty() && IsFile(target.fallbackPicture)) {
    CopyFileIfChanged(target.fallbackPicture, output);
    return true;
  }
  // Missing and zero opacity both mean fully opaque. A value such as 60 leads to MakeTitleImage
  // below.
  int opacity = ParseInt(GetKeyLineValue(nameSettings, "TEXT_OPACITY "), 100);
  if (opacity == 0) opacity = 100;
  const bool reflection = ParseBoolExpr(GetKeyLineValue(nameSettings, "REFLECTION "));
  try {
    // MakeTextImage serves the plain case; opacity below 100 or a reflection goes to
    // MakeTitleImage, which also gets a work file in the project's images folder.
    if (opacity >= 100 && !reflection) {
      // The renderer draws UTF-8 text whatever code page the site is written in.
      TextImageRequest request{.settings = nameSettings,
                               .text = names.name,
                               .settings2 = sloganSettings,
                               .text2 = names.slogan,
                               .templateFolder = templateFolder,
                               .userFolder = settings.userTemplateFolder,
                               .outputFile = output,
                               .charset = names.charset,
                               .singleLine = overrides.singleLine.value_or(settings.CN_SINGLELINE),
                               .singleLine2 = overrides.sloganSingleLine.value_or(settings.CN_SINGLELINE2),
                               .useWide = settings.UNICODE2,
                               .pngMode = type == ".png"};
      MakeTextImage(request);
    } else {
      MakeTitleImage(TitleImageRequest{.projectFolder = settings.ProjectFolder(),
                                       .templateFolder = templateFolder,
                                       .number = settings.GetLanguageIndex(language),
                                       .outputFile = output,
                                       .settings = nameSettings,
                                       .settings2 = sloganSettings,
                                       .workFile = settings.ProjectFolder() + "images/xfi_temp.gif",
                                       .text = names.name,
                                       .text2 = names.slogan,
                                       .charset = names.charset,
                                       .singleLine = overrides.singleLine.value_or(settings.CN_SINGLELINE)});
    }
  } catch (const PictureError& error) {
    // PictureError is the one failure turned into a message and a false result; other exceptions
    // pass on to the caller.
    ShowMessage("The site name picture was not drawn: " + std::string(error.what()), kIconError);
    return false;
  }
  return true;
}

namespace {

// The start texts mostly stop before the closing ">" so that an element with further attributes is
// found as well. The new text replaces the whole element: <div id="sitename1" style="x">Old</div>
// becomes <div id="sitename1">New</div>, without the style.
struct NameMarkup {
  std::string oldNameStart, oldNameEnd, newName, oldSloganStart, oldSloganEnd, newSlogan;
};

// The old parts (from their opening text to their closing tag) and the new
// ones of the template's flavour.
NameMarkup NameMarkupOf(const TWebIni& settings, const std::string& name, const std::string& slogan) {
  const std::string& prefix = settings.ART_PREFIX;
  if (!settings.WEBTEMPLATE_ART)
    return {"<div id=\"sitename1", "</div>", "<div id=\"sitename1\">" + name + "</div>",
            "<div id=\"sitename2", "</div>", "<div id=\"sitename2\">" + slogan + "</div>"};
  // V4 is tested before V3, so a template with both flags set gets the V4 markup. An art template
  // with neither flag uses the ids at the end.
  if (settings.WEBTEMPLATE_ART_V4)
    return {"<h1 class=\"" + prefix + "headline\"",
            "</h1>",
            "<h1 class=\"" + prefix + "headline\"><a href=\"%homepage%\">" + name + "</a></h1>",
            "<h2 class=\"" + prefix + "slogan\"",
            "</h2>",
            "<h2 class=\"" + prefix + "slogan\">" + slogan + "</h2>"};
  if (settings.WEBTEMPLATE_ART_V3)
    return {"<h1 class=\"" + prefix + "logo-name\"",
            "</h1>",
            "<h1 class=\"" + prefix + "logo-name\"><a href=\"%homepage%\">" + name + "</a></h1>",
            "<h2 class=\"" + prefix + "logo-text\">",
            "</h2>",
            "<h2 class=\"" + prefix + "logo-text\">" + slogan + "</h2>"};
  return {"<h1 id=\"name-text\"",
          "</h1>",
          "<h1 id=\"name-text\" class=\"" + prefix + "logo-name\"><a href=\"%homepage%\">" + name + "</a></h1>",
          "<div id=\"slogan-text\"",
          "</div>",
          "<div id=\"slogan-text\" class=\"" + prefix + "logo-text\">" + slogan + "</div>"};
}

// The first part from Start to its End (both included) becomes Replacement;
// a page without the part keeps its text.
std::string ReplacePart(const std::string& html, const std::string& start, const std::string& end,
                        const std::string& replacement) {
  // The exact old text is cut out first and then used as the search text, which lets a plain
  // replacement cover content that is not known beforehand. The search is case-sensitive.
  const std::string old = ExtractBetweenWithMarkersCS(html, start, end, true);
  return old.empty() ? html : ReplaceFirst(html, old, replacement);
}

}  // namespace

void UpdateSiteNameInPages(Dataset& pages, const std::string& language, bool showProgress, const TWebIni& settings) {
  const int index = settings.GetLanguageIndex(language);
  // The texts are URL-decoded but not converted to UTF-8 as in SiteNamesOf, because they go into
  // pages kept in the site's own charset.
  std::string name = UrlDecode(GetField(settings.LANG_SITENAMES, index));
  std::string slogan = UrlDecode(GetField(settings.LANG_SITENAMES2, index));
  // Field macros are filled from the record the dataset stands on at the call, so this has to
  // happen before the loop moves it. The result is the same for every page.
  if (FindAsciiNoCase(name, "%W_") != std::string::npos) name = ExpandFieldMacros(pages, name);
  if (FindAsciiNoCase(slogan, "%W_") != std::string::npos) slogan = ExpandFieldMacros(pages, slogan);
  const NameMarkup markup = NameMarkupOf(settings, name, slogan);

  if (showProgress) progress().Open("Updating Sitename", pages.RecordCount());
  const std::string project = settings.ProjectFolder();
  // The loop moves the caller's dataset; the bookmark puts it back on its record afterwards.
  const Bookmark where = pages.GetBookmark();
  for (pages.First(); !pages.Eof(); pages.Next()) {
    // The step comes before the filters, so skipped records count too and the bar can reach
    // RecordCount.
    if (showProgress) progress().Step(1);
    const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
    if (type == page_type::kIntro || type == page_type::kFooter) continue;
    if (pages.FieldByName("W_LANGUAGE").AsString() != language) continue;
    const std::string relative = GetPageFolder(pages, false) + GetPageFileName(pages, nullptr, false);
    const std::string tempCopy = project + "tempdoc/" + relative;
    if (!PathExists(tempCopy)) continue;
    const std::string webFile = project + "web/" + relative;
    // The tempdoc copy decides whether a page is handled, but the text comes from the web file if
    // there is one, which keeps what was written there since.
    const std::string text = LoadTextFile(PathExists(webFile) ? webFile : tempCopy);
    std::string updated = ReplacePart(text, markup.oldNameStart, markup.oldNameEnd, markup.newName);
    updated = ReplacePart(updated, markup.oldSloganStart, markup.oldSloganEnd, markup.newSlogan);
    // Changes go to the web folder and the tempdoc copy stays untouched. A page without the markup
    // gets no web file if it had none.
    if (updated != text) SaveTextFileIfChanged(webFile, updated, true);
  }
  pages.GotoBookmark(where);
  if (showProgress) progress().Close();
}

}  // namespace vlm
