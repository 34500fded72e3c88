/*
 * Drives the template editor window: four tabs for the style sheet, the page frame HTML, the
 * template elements and the online administration, with a bar of property panels beside them. Open
 * reads the template's files into the two code editors, and from then on the changes not held in
 * those editors gather in edits_. Panel values reach the text or edits_ through CommitPendingEdit,
 * which runs before the current rule, tab or element changes, so that nothing typed in a panel is
 * left behind. FormClose takes the final texts, asks about saving, hands edits_ to
 * SaveTemplateChanges and cleans up. open_ marks a running session and currentRuleLine_ the style
 * sheet line the panels belong to, -1 for none.
 */
#include "templates/gui/template_editor/template_editor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QWebEnginePage>
#include <tuple>
#include <QLabel>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QImage>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/gui/dialogs/screen_fit.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/dialogs/window_placement.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/gui/text/code_editor.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "generation/core/engine/template_files.h"
#include "templates/core/css_rules/text_style_rules.h"
#include "templates/core/template_editor/element_positions.h"
#include "templates/core/template_editor/preview_sources.h"
#include "templates/core/template_editor/admin_preview.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_template_colours.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/pick_color.h"
#include "specialpages/core/admin/admin_css.h"
#include "templates/core/css_rules/css_rule_lines.h"
#include "templates/core/install/project_styles.h"
#include "templates/core/template_editor/menu_layout.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/elements/element_editor.h"
#include "templates/gui/menu_styles/style_explorer_dialog.h"
#include "templates/gui/site_title/site_title_dialog.h"
#include "templates/gui/template_editor/menu_layout_panel.h"
#include "templates/gui/template_editor/menu_state_font_group.h"
#include "templates/gui/template_editor/template_editor_services.h"

namespace vlm {
namespace {

// Holds the one window. QPointer turns null by itself when the owner window deletes the editor, so
// a later OpenTemplateEditor makes a new one instead of using a dangling pointer.
QPointer<Tfrm_templateEditor>& EditorInstance() {
  static QPointer<Tfrm_templateEditor> instance;
  return instance;
}

}  // namespace

Tfrm_templateEditor::Tfrm_templateEditor(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("frm_templateEditor");
  setWindowTitle("TEMPLATE EDITOR (Advanced Users Only!)");
  KeepOnScreenWhileShown(*this);  // a stored or designed size larger than a small screen
  if (const TWebIni* settings = WebIni()) {
    // The preview's cogs show the project's own copy of the picture.
    const std::string cog = settings->userTemplateFolder + "pimages/cog.png";
    // Copied just when missing, so a cog picture already in the project is not overwritten.
    if (!IsFile(cog)) {
      EnsureFolder(settings->userTemplateFolder + "pimages/");
      CopyFileTo(SharedTemplateFolder(ProgramFolder()) + "images/cog.png", cog);
    }
  }
  pc = new QTabWidget;
  pc->setObjectName("pc");
  // The pages must be added in the order of EditorTab, because tab indexes are compared with its
  // values throughout and OnPreviewTab relies on the two preview tabs coming last.
  pc->addTab(BuildCssPage(), "CSS STYLES");
  pc->addTab(BuildHtmlPage(), "HTML");
  pc->addTab(BuildElementsPage(), "TEMPLATE ELEMENTS");
  pc->addTab(BuildAdminPage(), "ONLINE ADMINISTRATION");
  splitter_ = new QSplitter;
  splitter_->addWidget(pc);
  splitter_->addWidget(BuildRightBar());
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);
  btn_refreshBrowser = new QPushButton("Refresh Preview");
  btn_refreshBrowser->setObjectName("btn_refreshBrowser");
  connect(btn_refreshBrowser, &QPushButton::clicked, this, &Tfrm_templateEditor::RebuildPreview);
  btn_saveclose = new QPushButton("Save And Close", this);
  btn_saveclose->setObjectName("btn_saveclose");
  // The button merely closes the window; the save question and the saving itself come from
  // closeEvent and FormClose.
  connect(btn_saveclose, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter_);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btn_refreshBrowser);
  bottom->addWidget(btn_saveclose);
  layout->addLayout(bottom);
  BuildMenu();
  // Connected after the pages, the right bar and the refresh button exist. QTabWidget already
  // emits currentChanged when its first tab is added, and TabChanging would then use widgets not
  // yet made. The direct call below sets up the first tab instead.
  connect(pc, &QTabWidget::currentChanged, this, [this](int) { TabChanging(); });
  TabChanging();
  resize(1100, 700);
}

// FormClose sets open_ to false, so the work files are removed here just for a session that was
// not closed. Settings may be gone by then, in which case nothing is removed.
Tfrm_templateEditor::~Tfrm_templateEditor() {
  // Closing removes the work files; a window freed while open (the program
  // ending) leaves none behind either.
  if (const TWebIni* settings = WebIni(); open_ && settings) RemoveTemplateEditorWorkFiles(*settings, edits_);
}

// Builds one context menu shared by both code editors. It needs syn_css and syn_html, so the pages
// have to be built before it.
void Tfrm_templateEditor::BuildMenu() {
  pop_csseditor = new QMenu(this);
  pop_csseditor->setObjectName("pop_csseditor");
  // Picks the editor each time an action runs, not when the menu is built: the style sheet on the
  // CSS tab, otherwise the HTML. The actions keep copies of this lambda, which therefore may
  // outlive BuildMenu.
  const auto editor = [this] { return pc->currentIndex() == kCssTab ? syn_css : syn_html; };
  QAction* undo = pop_csseditor->addAction("Undo", [editor] { editor()->undo(); });
  QAction* redo = pop_csseditor->addAction("Redo", [editor] { editor()->redo(); });
  pop_csseditor->addSeparator();
  QAction* cut = pop_csseditor->addAction("Cut", [editor] { editor()->cut(); });
  QAction* copy = pop_csseditor->addAction("Copy", [editor] { editor()->copy(); });
  QAction* paste = pop_csseditor->addAction("Paste", [editor] { editor()->paste(); });
  pop_csseditor->addAction("Select All", [editor] { editor()->selectAll(); });
  pop_csseditor->addSeparator();
  QAction* restoreStyle =
      pop_csseditor->addAction("Restore Current Style", this, &Tfrm_templateEditor::RestoreCurrentStyle);
  restoreStyle->setObjectName("mi_restorecurrentstyle");
  QAction* restoreAll = pop_csseditor->addAction("Restore All Styles", this, &Tfrm_templateEditor::RestoreAllStyles);
  restoreAll->setObjectName("mi_restoreallstyles");
  QAction* restoreHtml =
      pop_csseditor->addAction("Restore template html code", this, &Tfrm_templateEditor::RestoreTemplateHtml);
  restoreHtml->setObjectName("mi_restorehtml");
  QAction* wrap = pop_csseditor->addAction("Word Wrap");
  wrap->setCheckable(true);
  connect(wrap, &QAction::toggled, this,
          [this](bool on) { syn_html->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone); });
  QAction* special = pop_csseditor->addAction("Show Special Characters");
  special->setCheckable(true);
  connect(special, &QAction::toggled, this, [this](bool on) {
    for (CodeEditor* code : {syn_css, syn_html}) {
      code->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
      code->setEolVisibility(on);
    }
  });
  // Enables and shows the entries to suit the current editor each time the menu opens. The action
  // pointers are locals of BuildMenu, so they are captured by value; references would dangle once
  // it returns.
  connect(pop_csseditor, &QMenu::aboutToShow, this, [=, this] {
    CodeEditor* code = editor();
    undo->setEnabled(code->isUndoAvailable());
    redo->setEnabled(code->isRedoAvailable());
    cut->setEnabled(code->hasSelectedText());
    copy->setEnabled(code->hasSelectedText());
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    const bool css = pc->currentIndex() == kCssTab;
    restoreStyle->setVisible(css);
    restoreAll->setVisible(css);
    restoreHtml->setVisible(!css);
    wrap->setVisible(!css);
  });
  for (CodeEditor* code : {syn_css, syn_html}) {
    code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code, &QWidget::customContextMenuRequested, this,
            [this, code](const QPoint& at) { pop_csseditor->popup(code->mapToGlobal(at)); });
  }
}

// Starts or refreshes a session. Block contents, administration data and window placement are
// taken up just when no session is open; the style sheet and the HTML are read in either case. The
// tab and the element asked for are chosen last, when the texts they search are in place.
void Tfrm_templateEditor::Open(int tab, int element, int variant) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  templateFolder_ = settings->projectTemplateFolder;
  const std::string& folder = templateFolder_;
  // The first opening keeps the untouched HTML as noframes.def. It is not written again while it
  // exists, so RestoreTemplateHtml can go back to it after noframes.html has been edited and
  // saved.
  if (!IsFile(folder + "noframes.def")) CopyFileTo(folder + "noframes.html", folder + "noframes.def");
  if (!open_) {
    // A new session: the state of the last one is gone.
    edits_ = {};
    for (int index = 0; index < kElementBlockCount; ++index)
      edits_.blocks[index] = ReadElementBlock(index, settings->userTemplateFolder, folder);
    adminRuleLoaded_ = textStyleLoaded_ = false;
    LoadAdministration(*settings);
    // A true result stands for a window last closed maximized; FormClose stores that state as
    // "max".
    if (RestoreFormPlacement(this, 400)) setWindowState(windowState() | Qt::WindowMaximized);
  }
  loading_ = true;
  pc->setCurrentIndex(kCssTab);
  syn_css->SetCode(LoadTextFile(folder + "styles.css"));
  edits_.defaultStyles = LoadTextFile(folder + "styles.def");
  syn_html->SetCode(LoadTextFile(folder + "noframes.html"));
  // Read back from the editor rather than from the file, so that this text and the one FormClose
  // takes later have both been through the editor in the same way.
  edits_.loadedHtml = syn_html->Code();
  loading_ = false;
  currentRuleLine_ = -1;
  LoadRule(-1, "");
  // Set before the tab is chosen below, because TabChanging builds a preview just while open_ is
  // true.
  open_ = true;
  show();
  raise();
  activateWindow();

  // Tab 1 gives the HTML, 3 the administration, other values from 2 up the elements, and the rest
  // the style sheet; 4, for instance, opens the elements tab.
  pc->setCurrentIndex(tab == 1 ? kHtmlTab : tab == 3 ? kAdminTab : tab >= 2 ? kElementsTab : kCssTab);
  if (tab != 2) return;
  // The default sheet is asked, not the edited one, so the choice between title dialog and text
  // rule does not change when the user edits styles.css.
  if (element == 1 && Contains(edits_.defaultStyles, "#sitename1")) {
    // The template writes its site name as text: its rule is what to edit.
    settings->TEMPLATETEXTSITENAME = true;
    element = 5;
  }
  // Elements 2 to 4 start with no panel but those of what they choose.
  if (element >= 2 && element <= 4) rulePanels->ShowPanels({});
  switch (element) {
    case 1: EditSiteName(variant == 1); break;
    case 2: SelectElement("body"); break;
    case 3: SelectElement(Contains(syn_css->Code(), "#page_bg") ? "page_bg" : "xm1"); break;
    case 4:
      if (variant == 2) SelectElement(".mmenu");
      if (variant == 3) SelectElement(".smenu");
      if (variant == 1) SelectElement(settings->USETEXTPHEADERS ? "pageheader" : "edel_1");
      break;
    case 5: SelectElement(variant == 1 ? "sitename2" : "sitename1"); break;
    default: break;
  }
}

// Runs the title dialog modally on the values kept so far, so a second call goes on from the
// first. Cancel leaves edits_ as it was; OK stores the result in memory, and it reaches the disk
// with the save at closing.
void Tfrm_templateEditor::EditSiteName(bool slogan) {
  CommitPendingEdit();
  Tfrm_graphicalSitename form(this);
  form.Open(edits_.siteName);
  if (slogan) {
    form.rb_sitename2->setChecked(true);
    form.SwitchHeadlineSlogan();
  }
  if (form.exec() != QDialog::Accepted) return;
  edits_.siteName = form.Edits();
  edits_.siteNameChanged = true;
}

// Commits first, because that can rewrite the sheet, and reads the lines afterwards. Reading them
// earlier would search, and perhaps put back, text without the panels' last changes.
void Tfrm_templateEditor::SelectRule(const std::string& selector) {
  CommitPendingEdit();
  std::vector<std::string> lines = syn_css->CodeLines();
  const size_t before = lines.size();
  const int line = FindCssRule(lines, selector);
  if (line < 0) return;
  // FindCssRule may have added an empty rule to the copy in lines. A changed line count shows
  // that, and then the editor has to take the copy over, or the line number would point to a rule
  // it lacks.
  if (lines.size() != before) {
    loading_ = true;
    syn_css->SetCodeLines(lines);
    loading_ = false;
  }
  // On a preview tab the rule is edited beside the preview, so the tab stays; from the HTML tab
  // the style sheet is brought forward.
  if (!OnPreviewTab()) pc->setCurrentIndex(kCssTab);
  syn_css->GoToLine(line);
  LoadRule(line, CssRuleFromLine(lines, line));
}

// Moves the panels to the rule under the caret. Moving to another line first commits the old rule.
// Outside any rule the panels are emptied; on a found rule they are loaded; with another result
// they stay as they are.
void Tfrm_templateEditor::CaretLineChosen(int line) {
  if (line != currentRuleLine_) CommitPendingEdit();
  const CaretRule found = GetCssRuleAtLine(syn_css->CodeLines(), line, currentRuleLine_);
  if (found.kind == CaretRule::kOutside) {
    currentRuleLine_ = -1;
    LoadRule(-1, "");
  } else if (found.kind == CaretRule::kRule) {
    LoadRule(found.line, found.text);
  }
}

// The page's own background keeps one fixed name; other rules' pictures
// get a free one. Both the template and the built site hold the picture.
bool Tfrm_templateEditor::GenerateRuleBackground(props::TBackgroundGroup& panel) {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  props::BackgroundGeneratorRequest request{.kind = "patterns"};
  if (!props::GenerateBackground(request)) return false;
  props::ShowGeneratedLayout(panel, request.generatedLayout);
  const std::string project = settings->ProjectFolder();
  const bool body =
      currentRuleLine_ >= 0 && CssRuleSelector(CssRuleFromLine(syn_css->CodeLines(), currentRuleLine_)) == "body";
  // The free name is sought in the template's image folder. If bggen.png is already there,
  // GetUniqueFileName gives another name, so a picture used by a different rule is not
  // overwritten, while the body rule replaces its own templatebg.png.
  const std::string name =
      body ? "templatebg.png" : FileNameOf(GetUniqueFileName(project + "template/images/", "bggen.png", "_"));
  for (const char* folder : {"template/images/", "web/images/"}) {
    if (!CopyFileTo(request.generatedFile, project + folder + name)) {
      ShowMessage("The background picture could not be copied to " + project + folder + name, kIconError);
      return false;
    }
  }
  // Reached after both copies succeeded; a failed one leaves the panel's picture name as it was.
  // The address is relative to the style sheet, one folder up and then into images.
  panel.BgImage->setText(QString::fromStdString("../images/" + name));
  return true;
}

// Makes a rule of the style sheet the one being edited. Clearing both loaded flags matters: they
// steer CommitPendingEdit to the administration or text style, and left set they would send this
// rule's changes there. Line -1 with an empty rule means that nothing is chosen.
void Tfrm_templateEditor::LoadRule(int line, const std::string& rule) {
  currentRuleLine_ = line;
  textStyleLoaded_ = false;
  adminRuleLoaded_ = false;
  rulePanels->LoadRule(rule);
  const std::string selector = CssRuleSelector(rule);
  // rfind with start 0 tests for a leading "#". "#sitename1" gives "sitename1", while ".mmenu"
  // gives an empty id.
  currentId_ = selector.rfind('#', 0) == 0 ? selector.substr(1) : std::string();
  const bool menu = selector == ".mmenu" || selector == ".smenu";
  // The hover and active groups stay while the menu they belong to is loaded again, and disappear
  // when a different rule is loaded.
  if (selector != menuStatesOf_) ShowMenuStates("");
  btn_selectmenulayout->setVisible(menu);
  group_menulayout->setVisible(menu);
  panel_absposition->setVisible(selector == "#sitename1" || selector == "#sitename2");
  if (!menu) return;
  group_menulayout->ShowMoves(selector == ".mmenu");
  // The menu's picture as its rule names it, when the template has it.
  const std::string named =
      FileNameOf(ReplaceAll(rulePanels->group_background->BgImage->text().toStdString(), "\\", "/"));
  const std::string image = templateFolder_ + "images/" + named;
  // The name comes from an editable field, so it is used just when it is a single entry name and
  // the file exists in the template's images; otherwise the panel gets an empty name.
  group_menulayout->ShowImage(IsSingleEntryName(named) && IsFile(image) ? image : std::string());
}

// Notes each recoloured picture once, however often it is changed, since SettleEditedMenuImages
// goes by this list at closing. On a preview tab the elements preview is rebuilt to show the new
// colours.
void Tfrm_templateEditor::MenuImageRecoloured(const std::string& image) {
  if (std::find(edits_.editedMenuImages.begin(), edits_.editedMenuImages.end(), image) == edits_.editedMenuImages.end())
    edits_.editedMenuImages.push_back(image);
  if (OnPreviewTab()) BuildElementsPreview();
}

// Finds the hover and active rules of a menu and loads their fonts into the two groups. A line of
// -1 means the sheet lacks that rule, and its group is hidden. menuStatesOf_ is set when at least
// one was found; CommitPendingEdit writes the state fonts back just then.
void Tfrm_templateEditor::ShowMenuStates(const std::string& menuSelector) {
  menuStatesOf_.clear();
  menuStateKeys_ = MenuStateKeysOf(menuSelector);
  const std::vector<std::string> lines = syn_css->CodeLines();
  const MenuStateLines found = FindMenuStateLines(lines, menuStateKeys_);
  for (auto [group, line] : {std::pair{group_fonthover, found.hover}, std::pair{group_fontactive, found.active}}) {
    group->setVisible(line >= 0);
    if (line >= 0) group->Load(ReadMenuStateFont(CssRuleBody(CssRuleFromLine(lines, line))));
  }
  if (found.hover >= 0 || found.active >= 0)
    menuStatesOf_ = menuSelector;
  else
    menuStateKeys_ = {};
}

void Tfrm_templateEditor::MoveElement(const std::string& selector, int dx, int dy, int sideStep) {
  if (selector == "#") return;
  CommitPendingEdit();
  std::vector<std::string> lines = syn_css->CodeLines();
  const int line = FindCssRule(lines, selector);
  if (line < 0) return;
  // Only the signs count, and the sideways step wins over the vertical one: dx -1 with dy 1 is a
  // move to the left, dx 0 with dy -1 a move up.
  const MoveDirection direction = dx < 0   ? MoveDirection::kLeft
                                  : dx > 0 ? MoveDirection::kRight
                                  : dy < 0 ? MoveDirection::kUp
                                           : MoveDirection::kDown;
  const std::string rule = CssRuleFromLine(lines, line);
  std::string script;
  // MovedRuleBody also fills script, the same move for the page already shown. An empty script
  // means there was nothing to move, and the sheet stays untouched. Running it spares rebuilding
  // the preview for each step.
  const std::string body = MovedRuleBody(CssRuleBody(rule), direction, sideStep, selector, script);
  if (script.empty()) return;
  PutRuleLines(lines, line, CssRuleHead(rule), body);
  loading_ = true;
  syn_css->SetCodeLines(lines);
  loading_ = false;
  edits_.cssChanged = true;
  if (OnPreviewTab()) chrome->page()->runJavaScript(QString::fromStdString(script));
  // The panels would otherwise go on showing the position from before the move.
  if (line == currentRuleLine_) LoadRule(line, CssRuleFromLine(syn_css->CodeLines(), line));
}

// Installs a menu picture picked in the style explorer and fits the menu to it. The current
// picture is taken from the background panel, or is mb.gif for the main menu and sb.gif for the
// other when that name is unusable. An empty result from the dialog or the installation ends it
// without a change.
void Tfrm_templateEditor::SelectMenuLayout() {
  const TWebIni* settings = WebIni();
  if (!settings || currentRuleLine_ < 0) return;
  const bool mainMenu = CssRuleSelector(CssRuleFromLine(syn_css->CodeLines(), currentRuleLine_)) == ".mmenu";
  const std::string chosen = ChooseMenuStyle(this, settings->ProjectFolder());
  if (chosen.empty()) return;
  // The menu's picture as its rule names it, else the template's usual one.
  const std::string named =
      FileNameOf(ReplaceAll(rulePanels->group_background->BgImage->text().toStdString(), "\\", "/"));
  const std::string images = templateFolder_ + "images/";
  const std::string current =
      IsSingleEntryName(named) && IsFile(images + named) ? images + named : images + (mainMenu ? "mb.gif" : "sb.gif");
  const std::string installed = InstallMenuLayout(ProgramFolder() + "patterns/mm/", chosen, current);
  if (installed.empty()) return;
  group_menulayout->ShowImage(installed);
  edits_.menuLayoutChosen = true;
  // One band is a third of the picture's height, and line height and box height both follow it. A
  // picture 90 pixels high gives 30, written as "30px"; 91 also gives 30, as the division drops
  // the rest.
  const int band = QImage(QString::fromStdString(installed)).height() / 3;
  const QString bandPx = QString::number(band) + "px";
  rulePanels->group_background->BgImage->setText(QString::fromStdString("../images/" + FileNameOf(installed)));
  rulePanels->group_font->LineHeight->setCurrentText(bandPx);
  rulePanels->ed_size_height->setText(bandPx);
  // The fields were filled by code, so the panels are marked as changed by hand for the commit to
  // write them. The casts give three different panel types one common type for the list.
  for (const QObject* panel :
       {static_cast<const QObject*>(rulePanels->group_background), static_cast<const QObject*>(rulePanels->group_font),
        static_cast<const QObject*>(rulePanels->group_position)})
    rulePanels->MarkChanged(panel);
  // The commit must come before the lines are read: FitMenuRulesToBand then works on a sheet that
  // already has the new values, and SetCodeLines does not undo them.
  CommitPendingEdit();
  std::vector<std::string> lines = syn_css->CodeLines();
  FitMenuRulesToBand(lines, band, mainMenu);
  loading_ = true;
  syn_css->SetCodeLines(lines);
  loading_ = false;
  edits_.cssChanged = true;
}

// Puts the element panel in place of the rule panels. elementOpen_ is raised after the tab switch,
// because TabChanging commits and would take the panel as already open. elementIndex_ remembers
// which block CommitElementPanel has to replace.
void Tfrm_templateEditor::EditElementBlock(int index) {
  CommitPendingEdit();
  if (index < 0 || index >= kElementBlockCount) return;
  if (!OnPreviewTab()) pc->setCurrentIndex(kCssTab);
  ShowMenuStates("");
  rulePanels->hide();
  btn_selectmenulayout->hide();
  panel_rightsettings->show();
  elementIndex_ = index;
  elementOpen_ = true;
  OpenElementEditor(this, panel_rightsettings, edits_.blocks[index], index);
}

// Closes the element panel and brings the rule panels back. The editor reports two things: a
// modification, which asks for a rebuild, and the new block text. Empty text leaves the stored
// block alone and gives false.
bool Tfrm_templateEditor::CommitElementPanel() {
  const auto [modified, text] = CloseElementEditor(true);
  elementOpen_ = false;
  panel_rightsettings->hide();
  rulePanels->show();
  if (modified) edits_.elementRebuild = true;
  if (text.empty()) return false;
  edits_.blocks[elementIndex_] = text;
  edits_.blockChanged[elementIndex_] = true;
  edits_.blocksChanged = true;
  return true;
}

// Sends pending changes to one of four places, tested in this order: the open element panel, the
// loaded administration rule, the loaded text style, else the current line of the style sheet. The
// result tells callers such as RebuildPreview whether anything was written.
bool Tfrm_templateEditor::CommitPendingEdit() {
  if (elementOpen_) return CommitElementPanel();
  if (adminRuleLoaded_) {
    if (!rulePanels->Changed()) return false;
    const std::string selector = CssRuleSelector(currentAdminRule_);
    const std::string body = rulePanels->TakeEditedBody(currentAdminRule_);
    edits_.adminCss = PutAdminRule(edits_.adminCss, selector, body);
    currentAdminRule_ = selector + "{" + body + "}";
    edits_.adminCssChanged = true;
    return true;
  }
  if (textStyleLoaded_) {
    if (!rulePanels->Changed()) return false;
    const std::string selector = CssRuleSelector(currentTextRule_);
    const std::string body = rulePanels->TakeEditedBody(currentTextRule_);
    // textStyles is optional and counts as empty until the first change. loadedTextRule_ is the
    // text to be replaced in it, while currentTextRule_ follows what the panels last wrote.
    edits_.textStyles = PutTextStyleRule(edits_.textStyles.value_or(""), loadedTextRule_, selector, body);
    currentTextRule_ = selector + "{" + body + "}";
    edits_.cssChanged = true;
    return true;
  }
  loading_ = true;
  // The font state and the selector are taken before WriteBack touches the sheet, since they
  // decide afterwards which dependent rules follow the new font.
  const bool fontChanged = rulePanels->FontChanged();
  const std::string selector =
      fontChanged ? CssRuleSelector(CssRuleFromLine(syn_css->CodeLines(), currentRuleLine_)) : std::string();
  const bool wrote = rulePanels->WriteBack(*syn_css, currentRuleLine_);
  if (wrote && fontChanged) {
    // The rule's link states and the menus' hover and active rules follow its font.
    std::vector<std::string> lines = syn_css->CodeLines();
    PutLinkRuleColours(lines, selector, rulePanels->group_font->FontColor->text().toStdString());
    if (!menuStatesOf_.empty())
      PutMenuStateFonts(lines, menuStateKeys_, group_fonthover->Font(), group_fontactive->Font());
    syn_css->SetCodeLines(lines);
  }
  loading_ = false;
  if (wrote) edits_.cssChanged = true;
  return wrote;
}

// Commits the edit of the tab being left and arranges the window for the new one. The HTML tab has
// no property panels, and the refresh button belongs to the two preview tabs.
void Tfrm_templateEditor::TabChanging() {
  CommitPendingEdit();
  panel_rightbar->setVisible(pc->currentIndex() != kHtmlTab);
  btn_refreshBrowser->setVisible(OnPreviewTab());
  if (OnPreviewTab()) {
    QWidget* page = pc->currentWidget();
    // Both preview tabs share one browser panel. Adding it to the other page's layout also gives
    // it that page as its parent, which takes it away from the first.
    if (panel_wb->parentWidget() != page) page->layout()->addWidget(panel_wb);
    if (open_) pc->currentIndex() == kAdminTab ? BuildAdminPreview() : BuildElementsPreview();
    return;
  }
  rulePanels->ShowAllPanels();
  // Brings the caret back to the rule the panels show, in case the two differ after work on
  // another tab.
  if (pc->currentIndex() == kCssTab && currentRuleLine_ >= 0 && syn_css->CaretLine() != currentRuleLine_)
    syn_css->GoToLine(currentRuleLine_);
}

bool Tfrm_templateEditor::OnPreviewTab() const { return pc->currentIndex() >= kElementsTab; }

// Replaces the current rule by the one with the same selector in styles.def. When the default
// sheet has none, the chunk is empty and the rule's line is cleared, and the panels are loaded
// with an empty rule.
void Tfrm_templateEditor::RestoreCurrentStyle() {
  if (currentRuleLine_ < 0) return;
  std::vector<std::string> lines = syn_css->CodeLines();
  const std::string selector = CssRuleSelector(CssRuleFromLine(lines, currentRuleLine_));
  const std::string chunk = FindCssChunk(edits_.defaultStyles, selector);
  PutRuleLines(lines, currentRuleLine_, CssRuleSelector(chunk), CssRuleBody(chunk));
  if (chunk.empty()) lines[currentRuleLine_].clear();
  syn_css->SetCodeLines(lines);
  edits_.cssChanged = true;
  LoadRule(currentRuleLine_, chunk);
}

void Tfrm_templateEditor::RestoreAllStyles() {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  // The default sheet is followed by the project's own styles. The line break between them keeps
  // the last rule of one and the first of the other off the same line.
  syn_css->SetCode(edits_.defaultStyles + "\r\n" + LoadProjectStyles(settings->ProjectFolder()));
  edits_.cssChanged = true;
  LoadRule(currentRuleLine_, CssRuleFromLine(syn_css->CodeLines(), currentRuleLine_));
}

// Changes the editor's text alone; the file follows when the changes are saved at closing.
void Tfrm_templateEditor::RestoreTemplateHtml() { syn_html->SetCode(LoadTextFile(templateFolder_ + "noframes.def")); }

// Works on the project's user template folder at once. It is not part of edits_, so declining to
// save at closing does not bring those pages' HTML back.
void Tfrm_templateEditor::ResetPageLevelHtml() {
  const TWebIni* settings = WebIni();
  if (!settings || !AskYesNo("This will reset page level html for all pages in project! Continue?", kIconQuestion))
    return;
  CleanFolder(settings->userTemplateFolder, "noframes*.html");
}

// Ends the session and returns whether the window may close. The panels are committed before the
// texts are taken, so that a value typed last counts as a pending change. When a file cannot be
// written it returns false early, with edits_, the work files and open_ still in place for another
// try.
bool Tfrm_templateEditor::FormClose() {
  TWebIni* settings = WebIni();
  if (!settings || !open_) return true;
  settings->footerRuleCache.clear();
  CommitPendingEdit();
  edits_.css = syn_css->Code();
  edits_.html = syn_html->Code();
  const bool pending = TemplateEditsPending(edits_);
  const bool keep = pending && AskYesNo("Save Changes?", kIconQuestion);
  if (keep) {
    ProgramTemplateEditorServices services;
    const TemplateSaveResult result = SaveTemplateChanges(*settings, edits_, services);
    if (!result.saved) {
      ShowMessage("Cannot save, file (" + result.failedFile + ") is locked!", kIconError);
      return false;
    }
  }
  // The flag is false in just one case: there were changes and the user declined to save them.
  // Saved changes, or none at all, give true.
  SettleEditedMenuImages(*settings, edits_, keep || !pending);
  RemoveTemplateEditorWorkFiles(*settings, edits_);
  // A presets window made before shows the template as it was; the next
  // Manage Table Blocks makes it anew.
  FreeTableBlockPresets();
  StoreFormPlacement(this, isMaximized() ? "max" : "");
  // From here on a second close and the destructor find no session and do nothing.
  open_ = false;
  return true;
}

void Tfrm_templateEditor::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// Uses the existing window again if there is one, even a hidden one, and Open then starts a new
// session in it. Without project settings nothing happens.
void OpenTemplateEditor(QWidget* mainWindow, int tab, int element, int variant) {
  if (!WebIni()) return;
  QPointer<Tfrm_templateEditor>& instance = EditorInstance();
  if (!instance) instance = new Tfrm_templateEditor(mainWindow);
  instance->Open(tab, element, variant);
}

void CloseTemplateEditor() {
  QPointer<Tfrm_templateEditor>& instance = EditorInstance();
  if (!instance) return;
  // close() returns false when closeEvent ignored the event, and the window must then live on with
  // its unsaved changes. A hidden window has no session to ask about and is freed directly.
  if (instance->isVisible() && !instance->close()) return;  // kept open: a file could not be saved
  delete instance.data();
  instance = nullptr;
}

// Also returns a window that was closed but not yet freed, so a non-null result does not mean that
// it is visible.
Tfrm_templateEditor* TemplateEditorWindow() { return EditorInstance().data(); }

}  // namespace vlm
