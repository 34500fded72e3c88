// The template gallery: the templates of the store and of the server list,
// filtered by menu type, the styles of the selected one as thumbnails in the
// embedded browser, the state of the selected style, and OK, which fetches
// the style when needed and installs it into the open project.
#pragma once
#include <QAction>
#include <string>
#include <vector>

#include "foundation/core/ports/progress.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class Tfrm_web_template2 : public TfrmDefaultDialog, private Progress {
  Q_OBJECT

 public:
  explicit Tfrm_web_template2(QWidget* parent = nullptr);
  ~Tfrm_web_template2() override;

  QComboBox* cmb_filter;
  QComboBox* cmb_templates;
  QComboBox* cmb_TempStyles;
  QToolButton* btn_template_up;
  QToolButton* btn_templateDown;
  QPushButton* AdvGlowButton1;  // imports a template exported by an outside design tool
  QToolButton* btn_resettemplate;
  QMenu* pop_FullBuild;
  QAction* mi_redownloadandreset;
  QGroupBox* GroupBox1;
  QLabel* lab_template_description;
  QProgressBar* pb_template;
  browser::BrowserView* chrome;
  QAction* Action1;  // "Help"

  void FillTemplateList();
  void FillStyleList(const std::string& style, bool noPage);
  void ShowTemplateState(const std::string& templateName, const std::string& styleName);
  // A post of the gallery page (url-encoded fields) or a click on its links.
  void TakePost(const std::string& body);
  bool BeforeBrowse(const std::string& url);
  std::string SelectedTemplate() const;
  std::string SelectedStyle() const;

 protected:
  void FormShow() override;
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGalleryPage();
  void OkClick();
  void ImportClick();
  void ResetTemplate();
  void RedownloadAndReset();
  void StepTemplate(int step);
  bool DownloadRunning() const;
  bool IsListedStyle(const std::string& templateName, const std::string& styleName) const;

  // The progress of downloads and unpacking, in pb_template.
  void Open(const std::string& caption, int maximum) override;
  void SetPosition(int position) override;
  void Step(int amount) override;
  void Close() override;
  bool Cancelled() const override { return stop_; }

  bool busy_ = false;
  bool stop_ = false;
};

// Shows the gallery over the main window; true when OK installed a style.
// Then the site follows the new template: it is applied and built, and the
// main window's menu options show the style's.
bool ShowTemplateGallery(QWidget* mainWindow);

}  // namespace vlm
