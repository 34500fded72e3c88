// The page-HTML mode's form: the page's own copy of the template's page
// frame above its own CSS, each saved on its own, and a side panel of CSS
// property panels on the rule under the CSS editor's caret. The mobile page
// dialog hosts it for a page's mobile version.
#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "shell/core/pageview/page_frame_form_port.h"

class QLabel;
class QPushButton;

namespace vlm {

class CodeEditor;
class CssRulePanels;

class Tfrm_pagehtml : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_pagehtml(QWidget* parent = nullptr);

  void Load(const PageFrameText& frame, const std::string& pageFolder);
  void SavePageTemplate();
  void RestoreDefaultTemplate();
  // The CSS editor's text as the page's "<css>" part, in the page record.
  void SavePageCss();
  void LoadCurrentCssRule();
  bool StoreCurrentCssRule();
  void ToggleCssControls();

  QLabel* lab_advanced;
  QPushButton* btn_savepagetemplate;
  QPushButton* btn_savepagecss;
  QPushButton* btn_up;
  CodeEditor* memo_html;
  CodeEditor* memo_css;
  CssRulePanels* panel_csscontrols;

  int CurrentRuleLine() const { return currentRuleLine_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void MarkUnsaved(QPushButton* button, bool unsaved);

  int pageId_ = 0;
  bool mobile_ = false;
  std::string pageFolder_;
  int currentRuleLine_ = -1;
};

// The page area's form, made by the shell's factory.
std::unique_ptr<PageFrameForm> MakePageTemplateForm(QWidget* parent);

}  // namespace vlm
