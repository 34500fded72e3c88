// Patching new menus into a language's published pages: the blocks between
// the menu markers are compared and replaced; the rest of a page stays as
// it was composed.
#include <optional>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/compose/parent_page.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/menus/subsub_menu.h"
#include "generation/core/pages/visible_subpages.h"
#include "generation/core/engine/folder_links.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/pending_render.h"
#include "generation/core/engine/render_pages.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_files.h"
#include "generation/core/menus/menu_refresh.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/parser/page_parser.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The menu blocks of one page, each including its markers. An empty string means the page has no
// such block.
struct MenuBlocks {
  std::string script, main, sub, subSub;
};

// The markers stay in the result, so a block can serve both as the search text and as the
// replacement in PatchPage.
std::string Block(const std::string& text, const char* open, const char* close) {
  return ExtractBetweenWithMarkersCS(text, open, close, true);
}

MenuBlocks PageBlocks(const std::string& text, int templateType) {
  MenuBlocks blocks;
  blocks.script = Block(text, "<!--menu_java-->", "<!--/menu_java-->");
  blocks.main = Block(text, "<!--mmenu-->", "<!--/mmenu-->");
  // Type 4 templates leave sub empty, which also keeps NewBlocks from looking for a new sub-menu.
  if (templateType != 4) blocks.sub = Block(text, "<!--smenu-->", "<!--/smenu-->");
  blocks.subSub = Block(text, "<!--ssmenu-->", "<!--/ssmenu-->");
  return blocks;
}

// What one call of the patcher reads once: the level-1 menu and the tag
// blocks of sub-sub menus.
struct PatchContext {
  // The engine is held by reference and its dataset is the cursor being walked, so helpers that
  // read the record through the context see the current page.
  TWebTemplate& engine;
  std::string language;
  SplitPage level1;
  std::string level1Scripts;
  std::string subSubTag, subSubDisabledTag;
};

// The page's own text: the published page, else its stage-one page.
std::string LoadPageText(const std::string& webFile, const std::string& tempFile) {
  // VisitRecord has already made sure the stage-one page exists, so the fallback has a file to
  // load when nothing is published yet.
  return IsFile(webFile) ? LoadTextFile(webFile) : LoadTextFile(tempFile);
}

// A footer's category sitemap lists the menus anew.
void RefreshFooterSitemap(PatchContext& context, const std::string& webFile, const std::string& tempFile) {
  std::string text = LoadPageText(webFile, tempFile);
  const std::string block = Block(text, "<!--SM-", "<!--/SM-END-->");
  // A footer without a sitemap block is left unwritten.
  if (block.empty()) return;
  if (block.find("--SM-CT-HOR") != std::string::npos) {
    // The old block is turned back into its macro, so BuildCategorySitemap can fill it as on a
    // first build.
    ReplaceFirstIn(text, block, "%CATEGORY-SITEMAP-HOR%");
  } else if (block.find("--SM-CT-VER") != std::string::npos) {
    ReplaceFirstIn(text, block, "%CATEGORY-SITEMAP-VER%");
  }
  const std::string category = FieldTextOrEmpty(context.engine.dataset, "W_CATEGORY");
  text = BuildCategorySitemap(true, text, context.language, category, -1, 0, "");
  SaveTextFileIfChanged(webFile, text, true);
}

// Builds the replacements for the blocks found in the old page. Sub and subSub are made only where
// the page already has them, so patching never adds a menu level. Links are not yet adjusted to
// the page's folder; PatchPage does that next.
MenuBlocks NewBlocks(PatchContext& context, const MenuBlocks& old, int type) {
  TWebTemplate& engine = context.engine;
  Dataset& pages = engine.dataset;
  const bool framePage = type != page_type::kIntro && type != page_type::kFooter;
  MenuBlocks fresh;
  // These level-1 values are the default; the space-saving branch below overwrites both main and
  // script.
  fresh.main = Block(context.level1.body, "<!--mmenu-->", "<!--/mmenu-->");
  fresh.script = ExtractBetweenWithMarkers(context.level1Scripts, "<!--menu_java-->", "<!--/menu_java-->", true);
  const std::string categoryFile = CategoryMenuFile(engine, FieldTextOrEmpty(pages, "W_CATEGORY"));
  if (!old.sub.empty() && framePage) {
    std::string unused;
    // Type 7 templates take the sub-menu from one shared split.html; the others take it from the
    // file of the page's category.
    const std::string file = engine.templateType == 7 ? engine.menuFolder + "split.html" : categoryFile;
    fresh.sub = Block(SplitPageFile(file, unused).body, "<!--smenu-->", "<!--/smenu-->");
  }
  if (!old.subSub.empty()) {
    const int pageId = PageIdOf(pages);
    // The markers are added by hand here because the next patch run finds the block by them.
    fresh.subSub =
        "<!--ssmenu-->" +
        BuildSubSubMenu(pages, engine.settings, engine.projectFolder, context.subSubTag, context.subSubDisabledTag) +
        "<!--/ssmenu-->";
    // The builder works on the same cursor that UpdateMenusInPages is walking. Putting it back on
    // the page keeps the rest of this patch and the loop's Next() on the right record.
    LocatePage(pages, pageId);
  }
  if (engine.settings.SPACESAVINGMENUS && framePage) {
    // With space-saving menus the main menu comes from the category's file, except for art
    // templates of type 2, which keep using LEVEL1MENU.
    const bool artLevel1 = engine.settings.WEBTEMPLATE_ART && engine.templateType == 2;
    std::string scripts;
    const SplitPage split = SplitPageFile(artLevel1 ? engine.menuFolder + "LEVEL1MENU" : categoryFile, scripts);
    fresh.main = Block(split.body, "<!--mmenu-->", "<!--/mmenu-->");
    fresh.script = RemoveOpenFirstPageCalls(scripts);
  }
  return fresh;
}

// The first "ma" or "sa" id is dropped from each published block because the fresh ones are
// compared without it; otherwise a page with a marked item would always count as changed. The
// script is not compared, so a difference in the script alone does not cause a rewrite.
bool SameMenus(const MenuBlocks& old, const MenuBlocks& fresh) {
  return ReplaceFirst(old.main, " id=\"ma\"", "") == fresh.main &&
         ReplaceFirst(old.sub, " id=\"sa\"", "") == fresh.sub &&
         ReplaceFirst(old.subSub, " id=\"sa\"", "") == fresh.subSub;
}

// Swaps the menu blocks of one page and runs the result through the page parser. The order
// matters: extract the old blocks, build the new ones, adjust their links, compare, replace,
// parse, save.
void PatchPage(PatchContext& context, const std::string& webFile, const std::string& tempFile) {
  TWebTemplate& engine = context.engine;
  Dataset& pages = engine.dataset;
  const TWebIni& settings = engine.settings;
  const int type = PageTypeOf(pages);
  const std::string pageFolder = GetPageFolder(pages, false);
  std::string text = LoadPageText(webFile, tempFile);
  const MenuBlocks old = PageBlocks(text, engine.templateType);
  // Without a main menu block there is nothing to replace, so the page goes to RenderPages and the
  // text loaded here is dropped.
  if (old.main.empty()) {
    RenderPages(engine, false);
    return;
  }
  MenuBlocks fresh = NewBlocks(context, old, type);
  // Folder links are adjusted before the comparison, since the published blocks already hold links
  // as seen from the page's folder. Comparing first would report differences on pages that have
  // none.
  fresh.main = AdjustFolderLinks(fresh.main, pageFolder, engine.webFolders);
  fresh.sub = AdjustFolderLinks(fresh.sub, pageFolder, engine.webFolders);
  fresh.subSub = AdjustFolderLinks(fresh.subSub, pageFolder, engine.webFolders);
  if (SameMenus(old, fresh)) return;
  ReplaceFirstIn(text, old.sub, fresh.sub);
  ReplaceFirstIn(text, old.main, fresh.main);
  ReplaceFirstIn(text, old.subSub, fresh.subSub);
  // The old script is cut out rather than replaced; the new one is handed to ParsePage below as a
  // separate argument.
  ReplaceFirstIn(text, old.script, "");
  if (settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING &&
      (HasVisibleSubpages(pages) || pages.FieldByName("W_MENULEVEL").AsInteger() == 1)) {
    const std::string id = std::to_string(GetParentMenuPage(pages, dm().tabWeb_clone).id);
    // Removes the two halves of a comment around the parent's sub-items, which makes them visible.
    // With parent id 12, "<!--ss_12_" and "_/ss_12-->" go and the text between them stays.
    text = ReplaceFirst(ReplaceFirst(text, "<!--ss_" + id + "_", ""), "_/ss_" + id + "-->", "");
  }
  TPageParser parser(pages);
  const std::string category = FieldTextOrEmpty(pages, "W_CATEGORY");
  text = parser.ParsePage(false, text, fresh.script, context.language, category, pageFolder, engine.webFolders, type,
                          PageIdOf(pages));
  SaveTextFileIfChanged(webFile, text, true);
}

// Decides whether the current record is patched at all. The cheap record tests come before the
// file test, and footers branch off before the menu tests because they need only their sitemap.
void VisitRecord(PatchContext& context) {
  TWebTemplate& engine = context.engine;
  Dataset& pages = engine.dataset;
  const TWebIni& settings = engine.settings;
  if (FieldTextOrEmpty(pages, "W_LANGUAGE") != context.language) return;
  const int type = PageTypeOf(pages);
  // One of the four reasons is enough: a full refresh, a menu refresh, a pending render of this
  // page, or its own change flag.
  const bool due = settings.REFRESHALL || settings.REFRESHMENUS || IsPendingRender(PageIdOf(pages)) ||
                   OptionalTrue(pages, "W_CHANGED");
  if (!due) return;
  const std::string file = GetPageFolder(pages, false) + GetPageFileName(pages, &dm().tabWeb_clone, false);
  const std::string tempFile = engine.projectFolder + "tempdoc/" + file;
  const std::string webFile = engine.projectFolder + "web/" + file;
  // A page without a stage-one file is skipped, even if a published file exists.
  if (!IsFile(tempFile)) return;
  if (type == page_type::kFooter) {
    RefreshFooterSitemap(context, webFile, tempFile);
    return;
  }
  const bool showMenu = OptionalTrue(pages, "W_SHOWMENU");
  // W_SHOWMENU lets a page that is not itself listed in the menu still have its menus patched.
  // Intro pages are left out either way.
  if (type == page_type::kIntro || !(IsPageInMenu(pages) || showMenu)) return;
  const std::string scripts = FieldTextOrEmpty(pages, "W_PAGESCRIPTS");
  const bool contentOnly = FindAsciiNoCase(scripts, "%RENDER_CONTENT_ONLY%") != std::string::npos;
  // The content-only macro, in any letter case, stops the patch only together with W_SHOWMENU.
  if (showMenu && contentOnly) return;
  PatchPage(context, webFile, tempFile);
}

}  // namespace

// Expects engine.menuFolder to be set and LEVEL1MENU to be written there already. It moves the
// engine's dataset from the first record to the end and does not restore the position.
void UpdateMenusInPages(TWebTemplate& engine, const std::string& language, bool showProgress) {
  // Positions 1 and 2 use the plain tag sections; any other value uses those with the "H-" prefix.
  const bool beside = engine.settings.SUBSUBPOS == 1 || engine.settings.SUBSUBPOS == 2;
  PatchContext context{engine, language, {}, {}, {}, {}};
  context.subSubTag = engine.GetTemplateSection(beside ? "SUBSUBTEXTMENU-TAG" : "H-SUBSUBTEXTMENU-TAG");
  context.subSubDisabledTag =
      engine.GetTemplateSection(beside ? "SUBSUBTEXTMENUDISABLED-TAG" : "H-SUBSUBTEXTMENUDISABLED-TAG");
  // Read once for all pages; the scripts come back through the second argument.
  context.level1 = SplitPageFile(engine.menuFolder + "LEVEL1MENU", context.level1Scripts);

  Dataset& pages = engine.dataset;
  if (showProgress) progress().Open("Updating Menus", pages.RecordCount());
  for (pages.First(); !pages.Eof(); pages.Next()) {
    VisitRecord(context);
    if (showProgress) progress().Step(1);
  }
  if (showProgress) progress().Close();
}

}  // namespace vlm
