/*
 * Turns a template page into a finished menu file for one language by passing its text through a
 * chain of placeholder replacements. BuildMenus loads the text, hands it from helper to helper and
 * saves what comes out; each helper returns the text unchanged when it has nothing to do. The
 * engine carries what outlives a step: InsertMainMenu leaves startSplitText there, and the later
 * %STARTSPLIT% step reads it, so the main menu has to come first.
 */
#include "generation/core/menus/template_menus.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/compose/page_frame.h"
#include "generation/core/menus/template_page_file.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/macros/page_urls.h"
#include "generation/core/menus/main_menu.h"
#include "generation/core/menus/menu_script.h"
#include "generation/core/menus/template_menu.h"
#include "generation/core/menus/meta_section.h"
#include "generation/core/outside_services.h"
#include "generation/core/sitemaps/site_index.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

bool Mentions(const std::string& text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string::npos;
}

// The template page's text as the menu folder starts from.
std::string LoadTemplatePage(const TWebTemplate& engine, std::string templatePath, const std::string& outputPath,
                             const std::string& language) {
  // The block is named like the file, extension included. Its text is returned as it stands,
  // without the picture rewrite and the META section that a template file gets.
  if (!IsFile(templatePath)) {
    return ReadFileSection(engine.templateFolder + "site.ini", FileNameOf(templatePath), true);
  }
  const std::string framed = FileFolderOf(templatePath) + "nf_" + RemoveFileExt(FileNameOf(templatePath)) + ".html";
  // The path itself is switched, so the tests below see the new name: "noframes.html" becomes
  // "nf_noframes.html", which still counts as a noframes page.
  if (IsFile(framed)) templatePath = framed;
  // An intro page goes on from the text already saved at outputPath, so that file must have been
  // written before; its pictures and META are not processed again here.
  const bool introPage = Mentions(templatePath, "i.html");
  std::string text = introPage
                         ? LoadTextFile(outputPath)
                         : RewriteTemplateImagePaths(LoadTextFile(templatePath), templatePath, engine.projectFolder);
  if (!introPage && !Mentions(templatePath, "noframes")) text = ApplyMetaSection(engine, text, language);
  return text;
}

// A template without a site search leaves out the search macro it shows.
std::string RemoveSiteSearch(const std::string& text) {
  const size_t start = FindAsciiNoCase(text, "%SITESEARCH(");
  if (start == std::string::npos) return text;
  const size_t end = text.find(")%", start);
  if (end == std::string::npos) return text;
  // The length takes in both characters of ")%": in "a%SITESEARCH(x)%b" start is 1 and end is 14,
  // so 15 characters go. A macro that is never closed stays in the text.
  return ReplaceAllNoCase(text, text.substr(start, end + 2 - start), "");
}

// Empty lists a drop-down menu leaves for menus without pages.
std::string CleanDropDownMenu(std::string menu) {
  const std::string emptyList = std::string("<ul>") + kCrLf + "<li></li>" + kCrLf + "</ul></li>";
  if (menu.find("<div class=\"megamenu\">") != std::string::npos) {
    ReplaceAllIn(menu, "<div class=\"megamenu\">" + emptyList, "<div class=\"megamenu\"></div></li>");
  }
  // The replacements tied to a surrounding div must run before the plain ones below. Those would
  // take the empty list away first, and the div opened before it would never get its closing tag.
  ReplaceAllIn(menu, "-->" + emptyList, "--></div></li>");
  ReplaceAllIn(menu, std::string("<ul>") + kCrLf + "<li></li>" + kCrLf + "</ul>", "");
  ReplaceAllIn(menu, std::string("<ul>") + kCrLf + "<li></li></ul>", "");
  return ReplaceAll(menu, std::string("<ul>") + kCrLf + kCrLf + kCrLf + "</ul>", "");
}

// The drop-down menu as the site's own page, for sites that include it elsewhere.
void SaveSiteMenus(TWebTemplate& engine, const std::string& menu) {
  // Links lead into the site from wherever the page is included.
  const std::string siteMenu = ReplaceAll(menu, "href=\"../", "href=\"" + SiteAddressWithSlash());
  // Only this file gets the absolute links; the menu placed in the page keeps its relative ones.
  SaveTextFile(engine.projectFolder + "web/menus.html", siteMenu);
  WriteSerializedMenuList(engine.projectFolder, engine.dataset, engine.settings);
}

// The refresh is requested even when the build then fails. In that case %MAINMENU% stays in the
// text and startSplitText keeps its former value, as it does for types other than 1 and 7.
std::string InsertMainMenu(TWebTemplate& engine, MainMenuKind kind, const std::string& text,
                           const MainMenuRequest& request) {
  engine.settings.RequestMenuRefresh();
  MainMenu built = BuildMainMenu(engine, kind, request);
  if (!built.built) return text;
  const int type = engine.templateType;
  if (type == 4) built.menu = CleanDropDownMenu(built.menu);
  std::string result = ReplaceAll(text, "%MAINMENU%", "<!--mmenu-->" + built.menu + "<!--/mmenu-->");
  // Done after the menu is in place, so markers that came with the menu are removed as well.
  if (type == 2 || type == 4) ReplaceAllIn(result, "%CHECKFIRSTITEM%", "");
  if (type == 4 && engine.settings.SAVEMENUS) SaveSiteMenus(engine, built.menu);
  if (type == 7) ReplaceFirstIn(result, "%CAT_ARRAY%", built.categoryArray);
  if (type == 1 || type == 7) engine.startSplitText = built.startSplit;
  return result;
}

std::string InsertBanner(const TWebTemplate& engine, const std::string& text, const std::string& category,
                         const std::string& language) {
  OutsideServices& outside = outsideServices();
  const std::string headline = outside.GetHeadlineImagePath(language, "");
  // A picture that already exists is kept; it is drawn only when there is no path or no file at
  // it.
  if (headline.empty() || !IsFile(headline)) outside.RenderHeadlineImage("", language);
  return outside.ReplaceBannerTokens(text, category, engine.settings.StoredLanguageName(language), language);
}

}  // namespace

void BuildMenus(TWebTemplate& engine, bool progress, const std::string& templatePath, const std::string& category,
                const std::string& language, const std::string& outputPath) {
  // Chosen first: the menu script's name depends on the space-saving setting
  // that the choice may switch off.
  const MainMenuKind kind = ChooseMainMenuKind(engine);
  const TWebIni& settings = engine.settings;
  std::string text = LoadTemplatePage(engine, templatePath, outputPath, language);
  if (Mentions(text, "%JAVASCRIPT-")) text = InsertMenuScript(engine, text, "");
  ReplaceAllIn(text, "%LANGUAGE%", language);
  if (!settings.TEMPLSITESEARCH) text = RemoveSiteSearch(text);
  // A page without the placeholder builds no menu and requests no refresh, and startSplitText
  // still holds what an earlier page left. The placeholder must be spelt in capitals, unlike those
  // tested with Mentions.
  if (text.find("%MAINMENU%") != std::string::npos) {
    text = InsertMainMenu(engine, kind, text, {progress, language, templatePath, outputPath});
  }
  text = ReplaceUntilGone(text, "%MENU-COMBOBOX%", engine.menuSelectorText);
  // The closing percent sign is left out of the test, so longer forms of the macro are found too.
  if (Mentions(text, "%IMAGE:BANNER")) text = InsertBanner(engine, text, category, language);
  text = ExpandSiteLanguagesMacros(text, settings.SITELANGUAGES, true, language);
  if (Mentions(text, "%STARTSPLIT%")) ReplaceAllCasesIn(text, "%startsplit%", engine.startSplitText);
  text = InsertCharsetMeta(engine, text, settings.CHARSET);
  EnsureFileFolder(outputPath);
  SaveTextFileIfChanged(outputPath, text, true);
}

}  // namespace vlm
