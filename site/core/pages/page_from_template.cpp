/*
 * Finds a content template by name and appends a page record filled from it. The new record gets
 * its texts, type and level first, then the template's document, settings, scripts and CSS, and is
 * posted before the tree learns of it. The page's settings are kept outside the record, in the
 * settings store, under its W_ID. Creating a page leaves tabWeb's former record and selects the
 * new page in the tree.
 */
#include "site/core/pages/page_from_template.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "document/core/vdoc.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

std::string FindContentTemplate(const std::string& languageCode, const std::string& templateName) {
  // No name names no template (not the folder it would be looked for in).
  if (templateName.empty()) return "";
  // The folders are tried from the most specific to the most general, so a template for the
  // language hides one of the same name in the other two. A folder that bears the name is skipped.
  const std::string install = ProgramFolder() + "install/";
  for (const std::string& folder :
       {install + "wizard/" + languageCode + "/", install + "wizard/", install + "PageTemplates/"}) {
    const std::string found = FindPathNoCase(folder + templateName);
    if (!found.empty() && IsFile(found)) return found;
  }
  return "";
}

// The record must already be in an editing state, as the field is set here but not posted. The
// document is loaded completely before W_PAGE is touched, so a failed load cannot leave half a
// page.
bool LoadContentTemplateIfPresent(const std::string& path, Dataset& page) {
  const std::string found = path.empty() ? std::string() : FindPathNoCase(path);
  if (found.empty()) return false;
  richdoc::Document document;
  const richdoc::VdocResult loaded = richdoc::LoadVdocFile(found, document);
  if (!loaded.ok) {
    ShowMessage("The page template could not be loaded; the page stays empty.\r\n" + loaded.message, kIconError);
    return false;
  }
  page.FieldByName("W_PAGE").SetString(richdoc::SaveVdoc(document));
  return true;
}

void CreatePageFromTemplate(TWeb_Tree& tree, PageTreeNode* node, const std::string& name, int& idCounter,
                            const std::string& languageCode, const std::string& folder, const std::string& menu,
                            const std::string& language, int pageType, int menuLevel,
                            const std::string& contentTemplate) {
  Dataset& pages = dm().tabWeb;
  // Texts follow the charset of the page the companion belongs to, which is
  // current until the append.
  const std::string storedName = EncodePageText(name, -1);
  const std::string storedLanguage = EncodePageText(language, -1);
  const std::string storedMenu = EncodePageText(menu, -1);
  pages.Append();
  // A counter of 7 gives the page W_ID 8 and leaves 8 with the caller, so a run of calls yields
  // consecutive ids. With 0 the field is not touched.
  if (idCounter != 0) pages.FieldByName("W_ID").SetInteger(++idCounter);
  pages.FieldByName("W_LANGUAGE").SetString(storedLanguage);
  pages.FieldByName("W_CATEGORY").SetString(storedMenu);
  for (const char* column : {"W_MENUNAME", "W_NAME", "W_WAPPAGE"}) pages.FieldByName(column).SetString(storedName);
  pages.FieldByName("W_PAGETYPE").SetInteger(pageType);
  pages.FieldByName("W_MENULEVEL").SetInteger(menuLevel);
  pages.FieldByName("W_NOTINMENU").SetBoolean(false);
  pages.FieldByName("W_MENUIMAGE").SetString(folder);

  // Read back from the record because with a counter of 0 the id comes from the table. The
  // settings merge needs it before the post, the tree after it.
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const std::string path = FindContentTemplate(languageCode, contentTemplate);
  if (!path.empty()) {
    // The result is not used: if the document does not load, the page is still created, with the
    // template's settings, scripts and CSS.
    LoadContentTemplateIfPresent(path, pages);
    // The ending is added to the full file name and does not replace its extension. Each of the
    // three files may be missing; an empty text leaves the setting or field as it is.
    const std::string settings = LoadTextFileNoCase(path + ".ini");
    if (!settings.empty()) pageSettingsStore().MergePageSettings(pageId, settings, "");
    const std::string scripts = LoadTextFileNoCase(path + ".sc");
    if (!scripts.empty()) pages.FieldByName("W_PAGESCRIPTS").SetString(scripts);
    const std::string css = LoadTextFileNoCase(path + ".css");
    if (!css.empty()) pages.FieldByName("W_PAGECSS").SetString(css);
  }
  // Comes before the tree node is added, so that the tree never shows a page whose record is not
  // stored yet. The cursor still stands on the record, and the flags below are read from it.
  pages.Post();

  tree.AddPageNode(node, name,
                   {.pageType = pageType,
                    .pageId = pageId,
                    .archived = IsPageArchived(pages),
                    .isProtected = IsPageProtected(pages),
                    .inMenu = IsPageInMenu(pages)});
  tree.SelectPageById(pageId);
  // These form types get an E-MAIL entry with an empty value. It is merged after the template's
  // own settings and needs only the page id, not the cursor.
  if (pageType == page_type::kRequest || pageType == page_type::kRequestAlt || pageType == page_type::kNewsletter)
    pageSettingsStore().MergePageSettings(pageId, "E-MAIL=\r\n", "");
}

}  // namespace vlm
