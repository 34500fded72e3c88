// "Mobile Page": edits the current page's mobile body in the mini editor,
// its mobile title and description, how the mobile menu links it and which
// detection script the desktop page carries; BROWSE shows the finished
// mobile page. Ok stores the fields and writes the mobile page at once.
#pragma once
#include <QPointer>
#include <memory>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace vlm {

namespace browser {
class BrowserView;
}
namespace richdoc {
class Document;
}
class Dataset;
class PageFrameForm;
class Tfrm_minieditor;

class Tfrm_mobilepage : public TfrmDefaultDialog {
  Q_OBJECT
 public:
  explicit Tfrm_mobilepage(QWidget* parent = nullptr);
  ~Tfrm_mobilepage() override;

  // Fills the controls and the editor from the record Pages stands on.
  void LoadPage(Dataset& pages);
  // Stores the fields into the record (in edit) and writes the mobile page;
  // false, with the reason shown, when the page could not be written.
  bool StorePage(Dataset& pages);
  // BROWSE: the finished page of the editor's content in the browser.
  void PreviewMobilePage();
  void ShowEditor();
  // TEMPLATE: the page's own mobile frame in the page template form.
  void ShowTemplate();
  Tfrm_minieditor& MiniEditor() { return *mini_; }

  QToolButton* adbtn_mode_edit;
  QToolButton* adbtn_mode_browse;
  // TEMPLATE: the page's own mobile template in the template form.
  QToolButton* btn_mode_html;
  QStackedWidget* panel_display;
  QLineEdit* dbed_mobileTitle;
  QPlainTextEdit* dbed_mobileDesc;
  QComboBox* cmb_mobileoption;
  QComboBox* cmb_mobiledetection;
  QPointer<browser::BrowserView> chrome;

 protected:
  void FormClose() override;

 private:
  std::string StoredMobilePage() const;
  void CloseTemplatePanel();

  std::unique_ptr<Tfrm_minieditor> mini_;
  std::unique_ptr<PageFrameForm> templateForm_;
  int pageId_ = 0;
  std::string pageFolder_;
  QWidget* panel_draw;
  std::string projectFolder_;
  std::string scripts_;  // W_PAGESCRIPTS as it was
  bool hasTitle_ = false;
  bool hasDescription_ = false;
};

// The main window's Mobile Page command on the current page record.
void EditMobilePage(QWidget* parent);

}  // namespace vlm
