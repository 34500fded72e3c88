// The "Search" tool window: finds the page records of the open project by a
// text in any text-like column or by a condition on one column, lists them
// and opens the chosen one in the page editor. One window per run, not
// modal, on top of the main window; closing it hides it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "commands/core/search/site_search.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace vlm {

class SiteSearchWindow : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit SiteSearchWindow(QWidget* parent);
  ~SiteSearchWindow() override;

  // Offers the open project's columns again and preselects one.
  void InitSearch();
  void RunSearch();

  QRadioButton* rb_text;
  QLineEdit* ed_text;
  QRadioButton* rb_field;
  QComboBox* cb_fields;
  QComboBox* cb_operators;
  QLineEdit* ed_value;
  QDateEdit* dt_value;
  QTableWidget* grid_results;

 private:
  void ShowValueControl();
  void ShowResults(const std::vector<std::string>& matchedFields);
  void OpenResultRow(int row);

  std::vector<OfferedField> fields_;
  std::unique_ptr<SiteSearch> search_;
};

// Shows the window, creating it on first use over the main window.
void ShowSiteSearch(QWidget* mainWindow);

}  // namespace vlm
