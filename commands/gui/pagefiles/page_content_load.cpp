#include "commands/gui/pagefiles/page_content_load.h"

#include "commands/core/pagefiles/page_package.h"
#include "commands/gui/pagefiles/page_content_swap.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool LoadPageContent(const std::string& file, PackageSettings settings) {
  if (!WebIni()) return false;
  PagePackage package;
  try {
    package = ReadPagePackage(file);
  } catch (const FileError& error) {
    ShowMessage(std::string("The page content could not be read: ") + error.what(), kIconError);
    return false;
  }
  richdoc::Document document;
  if (const richdoc::VdocResult loaded = richdoc::LoadVdoc(package.document, document, file); !loaded.ok) {
    ShowMessage(loaded.message, kIconError);
    return false;
  }
  const std::vector<PackageCopy> copies =
      PackageResourceCopies(file, CollectPackageResources(document), WebIni()->ProjectFolder());
  const bool keepMine =
      !ConflictingCopies(copies).empty() &&
      !AskYesNo("Pictures of the page content differ from the project's pictures of the same name. Replace them "
                "all? (No keeps the project's pictures.)",
                kIconQuestion);
  CopyPackageResources(copies, keepMine);
  if (!ReplaceCurrentPageContent(package.document, file)) return false;
  Dataset* page = EditableCurrentPage();
  if (!Trim(package.scripts).empty() && page->HasField("W_PAGESCRIPTS"))
    page->FieldByName("W_PAGESCRIPTS").SetString(package.scripts);
  if (!Trim(package.css).empty() && page->HasField("W_PAGECSS")) page->FieldByName("W_PAGECSS").SetString(package.css);
  if (Trim(package.settings).empty()) return true;
  const int pageId = page->FieldByName("W_ID").AsInteger();
  if (settings == PackageSettings::kMerge) {
    pageSettingsStore().MergePageSettings(pageId, package.settings, "LISTER_FIELDS|");
  } else if (settings == PackageSettings::kAsk && AskYesNo("Import Page Settings ?", kIconQuestion)) {
    pageSettingsStore().PutPageSettings(pageId, package.settings);
  }
  return true;
}

}  // namespace vlm
