// The control sweep's run over the main window: each control pressed in
// its context (the ribbon and keys, the page tree's pop-up, the page
// editor's context menu) on a copy of the sample, with a row per press
// saying what was seen to happen. The control sweep judges the rows; the
// screen-fit test uses the same run to open every dialog and window.
#pragma once
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include "program/tests/sweep/control_sweep.h"
#include "commands/core/pagefiles/page_backups.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "foundation/testing/name_prompts.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/dialogs/new_page_model.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_item_model.h"
#include "site/gui/page_tree_view.h"
#include "program/tests/support/staged_program.h"

namespace vlm::testing {

namespace fs = std::filesystem;

inline constexpr int kSweepHomePage = 24;     // text, links and a picture
inline constexpr int kSweepSubPage = 26;      // a page of the second menu level
inline constexpr int kSweepObjectsPage = 28;  // gets the objects and tables of sweep_objects.vdoc

// What a control whose part is to come says ("… is not in this version yet.",
// "… cannot be edited in this version yet.").
inline const QString kSweepNotYet = "in this version yet";

// name (or "name [context]") -> issue, from the list beside this test.
inline std::map<QString, QString> NotBuiltYet() {
  std::map<QString, QString> listed;
  std::ifstream in(std::string(VLM_FIXTURES_DIR) + "../sweep/controls_not_built_yet.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    listed[QString::fromStdString(line.substr(0, tab))] =
        tab == std::string::npos ? QString() : QString::fromStdString(line.substr(tab + 1));
  }
  return listed;
}

// Where the caret stands while a group of controls is pressed.
struct SweepContext {
  QString name;
  int page = kSweepHomePage;
  std::function<void(editor::IEditor&)> place;
  bool noProject = false;  // pressed with the project closed
  bool noPage = false;     // pressed with no page selected in the tree
};

struct Pressed {
  QString name, text, path, context, result;
  bool ok = true;
};

class ControlSweep {
 public:
  ControlSweep(MainWindow& window, StagedProgram& program, SweepWitnesses witnesses)
      : window_(window), program_(program), witnesses_(witnesses), watch_(witnesses), notBuilt_(NotBuiltYet()) {}

  // The sample gets the objects no sample page has; the project as closed
  // then is what every reload starts from.
  void Prepare() {
    SelectPage(kSweepObjectsPage);
    editor::EditorCore& core = Editor();
    richdoc::Document objects(core.document().styles());
    std::ifstream in(std::string(VLM_FIXTURES_DIR) + "sweep_objects.vdoc");
    std::stringstream bytes;
    bytes << in.rdbuf();
    ASSERT_TRUE(richdoc::LoadVdoc(bytes.str(), objects, "sweep_objects.vdoc").ok);
    core.SetCaret({{}, 0, 0});
    ASSERT_TRUE(core.InsertFragment(objects, editor::LinkOrigin::Command));
    CloseProject();
    fs::copy(ProjectFolder(), Pristine(), fs::copy_options::recursive);
    Open();
    QGuiApplication::clipboard()->setText("swept text");  // so the pastes have something to paste
  }

  // Special pages of the given kinds, added under the home page as New Page
  // adds them (on a database site, which offers them all); called before
  // Prepare, so every reload brings them back.
  void AddSpecialPages(const std::vector<int>& pageTypes) {
    WebIni()->MYSQL_ENABLED = true;
    WebIni()->MYSQLHOST = "127.0.0.1";
    for (const int type : pageTypes) {
      SelectPage(kSweepHomePage);
      NewPageServices services;
      std::vector<std::string> folders = SplitTextLines(Project()->webModule->FillFolderList());
      std::erase(folders, std::string());
      NewPageModel newPage(*WebIni(), folders, MainWebTree()->View(), services);
      newPage.Show(type);
      ASSERT_EQ(newPage.KindCode(), type) << "New Page offers no page of kind " << type;
      newPage.TypePageName("Swept page " + std::to_string(type));
      const int id = newPage.AddPage(true);
      ASSERT_GT(id, 0) << "New Page added no page of kind " << type;
      specialPages_.push_back(id);
    }
    WebIni()->MYSQL_ENABLED = false;
    WebIni()->MYSQLHOST.clear();
  }

  // The buttons of the settings tab each special page lends the ribbon,
  // also those a folded tool bar of it drops down.
  void SweepSpecialSettings() {
    for (const int id : specialPages_) {
      const SweepContext context{QString("special page %1").arg(id), id, nullptr};
      Enter(context);
      QWidget* tab = SettingsTab();
      std::vector<std::pair<QString, QString>> buttons;  // name, caption
      for (QAbstractButton* button : tab->findChildren<QAbstractButton*>())
        if (!button->objectName().isEmpty() && !button->objectName().startsWith("unfold_") && ShownInTab(*button, *tab))
          buttons.emplace_back(button->objectName(), button->text().remove('&'));
      if (buttons.empty()) ADD_FAILURE() << "special page " << id << " shows no settings tab";
      for (const auto& [name, caption] : buttons) {
        SweptControl control;
        control.name = name;
        control.text = caption;
        control.path = window_.Ribbon().PageCaption(kSettingsTab);
        PressIn(context, control, [this, &control, name] { control.button = SettingsTabButton(name); });
        if (QWidget* left = QApplication::activePopupWidget()) left->close();
      }
    }
  }

  void SweepRibbonAndKeys() {
    const SweepContext ribbon{"ribbon", kSweepHomePage, [](editor::IEditor& e) {
                                e.SetCaret({{}, 1, 4});
                                e.SelectWord();
                              }};
    std::vector<SweptControl> controls = RibbonControls(window_.Ribbon());
    for (SweptControl& c : ToolBarControls(*window_.findChild<QToolBar*>("CommandBar"))) controls.push_back(c);
    for (const SweptControl& control : controls) PressIn(ribbon, control, [] {});
    const std::vector<SweptControl> keys = KeyControls(window_);
    for (const SweptControl& control : keys) PressKey(ribbon, control);
    // Without a project, or with no page selected, a control is disabled, or
    // does its work, or says why not.
    const SweepContext unusual[] = {{"no project", 0, nullptr, true},
                                    {"no page", ribbon.page, ribbon.place, false, true}};
    for (const SweepContext& context : unusual) {
      for (const SweptControl& control : controls) PressIn(context, control, [] {});
      for (const SweptControl& control : keys) PressKey(context, control);
    }
  }

  void SweepPageTree() {
    const struct {
      const char* name;
      std::function<bool(const PageTreeNode&)> is;
    } kinds[] = {{"language", [](const PageTreeNode& n) { return n.Level() == 0; }},
                 {"menu", [](const PageTreeNode& n) { return n.image == 6; }},
                 {"page", [](const PageTreeNode& n) { return n.Level() > 0 && n.image != 5 && n.image != 6; }}};
    for (const auto& kind : kinds) {
      const SweepContext context{QString("tree ") + kind.name, kSweepHomePage, nullptr};
      const auto open = [this, &kind] { OpenTreePopup(kind.is); };
      Enter(context);
      open();
      QMenu* menu = window_.findChild<QMenu*>("pop_pagetree");
      ASSERT_NE(menu, nullptr);
      const std::vector<SweptControl> controls = MenuControls(*menu, "Page tree/" + context.name);
      menu->hide();
      for (const SweptControl& control : controls) PressIn(context, control, open);
    }
  }

  // The page editor's objects and places, each with the caret on it.
  static std::vector<SweepContext> EditorContexts() {
    const auto item = [](std::function<bool(const richdoc::Item&)> is, bool select) {
      return [is, select](editor::IEditor& e) {
        const richdoc::Document& doc = e.document();
        for (int i = 0; i < doc.count(); ++i)
          if (is(doc.item(i))) {
            e.SetCaret({{}, i, 0});
            if (select) e.SelectItem();
            return;
          }
        ADD_FAILURE() << "no such object on the page";
      };
    };
    const auto cell = [](const char* tagPart) {
      return [tagPart](editor::IEditor& e) {
        const richdoc::Document& doc = e.document();
        for (int i = 0; i < doc.count(); ++i)
          if (doc.item(i).table && doc.item(i).tag.find(tagPart) != std::string::npos) {
            e.SetCaret({{{i, 0, 0}}, 0, 0});
            return;
          }
        ADD_FAILURE() << "no block " << tagPart;
      };
    };
    const auto isPicture = [](const char* namePart, const char* tagPart) {
      return [=](const richdoc::Item& i) {
        return i.kind == richdoc::ItemKind::Picture && i.text.find(namePart) != std::string::npos &&
               i.tag.find(tagPart) != std::string::npos;
      };
    };
    const auto isLinkOpening = [](const char* target) {
      return [=](const richdoc::Item& i) { return i.tag.find(std::string("&target=") + target) != std::string::npos; };
    };
    // The test's own table: its cells have sizes to clear and it is narrower than the page.
    const auto isPlainTable = [](const richdoc::Item& i) { return i.table && i.tag.empty(); };
    return {
        {"text", kSweepHomePage,
         [](editor::IEditor& e) {
           e.SetCaret({{}, 1, 4});
           e.SelectWord();
         }},
        {"link", kSweepHomePage, item([](const richdoc::Item& i) { return !i.tag.empty() && i.textStyle == 4; }, true)},
        // Their window's options are a button of the link's dialog.
        {"pop-up link", kSweepObjectsPage, item(isLinkOpening("\"_pop\""), true)},
        {"multibox link", kSweepObjectsPage, item(isLinkOpening("\"Multibox\""), true)},
        {"picture", kSweepHomePage, item(isPicture("bicycle", "alt="), true)},
        {"button picture", kSweepObjectsPage, item(isPicture("BUTTONIMAGE", ""), true)},
        {"widget", kSweepObjectsPage, item(isPicture("", "type=PLUGIN"), true)},
        {"roll-over picture", kSweepObjectsPage, item(isPicture("", "HTML="), true)},
        {"font image", kSweepObjectsPage, item(isPicture("xfi_", ""), true)},
        {"flash", kSweepObjectsPage, item(isPicture("", ".swf"), true)},
        {"line", kSweepObjectsPage,
         item([](const richdoc::Item& i) { return i.kind == richdoc::ItemKind::Break; }, true)},
        {"table", kSweepObjectsPage, item(isPlainTable, false)},
        {"cell", kSweepObjectsPage,
         [isPlainTable](editor::IEditor& e) {
           for (int i = 0; i < e.document().count(); ++i)
             if (isPlainTable(e.document().item(i))) e.SetCaret({{{i, 1, 0}}, 0, 0});
         }},
        {"div", kSweepObjectsPage, cell("type=div")},
        {"nested cell", kSweepObjectsPage,
         [](editor::IEditor& e) {
           for (int i = 0; i < e.document().count(); ++i)
             if (e.document().item(i).tag.find("type=div") != std::string::npos)
               e.SetCaret({{{i, 0, 0}, {1, 0, 1}}, 0, 0});
         }},
        {"vertical list", kSweepObjectsPage, cell("type=ul")},
        {"accordion", kSweepObjectsPage, cell("type=hul")},
        {"slide bar", kSweepObjectsPage, cell("type=scr")},
        {"tabs", kSweepObjectsPage, cell("type=tab&")},
        {"vertical tabs", kSweepObjectsPage, cell("type=vtab")},
        {"empty page", kSweepObjectsPage,
         [](editor::IEditor& e) {
           e.SelectAll();
           e.DeleteSelection();
         }},
        // Last, as the setting stays until the project is reloaded.
        {"template without frame", kSweepSubPage,
         [](editor::IEditor& e) {
           WebIni()->TEMPLATEZERO = true;
           WebIni()->WEBDEFTEMPLATE_TYPE = 1;
           e.SetCaret({{}, 0, 0});
         }},
    };
  }

  // Objects whose own dialog a double click opens, with no context menu of
  // their own to sweep: the caret on each.
  static std::vector<SweepContext> ObjectsForDoubleClicks() {
    const auto on = [](const char* tagPart) {
      return [tagPart](editor::IEditor& e) {
        for (int i = 0; i < e.document().count(); ++i)
          if (e.document().item(i).tag.find(tagPart) != std::string::npos) {
            e.SetCaret({{}, i, 0});
            e.SelectItem();
            return;
          }
        ADD_FAILURE() << "no object " << tagPart;
      };
    };
    return {{"audio list", kSweepObjectsPage, on("src=auda.swf")},
            {"slide show", kSweepObjectsPage, on("SLIDEIMAGES=")}};
  }

  void SweepEditorMenu() {
    const std::vector<SweepContext> contexts = EditorContexts();
    QMenu* menu = window_.findChild<QMenu*>("pop_editor");
    ASSERT_NE(menu, nullptr);
    const auto open = [this, menu] {
      emit PageEditor().View().contextMenuRequested(QPoint(10, 10));
      menu->hide();
    };
    for (const SweepContext& context : contexts) {
      Enter(context);
      emit PageEditor().View().contextMenuRequested(QPoint(10, 10));
      const std::vector<SweptControl> controls = MenuControls(*menu, "Page editor/" + context.name);
      menu->hide();
      for (const SweptControl& control : controls) PressIn(context, control, open);
    }
  }

  // The Widgets bar drops its buttons down from the ribbon: each is pressed
  // on a bar opened anew, as a user opens it, and Forms once more with Shift
  // held (the form widget's own dialog instead of the form builder).
  void SweepWidgetsBar() {
    const SweepContext context{"widgets bar", kSweepHomePage, [](editor::IEditor& e) { e.SetCaret({{}, 1, 0}); }};
    Enter(context);
    window_.Ribbon().ShowPage("Editing Tools");
    std::vector<std::pair<QString, QString>> buttons;  // name, caption
    if (QWidget* bar = OpenWidgetsBar()) {
      for (auto* button : bar->findChildren<QToolButton*>(QRegularExpression("^btn_")))
        if (button->objectName() != "btn_close") buttons.emplace_back(button->objectName(), button->text());
      bar->close();
    }
    if (buttons.empty()) ADD_FAILURE() << "the Widgets button drops no bar down";
    // Action: the command the press reaches.
    const auto press = [&](const QString& name, const QString& caption, const QString& asName, const QString& action) {
      SweptControl control;
      control.name = asName;
      control.text = caption;
      control.path = "Editing Tools/Page content/Widgets";
      control.action = window_.findChild<QAction*>(action);
      // Each opening makes a new bar: the control takes the button of the bar just opened.
      PressIn(context, control, [this, &control, name] {
        QWidget* bar = OpenWidgetsBar();
        control.button = bar ? bar->findChild<QToolButton*>(name) : nullptr;
      });
      if (QWidget* bar = QApplication::activePopupWidget()) bar->close();
    };
    for (const auto& [name, caption] : buttons) press(name, caption, name, QString(name).replace("btn_", "actWidget_"));
    testing::FakeKeys keys;
    keys.Hold(VK_SHIFT);
    press("btn_visualforms", "Forms", "btn_visualforms with Shift", "actWidget_forms");
  }

  // Commands that open another dialog with Shift held (New Project its quick
  // dialog instead of the wizard), pressed so.
  void SweepWithShift(const std::vector<QString>& actions) {
    const SweepContext context{"with Shift", kSweepHomePage, nullptr};
    testing::FakeKeys keys;
    keys.Hold(VK_SHIFT);
    for (const QString& name : actions) PressIn(context, Command(name, "with Shift"), [] {});
  }

  // Commands that open another dialog under another setting of the project
  // or with a name given where the sweep refuses names, each pressed so; the
  // project is reloaded afterwards.
  void SweepVariants() {
    const struct {
      const char* name;
      std::function<void()> prepare;
      const char* action;
    } variants[] = {
        {"mobile pages of the first kind", [] { WebIni()->MOBILE_V20 = false; }, "actMobilePages"},
        // A poll is kept in the site's database where it has one.
        {"database site",
         [] {
           WebIni()->MYSQL_ENABLED = true;
           WebIni()->MYSQLHOST = "127.0.0.1";
         },
         "actWidget_poll"},
        // A randomizer opens on its first entry, named as it is made.
        {"first entry named", [this] { witnesses_.names->answers = {NameAnswer("first")}; }, "actWidget_randomizer"},
        // With two back-ups of the page the user picks one.
        {"two back-ups of the page",
         [] {
           const std::string backups = OpenProjectBackupFolder() + std::to_string(kSweepHomePage) + ".rvf";
           fs::create_directories(fs::path(backups).parent_path());
           for (const std::string& file : {backups, backups + "1"}) std::ofstream(file) << "backed up";
         },
         "mirRestore"},
        // The project asks to see what the optimisation would delete: a picture no page uses.
        {"optimisation shown first",
         [this] {
           WebIni()->OPTIMIZATION_DIALOG = true;
           const std::string unused = ProjectFolder() + "web/extimages/";
           fs::create_directories(unused);
           QImage picture(40, 30, QImage::Format_RGB32);
           picture.fill(Qt::darkCyan);
           picture.save(QString::fromStdString(unused + "unused_photo.jpg"));
         },
         "actPublish"},
    };
    for (const auto& variant : variants) {
      const SweepContext context{variant.name, kSweepHomePage, [&variant](editor::IEditor& e) {
                                   e.SetCaret({{}, 1, 0});
                                   variant.prepare();
                                 }};
      PressIn(context, Command(variant.action, variant.name), [] {});
      witnesses_.names->answers.clear();
      dirty_ = true;
    }
  }

  // A double click on each object of the page editor, where the caret stands
  // in its context; what it opens is met by the dialog closer.
  void DoubleClickEachObject() {
    dirty_ = true;  // starts from the prepared project, without a context's settings left over
    std::vector<SweepContext> contexts = EditorContexts();
    for (const SweepContext& more : ObjectsForDoubleClicks()) contexts.push_back(more);
    for (const SweepContext& context : contexts) {
      Enter(context);
      const SweepState before = watch_.Take();
      emit PageEditor().View().doubleClicked(Editor().CurrentItemCode());
      Settle();
      const SweepState after = watch_.Take();
      const bool pressedInWindows = watch_.CloseWindowsSince(before);
      PutBack(before, after);
      dirty_ = dirty_ || pressedInWindows;  // what their buttons changed goes with a reload
    }
  }

  // A line of the list that no press met names a control that is gone or renamed.
  void CheckListIsCurrent() {
    for (const auto& [name, issue] : notBuilt_)
      if (!met_.count(name))
        pressed_.push_back(
            {name, "", "controls_not_built_yet.txt", "", "listed, but no such control was pressed", false});
  }

  // A command of the window (named "act…"; unnamed entries belong to the
  // menu that holds them) with a handler that no control, menu entry or key
  // reaches is one a user cannot give.
  void CheckEveryCommandIsReached() {
    for (QAction* action : window_.findChildren<QAction*>()) {
      if (!action->objectName().startsWith("act") || reached_.count(action) || action->menu() || !HasHandler(*action))
        continue;
      const QString name = action->objectName();
      if (const char* reason = ReachedOnlyElsewhere(*action))
        pressed_.push_back({name, action->text(), "no control", "", QString("on purpose: ") + reason, true});
      else
        pressed_.push_back({name, action->text(), "no control", "", "no control, menu or key reaches it", false});
    }
  }

  const std::vector<Pressed>& Results() const { return pressed_; }
  int PressCount() const { return presses_; }

 private:
  std::string ProjectFolder() const { return program_.App() + "data/demo/"; }
  std::string Pristine() const { return program_.root / "pristine"; }
  PageEditorHost& PageEditor() { return *MainPageEditor(); }
  editor::EditorCore& Editor() { return PageEditor().Editor(); }

  void Open() {
    ASSERT_EQ(OpenProject(program_.App() + "data/", "demo", false, false), kOpenOk);
    Settle();
  }

  void Reload() {
    CloseProject();
    fs::remove_all(ProjectFolder());
    fs::copy(Pristine(), ProjectFolder(), fs::copy_options::recursive);
    Open();
    dirty_ = false;
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  void SelectPage(int pageId) {
    if (TWeb_Tree* tree = MainWebTree()) tree->SelectPageById(pageId);
    Settle();
  }

  // The context's state: the project as prepared (reloaded after a press
  // changed it), edit mode, the page and the caret, the window's layout.
  void Enter(const SweepContext& context) {
    // A label editor Rename left open in the tree goes without renaming.
    if (auto* tree = window_.findChild<PageTreeView*>("PageTreeView"))
      for (QLineEdit* label : tree->findChildren<QLineEdit*>())
        if (label->isVisible()) QTest::keyClick(label, Qt::Key_Escape);
    if (dirty_ || (!Project() && !context.noProject)) Reload();
    if (mainWindowPort().EditingMode() != 0 && Project() && Project()->webModule)
      Project()->webModule->SetViewMode(0, false);
    window_.SetTreeWidth(194);
    if (QAction* minimise = window_.Action("actMinimizeRibbon"); minimise->isChecked()) minimise->trigger();
    auto* editorPanel = window_.findChild<QAction*>("actToggleEditorPanel");
    if (editorPanel && editorPanel->isChecked()) editorPanel->trigger();
    pageViewPort().ShowPageEditor(true);
    PageEditor().View().SetSystemCharacters(false);
    if (context.noProject) {
      if (Project()) CloseProject();
    } else {
      SelectPage(context.page);
      if (context.place) context.place(Editor());
      // The page stays in the editor while the tree loses its selection.
      if (TWeb_Tree* tree = MainWebTree(); tree && context.noPage) tree->View().Select(nullptr);
    }
    Settle();
  }

  // The window's command `name`, named "name [how]" for the way it is pressed.
  SweptControl Command(const QString& name, const QString& how) {
    SweptControl control;
    control.name = name + " [" + how + "]";
    control.path = "Commands";
    control.action = window_.findChild<QAction*>(name);
    if (control.action) control.text = control.action->text();
    return control;
  }

  // The Widgets bar of the ribbon's Widgets button, open.
  QWidget* OpenWidgetsBar() {
    window_.findChild<QAction*>("actInsertWidget")->trigger();
    QWidget* bar = QApplication::activePopupWidget();
    return bar && bar->objectName() == "web_moreplugins_frm" ? bar : nullptr;
  }

  void OpenTreePopup(const std::function<bool(const PageTreeNode&)>& is) {
    auto* view = window_.findChild<PageTreeView*>("PageTreeView");
    ASSERT_NE(view, nullptr);
    view->expandAll();
    const std::function<const PageTreeNode*(const PageTreeNode&)> find =
        [&](const PageTreeNode& node) -> const PageTreeNode* {
      if (is(node)) return &node;
      for (const auto& child : node.children)
        if (const PageTreeNode* found = find(*child)) return found;
      return nullptr;
    };
    const PageTreeNode* node = nullptr;
    for (const auto& root : MainWebTree()->View().Roots())
      if (!node) node = find(*root);
    ASSERT_NE(node, nullptr);
    const QModelIndex index = view->Model().IndexOf(node);
    view->scrollTo(index);
    emit view->customContextMenuRequested(view->visualRect(index).center());
    window_.findChild<QMenu*>("pop_pagetree")->hide();
    Settle();
  }

  // Restores the context, lets `reopen` give the control its state, and
  // presses it when it is there to be pressed.
  void PressIn(const SweepContext& context, const SweptControl& control, const std::function<void()>& reopen) {
    Reached(control);
    Pressed row{control.name, control.text, control.path, context.name, "", true};
    if (const char* left = LeftAloneBySweeps(control)) {
      row.result = QString("left alone: ") + left;
      pressed_.push_back(row);
      return;
    }
    Enter(context);
    const QString ribbonPage = control.path.section('/', 0, 0);
    window_.Ribbon().ShowPage(ribbonPage);
    reopen();
    const SweptControl shown = control.Opened();
    if (!shown.Usable()) return;  // hidden or disabled in this state
    const bool wasChecked = shown.Checked();
    const SweepState before = watch_.Take();
    shown.Press(window_);
    Settle();
    Judge(row, before, wasChecked);
  }

  // A key whose command was pressed already only has to reach it.
  void PressKey(const SweepContext& context, const SweptControl& control) {
    Reached(control);
    if (LeftAloneBySweeps(control)) return;
    Enter(context);
    window_.activateWindow();
    QApplication::setActiveWindow(&window_);
    if (!control.Usable()) return;
    bool pressedBefore = false;
    for (const Pressed& p : pressed_)
      pressedBefore = pressedBefore || (p.name == control.name && p.context == context.name && p.ok);
    if (!pressedBefore) {
      Pressed row{control.name, control.text, control.path, context.name, "", true};
      const SweepState before = watch_.Take();
      control.Press(window_);
      Settle();
      Judge(row, before, false);
      return;
    }
    struct Catcher : QObject {
      bool reached = false;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        reached = true;
        return true;  // the command itself was pressed through its button
      }
    } catcher;
    control.action->installEventFilter(&catcher);
    control.Press(window_);
    control.action->removeEventFilter(&catcher);
    pressed_.push_back({control.name, control.text, control.path, context.name,
                        catcher.reached ? "reaches its command" : "the key reaches nothing", catcher.reached});
  }

  void Judge(Pressed& row, const SweepState& before, bool wasChecked) {
    ++presses_;
    const SweepState after = watch_.Take();
    const QStringList outcomes = watch_.Outcomes(before, after);
    const QStringList said = watch_.QuestionsSince(before);
    const bool pressedInWindows = watch_.CloseWindowsSince(before);
    PutBack(before, after);
    dirty_ = dirty_ || pressedInWindows;  // what their buttons changed goes with a reload
    auto listed = notBuilt_.find(row.name + " [" + row.context + "]");
    if (listed == notBuilt_.end()) listed = notBuilt_.find(row.name);
    if (listed != notBuilt_.end()) {
      met_.insert(listed->first);
      bool told = false;
      for (const QString& text : said) told = told || text.contains(kSweepNotYet);
      row.ok = told;
      row.result =
          told ? "not built yet (#" + listed->second + ")" : "listed as not built, but said: " + said.join(" | ");
    } else {
      // A checked entry that sets what is set already has nothing to do.
      row.ok = !outcomes.isEmpty() || wasChecked;
      row.result = outcomes.isEmpty() ? (wasChecked ? "already so" : "NOTHING HAPPENED") : outcomes.join(", ");
      for (const QString& text : said)
        if (text.contains(kSweepNotYet)) {
          row.ok = false;
          row.result = "says it is not built but is not listed: " + text;
        }
      // Every dialog the sweep meets is answered with Cancel, which must
      // leave the page as it was.
      if (after.dialogs > before.dialogs && after.document != before.document && !watch_.PressesDialogButtons()) {
        row.ok = false;
        row.result = "its dialog was cancelled, yet the page changed: " + outcomes.join(", ");
      }
    }
    pressed_.push_back(row);
  }

  static bool SameProject(const SweepState& a, const SweepState& b) {
    return a.document == b.document && a.table == b.table && a.settings == b.settings && a.sourceFiles == b.sourceFiles;
  }

  // A changed page is undone (and its record's edit cancelled); what that
  // does not put back takes a reload. The generated site may stay.
  void PutBack(const SweepState& before, const SweepState& after) {
    // A control shown or hidden (a pending Apply, a checked box) goes back with the project.
    dirty_ = dirty_ || after.controls != before.controls;
    if (SameProject(before, after)) return;
    editor::EditorCore& core = Editor();
    while (core.CanUndo()) core.Undo();
    if (dm().tabWeb.State() == DatasetState::Edit) dm().tabWeb.Cancel();
    Settle();
    dirty_ = dirty_ || !SameProject(before, watch_.Take());
  }

  // A control reaches its command, and a menu on the way every entry it
  // shows, also one disabled where the sweep stands.
  void Reached(const SweptControl& control) {
    if (control.action) reached_.insert(control.action.data());
    for (const QPointer<QMenu>& menu : control.menus)
      if (menu)
        for (QAction* entry : menu->actions())
          if (entry->isVisible()) reached_.insert(entry);
    if (auto* tool = qobject_cast<QToolButton*>(control.button.data()); tool && tool->defaultAction())
      reached_.insert(tool->defaultAction());
  }

  static constexpr int kSettingsTab = 2;  // the ribbon tab a special page lends its settings

  QWidget* SettingsTab() {
    window_.Ribbon().SetCurrentIndex(kSettingsTab);
    Settle();  // its tool bars fold to its width
    return window_.Ribbon().findChild<QStackedWidget*>("RibbonPages")->widget(kSettingsTab);
  }

  // Shown on the tab or in the drop-down of its folded tool bar.
  static bool ShownInTab(const QWidget& button, const QWidget& tab) {
    for (const QWidget* w = &button; w && w != &tab; w = w->parentWidget())
      if (w->isHidden() && !w->objectName().startsWith("dropdown_")) return false;
    return true;
  }

  // The settings tab's button `name`, its tool bar dropped down where folded.
  QAbstractButton* SettingsTabButton(const QString& name) {
    auto* button = SettingsTab()->findChild<QAbstractButton*>(name);
    if (button == nullptr || button->window() == &window_) return button;
    const QString dropDown = button->window()->objectName();
    if (auto* unfold =
            SettingsTab()->findChild<QAbstractButton*>("unfold_" + dropDown.mid(QString("dropdown_").size())))
      unfold->click();
    Settle();
    return button;
  }
  MainWindow& window_;
  StagedProgram& program_;
  SweepWitnesses witnesses_;
  SweepWatch watch_;
  std::map<QString, QString> notBuilt_;
  std::set<QString> met_;
  std::set<QAction*> reached_;
  std::vector<Pressed> pressed_;
  int presses_ = 0;
  bool dirty_ = false;
  std::vector<int> specialPages_;
};

inline QString SweepTable(const std::vector<Pressed>& rows) {
  QString text;
  for (const Pressed& r : rows)
    text += QString("%1 %2 | %3 | %4 [%5]: %6\n")
                .arg(QString(r.ok ? "  " : "XX"), r.name, r.text, r.path, r.context, r.result);
  return text;
}

}  // namespace vlm::testing
