#include "commands/gui/pagefiles/page_presets.h"

#include <QString>

#include "commands/core/pagefiles/page_package.h"
#include "commands/core/pagefiles/preset_records.h"
#include "commands/gui/pagefiles/page_content_load.h"
#include "commands/gui/pagefiles/page_content_swap.h"
#include "foundation/core/files/folders/folder_entries.h"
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
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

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
  const std::string name =
      Trim(AskPresetName("Name for preset?", QString::fromStdString(OfferedPresetNames(pageType))).toStdString());
  if (name.empty()) return;
  if (!IsPresetFileName(name)) {
    ShowMessage("\"" + name + "\" cannot be the name of a preset: it must be one plain file name.", kIconWarning);
    return;
  }
  // A page of several records keeps each record in a file of its own kind.
  const std::string project = WebIni()->ProjectFolder();
  const PackageTextStyles styles = EditorPackageStyles();
  Dataset& lookup = dm().tabWeb_clone;
  try {
    WritePagePackageOfRecord(pages, PageLayoutFolder(), name + PageLayoutExtension(pageType), project, styles);
    for (const PresetRecord& record : PresetCompanionRecords(lookup, PageIdOf(pages), pageType)) {
      LocatePage(lookup, record.pageId);
      WritePagePackageOfRecord(lookup, PageLayoutFolder(), name + PageLayoutExtension(record.pageType), project,
                               styles);
    }
  } catch (const FileError& error) {
    ShowMessage(std::string("The preset could not be saved: ") + error.what(), kIconError);
  }
}

void ApplyPageLayout(const std::string& baseName, int pageType) {
  if (!RibbonProjectBound() || !WebIni()) return;
  const std::string name = ReplaceAll(baseName, "&", "");
  if (!IsPresetFileName(name)) return;
  if (!AskYesNo("This will replace all data on current page. Continue?", kIconQuestion)) return;
  // The page's companion records take the preset's files of their kinds.
  std::vector<RecordPackage> companions;
  Dataset& pages = CurrentPageTable();
  for (const PresetRecord& record : PresetCompanionRecords(dm().tabWeb_clone, PageIdOf(pages), PageTypeOf(pages))) {
    const std::string file = PageLayoutFolder() + name + PageLayoutExtension(record.pageType);
    if (IsFile(file)) companions.push_back({record.pageId, file});
  }
  // A listing page's preset brings its settings, the page's own list fields kept.
  LoadPageContent(PageLayoutFolder() + name + PageLayoutExtension(pageType),
                  pageType == page_type::kCatalog ? PackageSettings::kMerge : PackageSettings::kIgnore, companions);
}

}  // namespace vlm
