#include "commands/gui/pagefiles/page_content_load.h"

#include <optional>

#include "commands/core/pagefiles/package_text_styles.h"
#include "commands/core/pagefiles/page_package.h"
#include "commands/gui/pagefiles/page_content_swap.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_style_marks.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/settings_blocks.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

struct ReadPackage {
  PagePackage package;
  std::vector<PackageCopy> copies;
};

// The package and the files it brings; nullopt, with the reason shown, when
// it cannot be read or holds no page document.
std::optional<ReadPackage> ReadForLoad(const std::string& file, const std::string& pageFolder) {
  ReadPackage read;
  try {
    read.package = ReadPagePackage(file);
  } catch (const FileError& error) {
    ShowMessage(std::string("The page content could not be read: ") + error.what(), kIconError);
    return std::nullopt;
  }
  richdoc::Document document;
  if (const richdoc::VdocResult loaded = richdoc::LoadVdoc(read.package.document, document, file); !loaded.ok) {
    ShowMessage(loaded.message, kIconError);
    return std::nullopt;
  }
  read.copies = PackageResourceCopies(file, CollectPackageResources(document), WebIni()->ProjectFolder(), pageFolder);
  return read;
}

void SetPackageFields(Dataset& page, const PagePackage& package) {
  if (!Trim(package.scripts).empty() && page.HasField("W_PAGESCRIPTS"))
    page.FieldByName("W_PAGESCRIPTS").SetString(package.scripts);
  if (!Trim(package.css).empty() && page.HasField("W_PAGECSS")) page.FieldByName("W_PAGECSS").SetString(package.css);
}

// A companion record takes its package through the look-up cursor, so the
// current page stays where it is; the record is marked for the next build.
void PutIntoRecord(int pageId, const PagePackage& package) {
  Dataset& lookup = dm().tabWeb_clone;
  lookup.SetFiltered(false);
  if (!LocatePage(lookup, pageId)) return;
  lookup.Edit();
  lookup.FieldByName("W_PAGE").SetString(package.document);
  SetPackageFields(lookup, package);
  lookup.FieldByName("W_CHANGED").SetBoolean(true);
  lookup.Post();
}

}  // namespace

bool LoadPageContent(const std::string& file, PackageSettings settings, const std::vector<RecordPackage>& companions) {
  if (!WebIni()) return false;
  // Companion records lie in their page's folder.
  const std::string pageFolder = GetPageFolder(CurrentPageTable(), false);
  std::optional<ReadPackage> main = ReadForLoad(file, pageFolder);
  if (!main) return false;
  std::vector<std::pair<int, ReadPackage>> others;
  std::vector<PackageCopy> copies = main->copies;
  for (const RecordPackage& companion : companions) {
    std::optional<ReadPackage> read = ReadForLoad(companion.file, pageFolder);
    if (!read) continue;
    copies.insert(copies.end(), read->copies.begin(), read->copies.end());
    others.emplace_back(companion.pageId, std::move(*read));
  }
  const bool keepMine =
      !ConflictingCopies(copies).empty() &&
      !AskYesNo(
          "Pictures of the page content differ from the project's pictures of the same name. Replace them "
          "all? (No keeps the project's pictures.)",
          kIconQuestion);
  CopyPackageResources(copies, keepMine);
  // The package's own text styles become the page's; its text runs then take
  // the styles of their names.
  const std::string cfonts = WebIni()->ProjectFolder() + "cfonts.ini";
  std::string document;
  try {
    document = TakePageStyles(main->package.document, cfonts, PageIdOf(CurrentPageTable()));
    for (auto& [pageId, read] : others) read.package.document = TakePageStyles(read.package.document, cfonts, pageId);
  } catch (const FileError& error) {
    ShowMessage(std::string("The page's own text styles could not be written: ") + error.what(), kIconError);
    return false;
  }
  pageStyleMarks().shift = 1;
  if (!ReplaceCurrentPageContent(document, file)) {
    pageStyleMarks().shift = 0;
    return false;
  }
  Dataset* page = EditableCurrentPage();
  SetPackageFields(*page, main->package);
  for (const auto& [pageId, read] : others) PutIntoRecord(pageId, read.package);
  // Only the lines of the package's own block, stored as this page's: block
  // markers in a package never reach another page's settings.
  const std::string imported = PackageSettingsContent(main->package.settings);
  if (Trim(imported).empty()) return true;
  const int pageId = page->FieldByName("W_ID").AsInteger();
  if (settings == PackageSettings::kMerge) {
    pageSettingsStore().MergePageSettings(pageId, imported, "LISTER_FIELDS|");
  } else if (settings == PackageSettings::kAsk && AskYesNo("Import Page Settings ?", kIconQuestion)) {
    pageSettingsStore().PutPageSettings(pageId, imported);
  }
  return true;
}

}  // namespace vlm
