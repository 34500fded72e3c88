// The "Broken Links" tool window: checks every link of the generated pages
// (files and anchors inside the web folder, outside addresses over the
// network), lists each with its status, opens the page of a row, checks the
// broken ones again and exports the list. One window per run, not modal.
#pragma once
#include <string>
#include <vector>

#include "commands/core/links/broken/link_check.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;

namespace vlm {

class BrokenLinksWindow : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit BrokenLinksWindow(QWidget* parent);

  void CheckLinks(bool recheck);
  void ExportReport(const std::string& fileName);
  bool Running() const { return running_; }

  QTableWidget* grid;
  QCheckBox* cb_hidevalid;
  QLabel* lbl_result;
  QProgressBar* progress;
  QPushButton* btn_recheck;
  QPushButton* btn_export;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenPageOfRow(int row);
  void OpenCell(int row, int column);
  std::vector<std::vector<std::string>> Rows() const;

  std::vector<int> recheck_;
  bool running_ = false;
  bool stop_ = false;
  QTimer* busy_;
};

void ShowBrokenLinks(QWidget* mainWindow);

}  // namespace vlm
