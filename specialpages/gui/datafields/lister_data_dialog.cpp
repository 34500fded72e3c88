/*
 * Shows the data fields as an HTML table in the embedded browser and edits a private copy of them
 * in fields_. Each button or check box on the page posts a form; the browser hook hands its query
 * and body to HandleRequest, which changes fields_ and has RenderTable write and load the page
 * anew. The page file is set before the first rendering and deleted with the dialog.
 * EditDataFields runs the dialog and turns fields_ back into text on Ok.
 */
#include "specialpages/gui/datafields/lister_data_dialog.h"

#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/engine/template_files.h"
#include "platform/browser/browser_view.h"
#include "properties/core/preview_frame/preview_page.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

Tfrm_listerData::Tfrm_listerData(const std::string& caption, const std::string& fieldsText,
                                 DataFieldTableOptions options, QWidget* parent)
    : TfrmDefaultDialog(parent), caption_(caption), options_(std::move(options)) {
  setObjectName("frm_listerData");
  setWindowTitle(QString::fromStdString(caption));
  resize(554, 634);
  ParseDataFields(fieldsText, fields_);
  auto* column = new QVBoxLayout(panelMain);
  chrome = new browser::BrowserView(panelMain);
  chrome->setObjectName("chrome");
  column->addWidget(chrome);
  browser::BrowserHooks hooks;
  // The part after "?" in the form's action names the request: a post to nfx.html?add arrives as
  // request "add".
  hooks.formPost = [this](const QUrl&, const QUrl& action, const QByteArray& body) {
    HandleRequest(action.query().toStdString(), body.toStdString());
  };
  chrome->SetHooks(hooks);
  chrome->SetPostTargets({.actionFiles = {"nfx.html"}});
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Without an open project pageFile_ stays empty, and then RenderTable draws nothing and the
  // destructor has nothing to delete.
  if (const TWebIni* settings = WebIni()) pageFile_ = props::PreviewFilePath(settings->ProjectFolder());
  RenderTable();
}

Tfrm_listerData::~Tfrm_listerData() {
  if (!pageFile_.empty()) DeleteFiles(pageFile_);
}

void Tfrm_listerData::RenderTable() {
  if (pageFile_.empty()) return;
  std::string page =
      ReadFileSection(SharedTemplateFolder(ProgramFolder()) + "dialogs_chrome.ini", "settings.ini", true);
  page = ReplaceFirst(page, "%FORM%", RenderDataFieldTable(fields_, options_));
  page = ReplaceFirst(page, "%CAPTION%", HtmlEncode(caption_));
  try {
    SaveTextFile(pageFile_, page);
  } catch (const std::exception& e) {
    ShowMessage(std::string("The field table could not be written: ") + e.what(), kIconError);
    return;
  }
  chrome->Navigate(pageFile_, true);
}

void Tfrm_listerData::HandleRequest(const std::string& request, const std::string& body) {
  const int id = ParseInt(PostedFormValue(body, "id"), -1);
  // The id is a position in fields_, and a missing or bad one gives null. The pointer goes stale
  // once fields_ grows or shrinks, so no branch may use it after adding or erasing.
  FFieldEntry* field = id >= 0 && id < static_cast<int>(fields_.size()) ? &fields_[id] : nullptr;
  if (request == "add") {
    const std::string name = PostedFormValue(body, "name");
    if (name.empty()) return ShowMessage("Please define Field Name!", kIconWarning);
    const std::string reserved = LoadTextFile(SharedTemplateFolder(ProgramFolder()) + "mysql_reserved.txt");
    const std::string refusal =
        AddDataField(fields_, name, PostedFormValue(body, "ftype"), PostedFormValue(body, "fvalues"), reserved);
    changed_ = true;
    if (!refusal.empty()) ShowMessage(refusal, kIconWarning);
  } else if (request == "delete") {
    // Built-in fields are refused here too, whatever the page posts.
    if (!field || field->system == "1") return;
    if (!AskYesNo("Are you sure you want to delete field: [" + field->name + "]")) return;
    // Erasing shifts the later positions: with field 2 gone, the former 3 is now 2. The table must
    // be drawn again before the next post, or its ids would point at the wrong fields.
    fields_.erase(fields_.begin() + id);
    changed_ = true;
  } else if (request == "values") {
    // Only the stored values change, so the page is left as it stands.
    if (field) field->values = PostedFormValue(body, "values");
    return;
  } else if (field && request == "required") {
    field->required = PostedFormValue(body, "required") == "required" ? "1" : "0";
  } else if (field && request == "hidesearch") {
    // This request posts its check box under the name "hide", just as the "hide" request does;
    // only the request name tells the two flags apart.
    field->hiddensearch = PostedFormValue(body, "hide") == "hide" ? "1" : "0";
  } else if (field && request == "hide") {
    field->hidden = PostedFormValue(body, "hide") == "hide" ? "1" : "0";
  } else {
    return;
  }
  RenderTable();
}

bool EditDataFields(const std::string& fields, const std::string& caption, bool userInputOnly, bool requiredColumn,
                    bool hideColumns, const std::string& excludedNames, bool& changed, std::string& result) {
  Tfrm_listerData dialog(caption, fields,
                         {.userInputOnly = userInputOnly,
                          .requiredColumn = requiredColumn,
                          .hideColumns = hideColumns,
                          .excludedNames = excludedNames});
  changed = false;
  result = fields;
  if (dialog.exec() != QDialog::Accepted) return false;
  changed = dialog.Changed();
  result = dialog.BuildFieldsText();
  return true;
}

}  // namespace vlm
