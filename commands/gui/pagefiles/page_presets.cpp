#include "commands/gui/pagefiles/page_presets.h"

#include <QString>

#include "commands/core/pagefiles/page_package.h"
#include "commands/gui/pagefiles/page_content_swap.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/prompts.h"
#include "platform/dataset/dataset.h"
#include "shell/core/page_editor/page_layout_menu.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string PresetFieldText(Dataset& pages, const char* column) {
  return pages.HasField(column) ? pages.FieldByName(column).AsString() : std::string();
}

// The names offered for a new preset of the kind: the wizard's and the existing ones.
std::string OfferedPresetNames(int pageType) {
  std::string names;
  for (const PageLayoutMenuEntry& entry : PageLayoutMenuEntries(pageType))
    if (entry.pageType == pageType) names += entry.name + "\r\n";
  return names;
}

// A preset name becomes a file name: one plain name, nothing else.
bool IsPresetFileName(const std::string& name) {
  return IsSingleEntryName(name) && name.find("..") == std::string::npos;
}

}  // namespace

void SavePageAsPreset(QWidget*) {
  if (!RibbonProjectBound() || !WebIni()) return;
  Dataset& pages = CurrentPageTable();
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  const std::string name = Trim(AskPresetName("Name for preset?", QString::fromStdString(OfferedPresetNames(pageType)))
                                    .toStdString());
  if (name.empty()) return;
  if (!IsPresetFileName(name)) {
    ShowMessage("\"" + name + "\" cannot be the name of a preset: it must be one plain file name.", kIconWarning);
    return;
  }
  PagePackage package;
  package.document = PresetFieldText(pages, "W_PAGE");
  package.scripts = PresetFieldText(pages, "W_PAGESCRIPTS");
  package.css = PresetFieldText(pages, "W_PAGECSS");
  package.settings = pageSettingsStore().GetPageSettings(pages.FieldByName("W_ID").AsInteger());
  richdoc::Document document;
  richdoc::LoadVdoc(package.document, document, name);  // a damaged page still saves its bytes
  try {
    WritePagePackage(package, CollectPackageResources(document), PageLayoutFolder(),
                     name + PageLayoutExtension(pageType), WebIni()->ProjectFolder());
  } catch (const FileError& error) {
    ShowMessage(std::string("The preset could not be saved: ") + error.what(), kIconError);
  }
}

void ApplyPageLayout(const std::string& baseName, int pageType) {
  if (!RibbonProjectBound() || !WebIni()) return;
  const std::string name = ReplaceAll(baseName, "&", "");
  if (!IsPresetFileName(name)) return;
  if (!AskYesNo("This will replace all data on current page. Continue?", kIconQuestion)) return;
  const std::string file = PageLayoutFolder() + name + PageLayoutExtension(pageType);
  PagePackage package;
  try {
    package = ReadPagePackage(file);
  } catch (const FileError& error) {
    ShowMessage(std::string("The preset could not be read: ") + error.what(), kIconError);
    return;
  }
  richdoc::Document document;
  if (const richdoc::VdocResult loaded = richdoc::LoadVdoc(package.document, document, file); !loaded.ok) {
    ShowMessage(loaded.message, kIconError);
    return;
  }
  const std::vector<PackageCopy> copies =
      PackageResourceCopies(file, CollectPackageResources(document), WebIni()->ProjectFolder());
  const bool keepMine =
      !ConflictingCopies(copies).empty() &&
      !AskYesNo("Pictures of the preset differ from the project's pictures of the same name. Replace them all? "
                "(No keeps the project's pictures.)",
                kIconQuestion);
  CopyPackageResources(copies, keepMine);
  if (!ReplaceCurrentPageContent(package.document, file)) return;
  Dataset* page = EditableCurrentPage();
  if (!Trim(package.scripts).empty() && page->HasField("W_PAGESCRIPTS"))
    page->FieldByName("W_PAGESCRIPTS").SetString(package.scripts);
  if (!Trim(package.css).empty() && page->HasField("W_PAGECSS")) page->FieldByName("W_PAGECSS").SetString(package.css);
}

}  // namespace vlm
