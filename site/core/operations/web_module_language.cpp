// Deleting a language with all its pages, its footer and its settings.
#include <string>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The W_IDs of every record of the language, as the tree groups them
// (letter case aside), gathered before anything is deleted.
std::vector<int> LanguageRecordIds(const std::string& storedLanguage) {
  std::vector<int> ids;
  Dataset look;
  look.CloneCursor(dm().tabWeb);
  FilterScope filter = look.ScopedFilter(FieldEquals("W_LANGUAGE", Value(storedLanguage), true));
  for (look.First(); !look.Eof(); look.Next()) ids.push_back(look.FieldByName("W_ID").AsInteger());
  return ids;
}

}  // namespace

bool TWeb_Module::DeleteLanguage(const std::string& language) {
  if (!WebIni()) return false;
  Dataset& pages = *pageTable;
  TWebIni& settings = *WebIni();
  mainWindowPort().SetBusyCursor(true);
  pages.DisableControls();
  const bool wasBusy = !IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  const bool confirmed =
      AskYesNo("Are you sure you want to delete language <" + language + "> and all pages in this language?");
  if (confirmed) {
    const std::u16string name = codepage::Utf8ToUtf16(language);
    const std::string stored = EncodePageText(language, settings.GetLanguageCharset(name));
    // Each record once: a delete that leaves a record in place cannot make
    // the walk go round forever.
    for (int pageId : LanguageRecordIds(stored)) {
      if (!pages.Locate("W_ID", Value(std::int64_t{pageId}))) continue;
      DeletePage(true);
    }
    std::string footerId;
    try {
      settings.DeleteLanguage(name, footerId);
    } catch (const FileError& e) {
      ShowMessage(std::string("The project settings could not be saved: ") + e.what(), kIconError);
    }
    if (const int footer = std::atoi(footerId.c_str()); footer > 0) DeletePageRecord(footer);
    mainWindowPort().BindEditor(false);
    if (TWeb_Tree* tree = MainWebTree()) tree->LoadFromTable();
    mainWindowPort().BindEditor(true);
    settings.REFRESHALL = true;
  }
  if (!wasBusy) ClearDataSetBusy(pages);
  pages.EnableControls();
  mainWindowPort().SetBusyCursor(false);
  return confirmed;
}

}  // namespace vlm
