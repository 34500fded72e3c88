// The upload window: a top-level, non-modal window over one upload session.
// The user reviews the list of changed files, chooses the target and the
// options, starts the upload and follows it in the log. The upload runs on
// the GUI thread; the session's progress reports let pending events run, so
// Cancel and a close request act while it works.
#pragma once
#include <QWidget>
#include <functional>

#include "publishing/core/upload/upload_session.h"
#include "publishing/core/upload/upload_view.h"
#include "publishing/core/window/upload_window_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;

namespace vlm {

class UploadListModel;

class UploadWindow : public QWidget, public UploadView {
  Q_OBJECT

 public:
  explicit UploadWindow(QWidget* parent = nullptr);
  ~UploadWindow() override;

  // Fills the window for the open project and shows it; with startAtOnce the
  // upload begins at once.
  void Fill(bool startAtOnce);
  // The Upload button.
  void StartUpload();
  bool Uploading() const { return stage_ == UploadWindowStage::kUploading; }
  UploadWindowStage Stage() const { return stage_; }

  // UploadView
  void ShowStatus(int panel, const std::string& text) override;
  void ShowInfo(const std::string& text) override;
  void ShowRows(const std::vector<FUploadEntry>& entries) override;
  void ShowRowState(int row, const std::string& state) override;
  void ShowCurrentRow(int row) override;
  void ShowProgress(int position, int maximum) override;
  void ShowFileProgress(std::int64_t sent, std::int64_t size) override;
  void ShowApply(bool visible) override;
  void AddLogLine(const std::string& line) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  QWidget* BuildTargetArea();
  QWidget* BuildButtonRow();
  void ApplyStage(UploadWindowStage stage);
  void FillMirrors();
  void FillTargetTexts();
  void Rebuild(const std::function<void()>& work);
  bool AskCancel();
  void Cancel();
  void CloseWindow();
  void Preview(bool indexer);
  void MirrorItemChanged(QListWidgetItem* item);

  UploadSession session_{*this};
  UploadWindowStage stage_ = UploadWindowStage::kIdle;
  bool placed_ = false;  // opened once: later openings keep the user's place
  bool busy_ = false;    // the list is being rebuilt: Upload is ignored
  bool closeAfterRun_ = false;
  bool fillingMirrors_ = false;
  int currentRow_ = -1;

  QWidget* targetArea_ = nullptr;
  QComboBox* targetKind_ = nullptr;
  QWidget* mirrorPanel_ = nullptr;
  QListWidget* mirrorList_ = nullptr;
  QComboBox* uploadKind_ = nullptr;
  QCheckBox* cleanUp_ = nullptr;
  QCheckBox* autoResume_ = nullptr;
  QPushButton* apply_ = nullptr;
  QLabel* info_ = nullptr;
  QPushButton* upload_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* preview_ = nullptr;
  QPushButton* changeAccount_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTableView* grid_ = nullptr;
  UploadListModel* model_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  QLabel* currentFile_ = nullptr;
  QStatusBar* status_ = nullptr;
  QLabel* panels_[4] = {};
  QProgressBar* progress_ = nullptr;
};

}  // namespace vlm
