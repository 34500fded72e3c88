/*
 * Builds a two-editor form for a page's own template HTML and its CSS, and hands it out wrapped as
 * a PageFrameForm. Load fills both editors and resets the unsaved marks; after that the HTML goes
 * to SavePageTemplate and the CSS to SavePageCss, independently of each other. The side panels
 * edit the CSS rule at the caret: currentRuleLine_ names the line the panels belong to, and their
 * values are written back to the CSS editor before another rule is loaded or the CSS is saved.
 * Whoever replaces the CSS text has to reset that line to -1, or panel values could go to the
 * wrong place.
 */
#include "templates/gui/page_template/page_template_form.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/text/code_editor.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "templates/core/css_rules/css_rule_lines.h"
#include "templates/core/page_template/page_template_store.h"
#include "templates/gui/css_rules/css_rule_panels.h"

namespace vlm {
namespace {

QPushButton* PageFormButton(const char* caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

// The form as the shell's page area holds it; the form may go with its
// parent first.
class PageTemplateFormHost : public PageFrameForm {
 public:
  explicit PageTemplateFormHost(QWidget* parent) : form_(new Tfrm_pagehtml(parent)) {}
  // The QPointer turns null when the parent has already destroyed the form, and deleting null does
  // nothing, so the form is deleted once whichever side goes first.
  ~PageTemplateFormHost() override { delete form_.data(); }
  QWidget* Widget() override { return form_; }
  void Load(const PageFrameText& frame, const std::string& pageFolder) override {
    // Once the form is gone with its parent, a late Load is simply ignored.
    if (form_) form_->Load(frame, pageFolder);
  }

 private:
  QPointer<Tfrm_pagehtml> form_;
};

}  // namespace

// The editors and buttons have to exist before BuildMenu runs, because it attaches menus to them
// and captures their pointers. The template button gets no clicked connection here: pressing it
// opens the menu BuildMenu gives it.
Tfrm_pagehtml::Tfrm_pagehtml(QWidget* parent) : QWidget(parent) {
  setObjectName("frm_pagehtml");
  lab_advanced = new QLabel("Page Template Html (apply to current page only)");
  lab_advanced->setObjectName("lab_advanced");
  btn_savepagetemplate = PageFormButton("Save Page Template", "btn_savepagetemplate");
  btn_savepagecss = PageFormButton("Save Page Css", "btn_savepagecss");
  btn_up = PageFormButton("CSS Panels", "btn_up");
  btn_up->setToolTip("Minimize/Maximize Explorer panel");
  memo_html = new CodeEditor(CodeEditor::Language::kHtml);
  memo_html->setObjectName("memo_html");
  memo_html->setEdgeMode(QsciScintilla::EdgeLine);
  memo_html->setEdgeColumn(160);
  memo_css = new CodeEditor(CodeEditor::Language::kCss);
  memo_css->setObjectName("memo_css");
  panel_csscontrols = new CssRulePanels(false);
  panel_csscontrols->setObjectName("panel_csscontrols");
  // Hidden until ToggleCssControls shows it; Load also tests this visibility to decide whether a
  // rule is loaded straight away.
  panel_csscontrols->hide();

  auto* htmlPart = new QWidget;
  auto* htmlLayout = new QVBoxLayout(htmlPart);
  htmlLayout->setContentsMargins(0, 0, 0, 0);
  auto* htmlBar = new QHBoxLayout;
  htmlBar->addWidget(lab_advanced);
  htmlBar->addStretch();
  htmlBar->addWidget(btn_savepagetemplate);
  htmlLayout->addLayout(htmlBar);
  htmlLayout->addWidget(memo_html);
  auto* cssPart = new QWidget;
  auto* cssLayout = new QVBoxLayout(cssPart);
  cssLayout->setContentsMargins(0, 0, 0, 0);
  auto* cssBar = new QHBoxLayout;
  cssBar->addWidget(new QLabel("Page Css (apply to current page only)"));
  cssBar->addStretch();
  cssBar->addWidget(btn_up);
  cssBar->addWidget(btn_savepagecss);
  cssLayout->addLayout(cssBar);
  cssLayout->addWidget(memo_css);
  auto* editors = new QSplitter(Qt::Vertical);
  editors->addWidget(htmlPart);
  editors->addWidget(cssPart);
  editors->setStretchFactor(0, 3);
  editors->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editors, 1);
  layout->addWidget(panel_csscontrols);

  BuildMenu();
  connect(btn_savepagecss, &QPushButton::clicked, this, &Tfrm_pagehtml::SavePageCss);
  connect(btn_up, &QPushButton::clicked, this, &Tfrm_pagehtml::ToggleCssControls);
  // The line sent with the signal is ignored, since LoadCurrentCssRule asks the editor for its
  // caret line. No visibility test is made, so the panels follow the caret while hidden too.
  connect(memo_css, &CodeEditor::caretLineChosen, this, [this](int) { LoadCurrentCssRule(); });
  // A change reported with leftPanel false is dropped; the others go into the CSS text at once, so
  // editor and panels stay in step.
  connect(panel_csscontrols, &CssRulePanels::changed, this, [this](bool leftPanel) {
    if (!leftPanel) return;
    MarkUnsaved(btn_savepagecss, true);
    StoreCurrentCssRule();
  });
  // The page's style block names its pictures beside the page.
  panel_csscontrols->SetBackgroundSources(
      {.pictureFolders = [this] { return std::vector<std::string>{"web/" + pageFolder_}; },
       .urlPrefix = "",
       .generatedFile = "pbg.png",
       .generatedNameOnly = true,
       .generatedField = [](const std::string& image) { return image; }});
  memo_html->installEventFilter(this);
  memo_css->installEventFilter(this);
}

void Tfrm_pagehtml::BuildMenu() {
  auto* saveMenu = new QMenu(btn_savepagetemplate);
  saveMenu->addAction("Save Page Template", this, &Tfrm_pagehtml::SavePageTemplate)->setObjectName("SavePageTemplate1");
  saveMenu->addAction("Restore Default Template", this, &Tfrm_pagehtml::RestoreDefaultTemplate)
      ->setObjectName("RestoreDefaultTemplate1");
  btn_savepagetemplate->setMenu(saveMenu);

  auto* menu = new QMenu(this);
  menu->setObjectName("pop_csseditor");
  // Resolved when an action runs, not when the menu is built, which lets one menu serve both
  // editors. Anything but focus in the CSS editor counts as the HTML editor.
  const auto focused = [this] { return memo_css->hasFocus() ? memo_css : memo_html; };
  QAction* undo = menu->addAction("Undo", [focused] { focused()->undo(); });
  QAction* redo = menu->addAction("Redo", [focused] { focused()->redo(); });
  menu->addSeparator();
  QAction* copy = menu->addAction("Copy", [focused] { focused()->copy(); });
  QAction* cut = menu->addAction("Cut", [focused] { focused()->cut(); });
  QAction* paste = menu->addAction("Paste", [focused] { focused()->paste(); });
  menu->addAction("Select All", [this] { memo_css->selectAll(); });
  QAction* beforeSave = menu->addSeparator();
  QAction* save = menu->addAction("Save Page Template", this, &Tfrm_pagehtml::SavePageTemplate);
  save->setObjectName("mi_savepagetemplate");
  QAction* restore = menu->addAction("Restore Default Template", this, &Tfrm_pagehtml::RestoreDefaultTemplate);
  restore->setObjectName("mi_restoredafault");
  QAction* beforeSpecial = menu->addSeparator();
  QAction* special = menu->addAction("Show Special Characters");
  special->setObjectName("mi_showspecial");
  special->setCheckable(true);
  connect(special, &QAction::toggled, this, [this](bool on) {
    for (CodeEditor* code : {memo_html, memo_css}) {
      code->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
      code->setEolVisibility(on);
    }
  });
  // The states are worked out at each opening, because undo history, selection and clipboard
  // change in between. The two template actions and their separators are shown for the HTML editor
  // alone.
  connect(menu, &QMenu::aboutToShow, this, [=, this] {
    CodeEditor* code = focused();
    undo->setEnabled(code->isUndoAvailable());
    redo->setEnabled(code->isRedoAvailable());
    copy->setEnabled(code->hasSelectedText());
    cut->setEnabled(code->hasSelectedText());
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    const bool html = code == memo_html;
    for (QAction* action : {beforeSave, save, restore, beforeSpecial}) action->setVisible(html);
  });
  for (CodeEditor* code : {memo_html, memo_css}) {
    code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code, &QWidget::customContextMenuRequested, this, [menu, code](const QPoint& at) {
      // Focus must move before the menu opens: focused() goes by it, and a right click by itself
      // need not have moved it.
      code->setFocus();
      menu->popup(code->mapToGlobal(at));
    });
  }
}

void Tfrm_pagehtml::Load(const PageFrameText& frame, const std::string& pageFolder) {
  pageId_ = frame.pageId;
  mobile_ = frame.mobile;
  pageFolder_ = pageFolder;
  lab_advanced->setText(QString::fromStdString(frame.notice));
  memo_html->SetCode(frame.html);
  memo_css->SetCode(frame.css);
  MarkUnsaved(btn_savepagetemplate, false);
  MarkUnsaved(btn_savepagecss, false);
  // A line kept from the previous page would make LoadCurrentCssRule return early if the new caret
  // stood on the same number, and would aim a write-back at the new page's text.
  currentRuleLine_ = -1;
  if (panel_csscontrols->isVisible()) LoadCurrentCssRule();
}

// The red caption is the form's sole record of unsaved text; no flag stands behind it.
void Tfrm_pagehtml::MarkUnsaved(QPushButton* button, bool unsaved) {
  button->setStyleSheet(unsaved ? "color: red;" : "");
}

void Tfrm_pagehtml::SavePageTemplate() {
  const TWebIni* settings = WebIni();
  if (!settings || pageId_ <= 0) return;
  try {
    // The qualified name is needed because the member function hides the free one. A false result
    // means the text equals the default template, which the notice reports; the mark is cleared in
    // both cases, but stays when a FileError is thrown.
    const bool own = vlm::SavePageTemplate(*settings, pageId_, mobile_, memo_html->Code());
    lab_advanced->setText(own ? "Template Saved!" : "Template not Saved, template same as default template!");
    MarkUnsaved(btn_savepagetemplate, false);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
  }
}

void Tfrm_pagehtml::RestoreDefaultTemplate() {
  const TWebIni* settings = WebIni();
  if (!settings || pageId_ <= 0) return;
  memo_html->SetCode(RestoreDefaultPageTemplate(*settings, pageId_, mobile_));
  // This empties the editor, not the page record, whose CSS field is written by SavePageCss.
  memo_css->SetCode("");
  currentRuleLine_ = -1;
  lab_advanced->setText("Default Template Restored!");
}

void Tfrm_pagehtml::SavePageCss() {
  Dataset& pages = dm().tabWeb;
  // The dataset may have moved to another page since Load; without the W_ID comparison this CSS
  // would land in that page's record.
  if (pageId_ <= 0 || !pages.Active() || pages.FieldByName("W_ID").AsInteger() != pageId_) return;
  // Panel values must be in the editor before its text is read below.
  StoreCurrentCssRule();
  // Calling Edit is needed just when the record is not already being edited or inserted. The
  // method does not post, so the record stays in that state.
  if (pages.State() != DatasetState::Edit && pages.State() != DatasetState::Insert) pages.Edit();
  Field field = pages.FieldByName(mobile_ ? "W_MOBILECSS" : "W_PAGECSS");
  field.SetString(PutPageCss(field.AsString(), memo_css->Code()));
  MarkUnsaved(btn_savepagecss, false);
}

void Tfrm_pagehtml::LoadCurrentCssRule() {
  const int line = memo_css->CaretLine();
  if (line == currentRuleLine_) return;
  StoreCurrentCssRule();
  const CaretRule found = GetCssRuleAtLine(memo_css->CodeLines(), line, currentRuleLine_);
  if (found.kind == CaretRule::kOutside) currentRuleLine_ = -1;
  if (found.kind != CaretRule::kRule) return;
  currentRuleLine_ = found.line;
  panel_csscontrols->LoadRule(found.text);
}

bool Tfrm_pagehtml::StoreCurrentCssRule() { return panel_csscontrols->WriteBack(*memo_css, currentRuleLine_); }

// Closing the panels writes their values back; opening them loads the rule at the caret.
void Tfrm_pagehtml::ToggleCssControls() {
  const bool show = !panel_csscontrols->isVisible();
  panel_csscontrols->setVisible(show);
  if (show)
    LoadCurrentCssRule();
  else
    StoreCurrentCssRule();
}

bool Tfrm_pagehtml::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && (watched == memo_html || watched == memo_css)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool html = watched == memo_html;
    if (key->modifiers() & Qt::ControlModifier) {
      if (key->key() == Qt::Key_S || key->key() == Qt::Key_F4) html ? SavePageTemplate() : SavePageCss();
    } else if (key->key() != Qt::Key_Control && key->key() != Qt::Key_S && key->key() != Qt::Key_F4) {
      MarkUnsaved(html ? btn_savepagetemplate : btn_savepagecss, true);
    }
  }
  // The event is passed on, so the editor still handles the key itself.
  return QWidget::eventFilter(watched, event);
}

std::unique_ptr<PageFrameForm> MakePageTemplateForm(QWidget* parent) {
  return std::make_unique<PageTemplateFormHost>(parent);
}

}  // namespace vlm
