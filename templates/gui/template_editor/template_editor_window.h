// The template editor: the project's own copy of its template, edited as
// its style sheet (with the CSS property panels on the rule under the
// caret) and its page frame HTML. One window program-wide, modeless; closing
// it asks whether to save what changed and then removes its work files.
#pragma once
#include <QWidget>
#include <string>

#include "templates/core/css_rules/menu_state_rules.h"
#include "templates/core/template_editor/elements_preview.h"
#include "templates/core/template_editor/template_save.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace vlm {

class TWebIni;
class CodeEditor;
class CssRulePanels;
class TMenuLayoutPanel;
class TMenuStateFontGroup;
namespace props {
class TBackgroundGroup;
}
namespace browser {
class BrowserView;
}

class Tfrm_templateEditor : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_templateEditor(QWidget* owner);
  ~Tfrm_templateEditor() override;

  // Loads the template's files and shows the tab; Element and Variant
  // choose the rule shown first.
  void Open(int tab, int element, int variant);
  // Chooses the rule of a selector: its line gets the caret and the panels
  // show it (a selector without ":" gets an empty rule when the style sheet
  // lacks it).
  void SelectRule(const std::string& selector);
  // The website title settings over the editor's own (the slogan first
  // with Slogan); OK keeps them for the save.
  void EditSiteName(bool slogan);
  // Writes the panels' changes into the current rule, or takes the element
  // panel's settings as its block and closes it; true when it did.
  bool CommitPendingEdit();
  // The element panel on block Index (0 button, 1 page header, 2-4 the
  // menu levels, 5 the category header) in place of the rule panels.
  void EditElementBlock(int index);
  bool ElementPanelOpen() const { return elementOpen_; }
  const TemplateEditorEdits& Edits() const { return edits_; }

  // A click in the preview: true lets the browser go on (only the preview
  // page itself), a cog's action is run and cancelled.
  bool BeforeBrowse(const std::string& url);
  // What a cog's action chooses (an element name after "?action=").
  void SelectElement(const std::string& action);
  // The elements preview written into the template folder and shown.
  void BuildElementsPreview();
  // The administration preview in the preset chosen.
  void BuildAdminPreview();
  // Writes the pending panel changes and, when there were any, shows the
  // preview again.
  void RebuildPreview();
  const std::string& CurrentTextStyleRule() const { return currentTextRule_; }

  QTabWidget* pc;
  browser::BrowserView* chrome;
  QWidget* panel_wb;
  QComboBox* cmb_ca_layout;
  QWidget* panel_rightbar;
  QToolButton* btn_ResizeGrid;
  QWidget* panel_rightcontent;  // everything the bar offers beside its button
  QPushButton* btn_refreshBrowser;
  CodeEditor* syn_css;
  CodeEditor* syn_html;
  QLineEdit* ed_search;
  CssRulePanels* rulePanels;
  QPushButton* btn_saveclose;
  QPushButton* btn_resetpagelevel;
  QPushButton* btn_selectmenulayout;
  TMenuLayoutPanel* group_menulayout;
  TMenuStateFontGroup* group_fonthover;
  TMenuStateFontGroup* group_fontactive;
  QWidget* panel_absposition;
  QWidget* panel_rightsettings;
  QMenu* pop_csseditor;

  int CurrentRuleLine() const { return currentRuleLine_; }
  // The right bar with its settings, or folded to its button.
  void ShowRightSettings(bool visible);
  bool RightSettingsShown() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  enum EditorTab { kCssTab = 0, kHtmlTab = 1, kElementsTab = 2, kAdminTab = 3 };
  QWidget* BuildCssPage();
  QWidget* BuildHtmlPage();
  QWidget* BuildElementsPage();
  QWidget* BuildAdminPage();
  bool ReadPreviewSources(ElementsPreviewSources& sources);
  void LoadAdministration(const TWebIni& settings);
  void ChooseAdminPreset();
  void PickChartColour(const std::string& name);
  QWidget* BuildRightBar();
  void ShowGroupsForKind(int kind, const std::string& previewSelector);
  void SelectTextStyle(const std::string& name, bool undo);
  void RestoreElementBlock(int index);
  void DragElement(const std::string& report);
  // One arrow step of the main menu's or the site name's rule.
  void MoveElement(const std::string& selector, int dx, int dy, int sideStep);
  void MenuImageRecoloured(const std::string& image);
  // The FONT HOVER and FONT ACTIVE groups on the hover and active rules of
  // a menu selector (".mmenu", ".smenu"); "" hides them.
  void ShowMenuStates(const std::string& menuSelector);
  bool OnPreviewTab() const;
  void BuildMenu();
  void CaretLineChosen(int line);
  void LoadRule(int line, const std::string& rule);
  bool GenerateRuleBackground(props::TBackgroundGroup& panel);
  bool CommitElementPanel();
  void TabChanging();
  void RestoreCurrentStyle();
  // A menu picture chosen in the menu style explorer becomes the menu's
  // image, and the menu rules follow its height.
  void SelectMenuLayout();
  void RestoreAllStyles();
  void RestoreTemplateHtml();
  void ResetPageLevelHtml();
  // The close question and the save; false keeps the editor open.
  bool FormClose();

  QSplitter* splitter_ = nullptr;
  int settingsWidth_ = 420;  // the right settings' width before they were folded
  TemplateEditorEdits edits_;
  std::string templateFolder_;
  int currentRuleLine_ = -1;
  bool loading_ = false;
  bool open_ = false;
  bool elementOpen_ = false;
  int elementIndex_ = 0;
  // The text style being edited: its rule as loaded into the panels and
  // the text of the sheet it replaces.
  bool textStyleLoaded_ = false;
  bool adminRuleLoaded_ = false;
  std::string currentAdminRule_;
  std::string currentTextRule_, loadedTextRule_;
  std::string currentId_;     // the loaded rule's id, when its selector is one
  std::string menuStatesOf_;  // the menu whose hover and active rules are shown
  MenuStateKeys menuStateKeys_;
  int bannerTop_ = 0, bannerLeft_ = 0;
};

// The program's one editor: created over the main window when missing,
// loaded and shown.
void OpenTemplateEditor(QWidget* mainWindow, int tab, int element, int variant);
// Closes it (with the save question) and frees it; a save that failed keeps it.
void CloseTemplateEditor();
// The open editor, nullptr when none.
Tfrm_templateEditor* TemplateEditorWindow();

}  // namespace vlm
