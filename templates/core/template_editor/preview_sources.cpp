/*
 * Gathers what the elements preview shows into one ElementsPreviewSources and later writes the
 * finished page and style sheet beside the template. Reading also writes: the sample button is
 * drawn into the template folder and a built headline picture is copied there, so that the
 * relative addresses kept in the sources resolve for a page loaded from that folder. Pages must
 * stand on the edited record, as both the charset and the category are taken from it.
 * WritePreviewFiles comes last, with the texts made from these sources.
 */
#include "templates/core/template_editor/preview_sources.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/page_header.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/macros/site_search.h"
#include "generation/core/pipeline/header_image.h"
#include "generation/core/styles/project_css.h"
#include "imaging/core/text_images/button_images.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "generation/core/menus/menu_record.h"
#include "imaging/core/text_images/key_lines.h"
#include "templates/core/images/title_images.h"
#include "templates/core/template_editor/element_blocks.h"

namespace vlm {
namespace {

// Walks a cursor of its own, so Pages stays on the edited record, whose W_CATEGORY is read
// afterwards. The first record with a language decides; the result is "" when no record has one.
std::string FirstLanguage(Dataset& pages) {
  Dataset lookup;
  lookup.CloneCursor(pages);
  for (lookup.First(); !lookup.Eof(); lookup.Next())
    if (std::string language = FieldTextOrEmpty(lookup, "W_LANGUAGE"); !language.empty()) return language;
  return {};
}

// The template button drawn from the editor's block as btn_button.
std::string SampleButtonImage(const TWebIni& settings, const std::string& block, int charset) {
  // The format follows the block's own picture: a name holding "png" gives btn_button.png, any
  // other, even an empty one, btn_button.gif.
  const std::string ext = Contains(ElementBackImage(block), "png") ? ".png" : ".gif";
  const std::string folder = settings.projectTemplateFolder;
  DeleteFiles(folder + "btn_button" + ext);
  MakeDualStateButtonImage("Button", block, folder + "btn_button", ext, folder + "site.ini",
                           settings.userTemplateFolder, charset);
  return "btn_button" + ext;
}

// The site's headline picture when a build made one, else the template's.
std::string BannerImage(const TWebIni& settings, const std::string& programFolder) {
  const std::string name = GetHeadlineFileName("", "");
  const std::string built = settings.ProjectFolder() + "web/images/" + name;
  // The name is tested as well, because with an empty one the path would be just the images
  // folder.
  if (!name.empty() && IsFile(built)) {
    EnsureFolder(settings.projectTemplateFolder + "images/");
    CopyFileTo(built, settings.projectTemplateFolder + "images/" + name);
    return "images/" + name;
  }
  // Without a built headline the template's own block names the picture, which already lies under
  // images/, so nothing is copied.
  const std::string block = GetSiteIniSection(settings.projectTemplateFolder, programFolder, "COMPANYTITLEIMAGE");
  return "images/" + Trim(GetKeyLineValue(block, "BACKIMAGEPATH "));
}

}  // namespace

ElementsPreviewSources ReadElementsPreviewSources(TWebIni& settings, const std::string& programFolder, Dataset& pages,
                                                  const std::string& frame, const std::string& css,
                                                  const std::string& pageHeaderBlock, const std::string& buttonBlock) {
  const std::string folder = settings.projectTemplateFolder;
  // -1 takes the place of a page charset in a UNICODE2 project; the same value goes to the button,
  // the charset name and the search form, so they agree.
  const int charset = settings.UNICODE2 ? -1 : GetPageCharset(pages);
  ElementsPreviewSources sources;
  sources.frame = frame;
  sources.css = css;
  const std::string header = GetPageHeaderTemplate(settings, folder, programFolder);
  // Drawn from the editor's block handed in, so settings not yet saved show in the preview.
  sources.pageHeader =
      ExpandPageHeaderImage(settings, "%PAGEHEADER%", pages, header,
                            {.force = true, .headerText = "Pageheader", .imageSettings = pageHeaderBlock});
  // A template with its own BTN_HTML gets no sample picture; buttonImage then stays as it was
  // constructed.
  if (settings.BTN_HTML.empty()) sources.buttonImage = SampleButtonImage(settings, buttonBlock, charset);
  const char* const keys[3] = {"TOPICITEMS", "NEWSITEMS", "SUBMENUITEMS"};
  // For k = 1 the section read is NEWSITEMS_XM3 when TEMPLATEXM3 is set, else NEWSITEMS_XM1.
  for (int k = 0; k < 3; ++k)
    sources.blockSections[k] =
        Trim(GetSiteIniSection(folder, programFolder, std::string(keys[k]) + (settings.TEMPLATEXM3 ? "_XM3" : "_XM1")));
  sources.bannerImage = BannerImage(settings, programFolder);

  const std::string language = FirstLanguage(pages);
  const std::string menus = GetMenuTempFolder(language);
  sources.categoryMenu = settings.WEBDEFTEMPLATE_TYPE == 2 && settings.SPACESAVINGMENUS;
  // Category menus have one level-1 file per category, named after the edited page's W_CATEGORY;
  // otherwise a single LEVEL1MENU serves.
  std::string level1 = "LEVEL1MENU";
  if (sources.categoryMenu) level1 = GetMenuFolderName(FieldTextOrEmpty(pages, "W_CATEGORY")) + ".html";
  sources.level1Menu = LoadTextFile(menus + level1);
  sources.level2Menu = LoadTextFile(menus + "LEVEL2MENU");

  sources.docType = projectValues().doctype;
  sources.editorHead = GetSiteIniSection(folder, programFolder, "template_editor_head", settings.ProjectFolder());
  sources.charsetName = GetCharsetName(charset);
  sources.siteName = UrlDecode(GetField(settings.LANG_SITENAMES, 1));
  sources.slogan = UrlDecode(GetField(settings.LANG_SITENAMES2, 1));
  // Undoing the URL form still leaves text in the page charset, so it is converted only now;
  // UNICODE2 names need no such step.
  if (!settings.UNICODE2) {
    sources.siteName = DecodePageText(sources.siteName, charset);
    sources.slogan = DecodePageText(sources.slogan, charset);
  }
  sources.framedCss = GetSiteIniSection(folder, programFolder, "FRAMED_CSS_XM1");
  sources.googleFolder = SharedTemplateFolder(programFolder);
  // Language, charset and list are captured by value, so the function can be called after this one
  // has returned and does not follow later changes to the settings. The search form is filled
  // first and the language links in its result.
  sources.expandSiteMacros = [language, charset, list = settings.SITELANGUAGES](const std::string& html) {
    return ExpandSiteLanguagesMacros(ExpandSiteSearchMacro(html, language, "", 0, true, charset), list, true, language);
  };
  return sources;
}

std::string WritePreviewFiles(TWebIni& settings, const PreviewFiles& files, const std::string& textStylesOverride,
                              const std::string& stamp, const std::string& sheetName) {
  const std::string folder = settings.projectTemplateFolder;
  CleanFolder(settings.ProjectFolder() + "temp/", "*");
  SaveTextFile(folder + "nfx.html", files.html);
  SaveTextFile(folder + sheetName, files.css);
  // Only the default sheet is merged with the text styles; a sheet saved under another name stays
  // exactly as handed in.
  if (sheetName == "stylesnf.css") TProjectCss(settings).WriteSiteCss(folder, true, textStylesOverride);
  // A new stamp makes a new address, so the browser does not show a cached copy of the same
  // nfx.html.
  return folder + "nfx.html?d=" + stamp;
}

}  // namespace vlm
