// The "Lister Data" dialog: the data fields of a lister, shop or guestbook
// page as a table in the embedded browser, where the user adds fields,
// deletes the ones that are not built in, and sets their required, hidden
// and search flags. Nothing changes outside the dialog before Ok.
#pragma once
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "specialpages/core/lister/data_field_editing.h"

namespace vlm {

namespace browser {
class BrowserView;
}

class Tfrm_listerData : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_listerData(const std::string& caption, const std::string& fieldsText, DataFieldTableOptions options,
                  QWidget* parent = nullptr);
  ~Tfrm_listerData() override;

  // A request the table page posted ("add", "delete", "required", "hide",
  // "hidesearch", "values") with its url-encoded form body.
  void HandleRequest(const std::string& request, const std::string& body);
  std::string BuildFieldsText() const { return DataFieldsText(fields_); }
  const std::vector<FFieldEntry>& Fields() const { return fields_; }
  bool Changed() const { return changed_; }
  // The table page as last written.
  const std::string& PageFile() const { return pageFile_; }

  browser::BrowserView* chrome;

 private:
  void RenderTable();

  std::string caption_;
  DataFieldTableOptions options_;
  std::vector<FFieldEntry> fields_;
  bool changed_ = false;
  std::string pageFile_;
};

// Shows the dialog; on Ok Result is the edited field list and Changed tells
// whether fields were added or deleted; on Cancel Result is Fields and
// Changed is false.
bool EditDataFields(const std::string& fields, const std::string& caption, bool userInputOnly, bool requiredColumn,
                    bool hideColumns, const std::string& excludedNames, bool& changed, std::string& result);

}  // namespace vlm
