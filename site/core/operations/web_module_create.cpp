// Creating a page: its record, tree node, content template, page settings
// and the companion pages that come with the special page kinds.

#include "foundation/core/web/charsets.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "document/core/vdoc.h"
#include "site/core/pages/page_style_marks.h"
#include "site/core/ports/editing_services.h"
#include "site/core/pages/layout_fit.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/protection/companion_protection.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_from_template.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/pages/protection/stale_protection_file.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"
#include "site/core/settings/language_table.h"

namespace vlm {
namespace {

// Pads to at least two digits for the template extension: 0 gives "00", 7 gives "07", and 148
// stays "148".
std::string TwoDigits(int pageType) {
  std::string digits = std::to_string(pageType);
  return digits.size() < 2 ? "0" + digits : digits;
}

// The content template of a new page: the language's own, the shared one,
// the ".r01" form of a ".r00" name, the type's default, or the first of the
// type's templates. Template names come from lists outside the program, so
// only plain file names are looked up.
std::string ResolveContentTemplate(const std::string& languageCode, const std::string& name, int pageType) {
  const std::string wizard = ProgramFolder() + "install/wizard/";
  std::string found;
  if (IsSingleEntryName(name)) {
    // The language's folder is searched before the shared one, so a translated template wins over
    // the common one of the same name.
    found = FindPathNoCase(wizard + languageCode + "/" + name);
    if (found.empty()) found = FindPathNoCase(wizard + name);
    // The last four characters are replaced, so "news.r00" is also looked up as "news.r01". Only
    // the shared folder is searched for this form.
    if (found.empty() && LowerAscii(name).ends_with(".r00"))
      found = FindPathNoCase(wizard + name.substr(0, name.size() - 4) + ".r01");
  }
  // Reached also when the name was refused above, so a bad name still leads to a template of the
  // page's type.
  if (found.empty()) found = FindPathNoCase(wizard + "Default.r" + TwoDigits(pageType));
  if (found.empty()) {
    const std::string mask = "*.r" + TwoDigits(pageType);
    // Takes the first match in listing order; folders and links are passed over. With no match the
    // result is empty and the page gets no template content.
    for (const FolderEntry& entry : ListFolderEntries(wizard))
      if (entry.isFile && !entry.isLink && MatchesMask(entry.name, mask)) return wizard + entry.name;
  }
  return found;
}

// Narrows the layout blocks of the page's stored content to the editor.
void FitStoredLayoutBlocks(Dataset& pages) {
  // The record must already be in edit state, as the content is written back here. It is left as
  // it was when the editor has no width, the content does not load, or no block needed narrowing.
  const int width = pageViewPort().EditorWidth();
  if (width <= 0) return;
  richdoc::Document document;
  if (!richdoc::LoadVdoc(pages.FieldByName("W_PAGE").AsString(), document, "page").ok) return;
  if (FitLayoutBlocksToEditor(document, width)) pages.FieldByName("W_PAGE").SetString(richdoc::SaveVdoc(document));
}

void CopyImageScale(const TWebIni& settings) {
  CopyFileTo(ProgramFolder() + "install/PageTemplates/imagescale.gif",
             settings.ProjectFolder() + "images/imagescale.gif");
}

}  // namespace

// An ordinary page gets its record posted first, then its tree node, template content, settings
// and companions; a blog entry is handed whole to CreatePageFromTemplate. Both paths then share
// the renumbering, the protection of entries and the closing steps. Everything called here works
// on the one cursor of the page table, so LocatePage follows the steps that may move it; a new
// step that moves the cursor must do the same. Returns 0 when there is no tree or no settings.
int TWeb_Module::CreatePage(const NewPageRequest& r) {
  // Pages live in the tree as much as in the table: no tree, no page.
  if (!MainWebTree() || !WebIni()) return 0;
  Dataset& pages = *pageTable;
  TWebIni& settings = *WebIni();
  TWeb_Tree& tree = *MainWebTree();
  // Pending edits of the current record are posted before the cursor leaves it.
  PostPageTable();
  // The mark is set again after several of the appends and posts below, and both closing branches
  // clear it.
  SetDataSetBusy(pages);

  // An explicit choice comes first, then the charset of a known language; -1 remains for a new
  // language without a choice and stands for the current record's charset.
  int charset = r.charsetIndex >= 0 ? CharsetIndexToCharset(r.charsetIndex) : -1;
  // A page of a known language is written in that language's charset, not in
  // the one of whichever record the cursor stands on.
  if (const int known = settings.GetLanguageIndex(r.language); charset == -1 && known > 0)
    charset = settings.GetLanguageCharsetByIndex(known);
  // These encoded copies go into the table; the tree is given the UTF-8 texts of the request.
  const std::string language = EncodePageText(r.language, charset);
  const std::string menu = EncodePageText(r.menu, charset);
  const std::string name = EncodePageText(r.name, charset);
  const std::string languageCode = GetLanguageCode(r.language, false);
  const bool entryRequest = IsBlogEntryType(r.pageType);
  int pageId = r.pageId;
  int blogId = 0;
  PageTreeNode* pageNode = nullptr;
  // Companions take the requested template's name with their own suffix.
  const std::string templateBase = RemoveFileExt(r.contentTemplate);

  if (!entryRequest) {
    // A given id that is already in the table updates that record; one that is not found is
    // appended under that id.
    if (r.pageId != 0 && LocatePage(pages, r.pageId))
      pages.Edit();
    else
      pages.Append();
    SetDataSetBusy(pages);
    // With a given id the flags are written whether true or false, since an updated record may
    // hold old values. A new record without one only needs a true flag written.
    if (r.pageId != 0) {
      pages.FieldByName("W_ID").SetInteger(r.pageId);
      pages.FieldByName("W_NOTINMENU").SetBoolean(r.hiddenInMenu);
      if (pages.HasField("W_HIDEINSITEMAP")) pages.FieldByName("W_HIDEINSITEMAP").SetBoolean(r.hiddenInSitemap);
      if (pages.HasField("W_HIDEINSEARCH")) pages.FieldByName("W_HIDEINSEARCH").SetBoolean(r.hiddenInSearch);
      if (pages.HasField("W_PROTECT")) pages.FieldByName("W_PROTECT").SetBoolean(r.isProtected);
    } else if (r.hiddenInMenu) {
      pages.FieldByName("W_NOTINMENU").SetBoolean(true);
    }
    pages.FieldByName("W_LANGUAGE").SetString(language);
    pages.FieldByName("W_CATEGORY").SetString(menu);
    for (const char* column : {"W_MENUNAME", "W_NAME", "W_WAPPAGE"}) pages.FieldByName(column).SetString(name);
    if (!r.externalLink.empty()) pages.FieldByName("W_EXTERNLINK").SetString(r.externalLink);
    pages.FieldByName("W_PAGETYPE").SetInteger(r.pageType);
    pages.FieldByName("W_MENULEVEL").SetInteger(r.menuLevel);
    // A blank name writes nothing, so an updated record keeps the file name it had.
    if (!Trim(r.fileName).empty()) pages.FieldByName("W_SPECIALPAGEID").SetString(r.fileName);
    pages.FieldByName("W_MENUIMAGE").SetString(r.folder);
    if (pages.HasField("ICON")) pages.FieldByName("ICON").SetInteger(r.loginPageId);
    if (!r.interactive) settings.ClearMenuRefresh();
    pages.Post();
    SetDataSetBusy(pages);
    // Read back after the post, because without a given id the table hands one out.
    pageId = pages.FieldByName("W_ID").AsInteger();

    PageTreeNode* languageNode = tree.FindLanguageNode(r.language);
    PageTreeNode* menuNode = nullptr;
    if (languageNode) {
      // In a known language the menu node is reused when one of that name exists, so pages of the
      // same menu gather under one node.
      menuNode = TWeb_Tree::FindChildNode(languageNode, r.menu);
      if (!menuNode) menuNode = tree.AddChildNode(languageNode, r.menu, tree_image::kMenu);
    } else {
      languageNode = tree.AddLanguageNode(r.language);
      int footerId = r.footerId;
      // A new language needs a footer record before it can be added to the settings, which store
      // the footer's id.
      if (footerId == 0) {
        pages.Append();
        // Page 20 gets footer 19, for example. Without a given page id the table chooses the
        // footer's id too.
        if (r.footerIdBelow && r.pageId != 0) pages.FieldByName("W_ID").SetInteger(r.pageId - 1);
        pages.FieldByName("W_PAGETYPE").SetInteger(page_type::kFooter);
        pages.FieldByName("W_NAME").SetString("footer");
        pages.FieldByName("W_INDEX").SetInteger(0);
        pages.FieldByName("W_MENULEVEL").SetInteger(-1);
        pages.Post();
        footerId = pages.FieldByName("W_ID").AsInteger();
        // With no charset settled above, the language is registered with the current one.
        const int languageCharset = charset >= 0 ? charset : dm().CurrentCharset;
        settings.AddLanguage(codepage::Utf8ToUtf16(r.language), std::to_string(footerId), languageCharset, 0, 0, 0, 0);
        settings.REFRESHALL = true;
        // Appending the footer moved the cursor. The tree node's flags and the template steps
        // below read the current record, so it must be the page again.
        LocatePage(pages, pageId);
      }
      tree.AddFooterNode(footerId, languageNode);
      menuNode = tree.AddChildNode(languageNode, r.menu, tree_image::kMenu);
    }

    PageTreeNode* parent = menuNode;
    // A subpage whose parent is not found under this menu is placed directly below the menu node.
    if (r.menuLevel == 1)
      if (PageTreeNode* page = TWeb_Tree::FindChildById(menuNode, r.parentId)) parent = page;
    pageNode = tree.AddPageNode(parent, r.name,
                                {.pageType = r.pageType,
                                 .pageId = pageId,
                                 .archived = IsPageArchived(pages),
                                 .isProtected = IsPageProtected(pages),
                                 .inMenu = IsPageInMenu(pages)});
    if (pageNode->Level() == 3) tree.MarkFamilyChanged(pageId);

    const std::string contentTemplate = ResolveContentTemplate(languageCode, r.contentTemplate, r.pageType);
    if (!contentTemplate.empty()) {
      const std::string templateFolder = FileFolderOf(contentTemplate);
      // The template's pictures come from the images folder beside it and go to the page's own
      // folder, so the loaded content can find them there.
      editingServices().CopyPresetResources(contentTemplate, templateFolder + "images/", GetPageFolder(pages, false));
      pages.Edit();
      if (contentTemplate.find("ContentBuilder") != std::string::npos) settings.AddEditablePage(pageId);
      // The preset's text runs take the page styles of their names when the editor loads it.
      pageStyleMarks().shift = 1;
      LoadContentTemplateIfPresent(contentTemplate, pages);
      if (!r.interactive) settings.ClearMenuRefresh();
      const std::string templateName = LowerAscii(FileNameOf(contentTemplate));
      // The fit comes before the post because it changes W_PAGE of the record being edited.
      if (templateName == "blank 2 columns.r00" || templateName == "blank 3 columns.r00") FitStoredLayoutBlocks(pages);
      pages.Post();
      SetDataSetBusy(pages);
      // The companion files add their extension to the full template name: "default.r00" is joined
      // by "default.r00.ini" and "default.r00.css". Either may be missing.
      const std::string pageSettings = LoadTextFileNoCase(contentTemplate + ".ini");
      if (!pageSettings.empty()) pageSettingsStore().MergePageSettings(pageId, pageSettings, "");
      const std::string css = LoadTextFileNoCase(contentTemplate + ".css");
      if (!css.empty()) {
        pages.Edit();
        pages.FieldByName("W_PAGECSS").SetString(css);
        pages.Post();
      }
    }

    const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
    if (type == page_type::kShop || type == page_type::kCatalog) CopyImageScale(settings);
    if (type == page_type::kShop)
      pageSettingsStore().WritePageSettings(pageId, {"SHOP_PAGE_NAME"}, {std::to_string(pageId) + ".html"});
    // Starts at the given id, or 0 without one, and the same variable is passed on to each
    // companion in turn.
    int idCounter = r.pageId;
    const std::string folder = pages.FieldByName("W_MENUIMAGE").AsString();
    for (const PageCompanion& companion : PageCompanionsOf(type)) {
      CreatePageFromTemplate(tree, pageNode, companion.name, idCounter, languageCode, folder, r.menu, r.language,
                             companion.type, 2, templateBase + companion.templateSuffix);
      // Creating a companion may leave the cursor elsewhere; the next one and the steps after the
      // loop start from the page itself.
      LocatePage(pages, pageId);
    }
  } else {
    // An entry request relies on the blog being both the selected tree node and the current
    // record. Its id and folder are read before the entry is created, because afterwards the
    // cursor stands on the entry.
    PageTreeNode* blog = tree.View().Selected();
    blogId = PageIdOf(pages);
    // The id, file name and parent of the request play no part for an entry.
    int noGivenId = 0;
    const std::string folder = pages.FieldByName("W_MENUIMAGE").AsString();
    CreatePageFromTemplate(tree, blog, r.name, noGivenId, languageCode, folder, r.menu, r.language, r.pageType, 2,
                           r.contentTemplate);
    pageId = pages.FieldByName("W_ID").AsInteger();
  }

  tree.RenumberPages();
  // A new entry of a protected blog is protected by the blog's login from the
  // start; the renumbering placed it among the blog's entries. A public blog
  // leaves its entries as they are.
  if (entryRequest && LocatePage(pages, blogId) && OptionalTrue(pages, "W_PROTECT")) {
    for (const int entryId : GiveBelongingPagesTheirPageProtection(pages)) {
      // An id that can no longer be found is passed over, so the file removal and the icon change
      // do not act on the wrong record.
      if (!LocatePage(pages, entryId)) continue;
      RemoveStaleProtectionFile(pages);
      tree.SetPageIcon(entryId, GetPageTypeIcon(r.pageType, IsPageInMenu(pages), true), IsPageArchived(pages));
    }
  }
  // The protection loop may have left the cursor on another entry; rendering needs the new page.
  LocatePage(pages, pageId);
  if (r.interactive) {
    // Here the busy mark is lifted before the page is rendered and selected, while a quiet
    // creation keeps it until rendering is done.
    ClearDataSetBusy(pages);
    if (!entryRequest) {
      settings.RequestMenuRefresh();
      pageGenerationServices().RenderPage(pages);
    }
    // The parent is opened first so that the page is visible when it is selected.
    if (PageTreeNode* node = tree.FindNodeById(pageId); node && node->parent)
      tree.View().SetExpanded(node->parent, true);
    LocatePage(pages, pageId);
    tree.SelectPageById(pageId);
  } else {
    if (!entryRequest) {
      pageGenerationServices().RenderPage(pages);
      // Cleared after rendering, so a run of quiet creations such as a sitemap restore leaves no
      // menu refresh pending from this page.
      settings.ClearMenuRefresh();
    }
    ClearDataSetBusy(pages);
  }
  PostPageTable();
  ++pageCount;
  return pageId;
}

}  // namespace vlm
