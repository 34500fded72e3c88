/*
 * A small editor with its own editing core, view, toolbar and context menu, made to be shown
 * inside other windows. The constructor wires them in a fixed order: core, view, toolbar, menu,
 * then the event handlers that use them. View and tools start disabled, and most tool buttons do
 * nothing until a host enables the view. Commands work on this editor's core, mostly through the
 * page editor's shared command port, and then call CaretMoved on the view. Properties, the link
 * button and double clicks all meet in EditCurrentObject.
 */
#include "commands/gui/mini_editor/mini_editor.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/core/framed_boxes/framed_block_insert.h"
#include "commands/core/tables/table_inserts.h"
#include "commands/gui/blocks/block_place.h"
#include "commands/gui/images/images_ribbon.h"
#include "commands/gui/mini_editor/mini_editor_menu.h"
#include "commands/gui/tables/grid_picker.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/key_state.h"
#include "shell/core/page_editor/caret_subject.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/link_reading.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/core/page_editor/template_look.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/page_editor/widgets_bar.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

// Without a style sheet the core gets a new one of its own. active_ refers to the object owned by
// editor_, so editor_ has to be initialised first.
Tfrm_minieditor::Tfrm_minieditor(richdoc::SharedStyleSheet styles)
    : editor_(std::make_unique<editor::EditorCore>(styles ? styles : std::make_shared<richdoc::StyleSheet>())),
      active_(*editor_) {
  setObjectName("Tfrm_minieditor");
  panel_minieditor = new QWidget(this);
  panel_minieditor->setObjectName("panel_minieditor");
  auto* column = new QVBoxLayout(panel_minieditor);
  column->setContentsMargins(0, 0, 0, 0);
  panel_tools = new QWidget(panel_minieditor);
  panel_tools->setObjectName("panel_tools");
  panel_tools->setToolTip("Tools");
  // The tools wake up with the first mouse press in the view, connected further down.
  panel_tools->setEnabled(false);
  auto* splitter = new QSplitter(Qt::Vertical, panel_minieditor);
  mini_richview = new editor::PageEditorView(*editor_, splitter);
  mini_richview->setObjectName("mini_richview");
  // The view's enabled state is the switch for the whole editor: the toolbar, the object commands
  // and most buttons ask for it before they act.
  mini_richview->setEnabled(false);
  column->addWidget(panel_tools);
  column->addWidget(splitter, 1);
  editor_->SetView(mini_richview);
  // The view can be destroyed before this object, for instance together with a panel placed
  // elsewhere. The core must then drop its pointer to it.
  connect(mini_richview, &QObject::destroyed, this, [this] { editor_->SetView(nullptr); });

  // The page editor's answers for text buttons and QR pictures serve here:
  // the mini editor edits content of the same page.
  FormattingToolbar::Host host{
      .editing = [this] { return mini_richview->isEnabled(); },
      .pageWebFolder = [] { return MainPageEditor() ? MainPageEditor()->PageWebFolder() : std::string(); },
      .imagesFolder = [] { return Project() ? Project()->settings->ProjectFolder() + "images/" : std::string(); },
      .buttonPlace = [] { return MainPageEditor() ? MainPageEditor()->ButtonPlace() : editor::ButtonPlace(); }};
  // The toolbar has to exist before the menu, which borrows its bullets menu and calls it for
  // buttons and QR pictures.
  toolbar_ = new FormattingToolbar(*editor_, std::move(host), panel_tools, FormattingToolbar::Flavour::kMiniEditor);
  BuildToolPanel();

  editor::PageEditorView& view = *mini_richview;
  // The menu knows this editor only through these four callbacks. In textTo, true asks for a QR
  // picture and false for a button.
  menu_ = new MiniEditorMenu(*editor_, view.actions(),
                             {.properties = [this] { EditCurrentObject(false); },
                              .textTo = [this](bool qr) { qr ? toolbar_->TextToQr() : toolbar_->TextToButton(false); },
                              .pasteCharset = [this] { return PasteCharset(); },
                              .changed = [this] { mini_richview->CaretMoved(); }},
                             mini_richview);
  menu_->SetBulletsMenu(toolbar_->BulletsMenu());
  // Needs both the view and the toolbar, as each of them gets the bullet pictures.
  LoadBullets();

  editor_->events().onChange = [this] { mini_richview->actions().Update(); };
  // The toolbar sees key presses through this hook, and its answer goes back to the view.
  view.SetKeyDownHook([this](QKeyEvent& event) { return toolbar_->KeyDown(event); });
  connect(&view, &editor::PageEditorView::mousePressed, this, [this] { panel_tools->setEnabled(true); });
  // The menu is brought up to date at each mouse release, not only when it opens, because
  // EditCurrentObject decides by the text of one of its entries.
  connect(&view, &editor::PageEditorView::mouseReleased, this, &Tfrm_minieditor::UpdateContextMenu);
  connect(&view, &editor::PageEditorView::contextMenuRequested, this, &Tfrm_minieditor::PopupContextMenu);
  connect(&view, &editor::PageEditorView::doubleClicked, this, &Tfrm_minieditor::OnDoubleClick);
  connect(&view, &editor::PageEditorView::paletteDropped, this, [this] {
    Dataset& pages = dm().tabWeb;
    // The insert needs the type of the current page, so a drop without a page record does nothing.
    if (pages.Active() && !pages.IsEmpty())
      editorCommandPort().InsertPaletteField(*editor_, pages.FieldByName("W_PAGETYPE").AsInteger());
  });
  view.actions().clipboard().pasteRequested = [this] {
    return editorCommandPort().PasteFromClipboard(*editor_, false, PasteCharset());
  };
  // Links that arrive are worked out by ReadArrivingLink; action targets are passed on to the
  // command port with this editor as the place to act.
  editor_->events().onReadHyperlink = [this](editor::LinkReading& link) {
    ReadArrivingLink(link,
                     [this](const std::string& target) { editorCommandPort().HandleActionLink(*editor_, target); });
  };
}

// The order matters. The handlers go first, since they use the view and the toolbar, then the core
// lets go of the view, and only then is the panel deleted while the core is still alive.
Tfrm_minieditor::~Tfrm_minieditor() {
  // The host may still hold the panel; the view refers to the editing core.
  editor_->events() = {};
  editor_->SetView(nullptr);
  // The panel may be gone already; the pointer is then null and deleting it does nothing.
  delete panel_minieditor.data();
}

// Only makes the button. Its place in the grid and its action are given by the caller.
QToolButton* Tfrm_minieditor::ToolButton(const char* name, const QString& text, const QString& tip) {
  auto* button = new QToolButton(panel_tools);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

void Tfrm_minieditor::BuildToolPanel() {
  auto* row = new QVBoxLayout(panel_tools);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(toolbar_);
  AddToolButtons();
}

// Adds this editor's own buttons behind those the toolbar already has. Three local helpers do the
// repeated work: place puts a button into the grid, run connects an action that is done at once,
// and blockPicker connects one that first asks for a number of columns.
void Tfrm_minieditor::AddToolButtons() {
  QGridLayout& grid = *toolbar_->Grid();
  int column = grid.columnCount();
  int row = 0;
  const auto place = [&](QToolButton* button) {
    grid.addWidget(button, row, column);
    // Fills two rows, column by column. If the grid had 10 columns, the first button goes to row 0
    // of column 10, the second to row 1 of column 10 and the third to row 0 of column 11.
    if (++row == 2) row = 0, ++column;
    return button;
  };
  // Wraps an action so that it is skipped while the view is disabled and the view is told about
  // the caret afterwards.
  const auto run = [this](QToolButton* button, std::function<void()> work) {
    connect(button, &QToolButton::clicked, this, [this, work = std::move(work)] {
      if (!mini_richview->isEnabled()) return;
      work();
      mini_richview->CaretMoved();
    });
  };
  run(place(ToolButton("tb_bullet", "•", "Bullets")), [this] { editor_->ApplyList(0, 0); });
  // The toolbar's own link button is used again instead of adding a second one. It is made a plain
  // push button that opens the properties of the object at the caret.
  QToolButton* link = toolbar_->LinkButton();
  link->setEnabled(true);
  link->setCheckable(false);
  run(link, [this] { EditCurrentObject(false); });
  QToolButton* table = place(ToolButton("tb_table", "Table", "Table"));
  // Not connected through run, because the table is inserted later, when the picker reports a
  // size. CaretMoved therefore belongs in the picker's callback.
  connect(table, &QToolButton::clicked, this, [this, table] {
    if (!mini_richview->isEnabled()) return;
    auto* picker = new GridPicker(table, GridPicker::Shape::Grid, [this](int cols, int rows, bool shift) {
      InsertPickedTable(*editor_, cols, rows, shift);
      mini_richview->CaretMoved();
    });
    picker->Open();
  });
  run(place(ToolButton("tb_tableblock", "Table Block", "Table Block")), [this] {
    // The properties open only if the block really went in.
    if (InsertFramedBlock(*editor_, 0, "Type I")) editorCommandPort().EditTableProperties(*editor_);
  });
  // Div blocks and slide bars as in the page editor: their column count
  // dragged out in a one-row picker.
  const auto blockPicker = [this](QToolButton* opener, BlockKind kind) {
    // The picker offers a single row, so its row count is ignored and only the columns and the
    // Shift state are passed on.
    connect(opener, &QToolButton::clicked, this, [this, opener, kind] {
      if (!mini_richview->isEnabled()) return;
      auto* picker = new GridPicker(opener, GridPicker::Shape::Columns, [this, kind](int cols, int, bool shift) {
        InsertBlockAtCaret(*editor_, *mini_richview, kind, cols, shift);
        mini_richview->CaretMoved();
      });
      picker->Open();
    });
  };
  blockPicker(place(ToolButton("tb_divblock", "Div Block", "Div Block")), BlockKind::Div);
  // Pictures and slideshows through the page editor's preset menus, into
  // this editor; Shift on Picture inserts picture files at once.
  const auto target = [this]() -> editor::IEditor* { return mini_richview->isEnabled() ? editor_.get() : nullptr; };
  // The preset menus insert by themselves, so they are given this to call when they are done.
  const auto after = [this] { mini_richview->CaretMoved(); };
  QToolButton* picture = place(ToolButton("tb_picture", "Picture", "Picture"));
  // The second argument chooses the kind of presets: false for pictures here, true for slideshows
  // below.
  QMenu* pictures = ImagesPresetMenuFor(picture, false, target, after);
  pictures->setObjectName("pop_minipicture");
  // The menu is opened by hand and not set on the button, because the click must first be tested
  // for Shift.
  connect(picture, &QToolButton::clicked, this, [this, picture, pictures] {
    if (!mini_richview->isEnabled()) return;
    if (IsKeyDown(VK_SHIFT)) {
      editorCommandPort().InsertImages(*editor_);
      mini_richview->CaretMoved();
    } else {
      pictures->popup(picture->mapToGlobal(QPoint(0, picture->height())));
    }
  });
  QToolButton* slideshow = place(ToolButton("tb_slideshow", "Slideshow", "Slideshow"));
  QMenu* slideshows = ImagesPresetMenuFor(slideshow, true, target, after);
  slideshows->setObjectName("pop_minislideshow");
  slideshow->setMenu(slideshows);
  // There is no Shift case for slideshows, so the button can open its menu directly.
  slideshow->setPopupMode(QToolButton::InstantPopup);
  blockPicker(place(ToolButton("tb_slidebar", "Slide Bar", "Slide Bar")), BlockKind::Scroller);

  // MobileHost is read at the click, so a value the host sets after construction still counts.
  run(place(ToolButton("tb_bookmark", "Bookmark", "Bookmark")),
      [this] { editorCommandPort().EditBookmark(*editor_, 0, MobileHost); });
  QToolButton* button = place(ToolButton("tb_button", "Button", "Text To Button"));
  auto* buttonMenu = new QMenu(button);
  // The two entries differ only in the flag: false makes a text button, true an HTML button.
  connect(buttonMenu->addAction("Text To Button"), &QAction::triggered, this,
          [this] { toolbar_->TextToButton(false); });
  connect(buttonMenu->addAction("Text to Html Button"), &QAction::triggered, this,
          [this] { toolbar_->TextToButton(true); });
  button->setMenu(buttonMenu);
  button->setPopupMode(QToolButton::InstantPopup);

  QToolButton* widgets = place(ToolButton("tb_widgets", "Widgets", "Widgets"));
  // The actions are made once but ask for the editor each time they need it, and they get null
  // while the view is disabled.
  const std::vector<QAction*> widgetActions = MakeWidgetActions(
      *this, [this]() -> editor::IEditor* { return mini_richview->isEnabled() ? editor_.get() : nullptr; });
  connect(widgets, &QToolButton::clicked, this, [this, widgets, widgetActions] {
    // The two host flags are read when the bar opens, not when the button is made.
    ShowWidgetsBar(*widgets, widgetActions, EditableAreaHost || LayerContentHost);
  });
  run(place(ToolButton("tb_htmlcode", "HTML", "HTML Code")), [this] { InsertPlugin(*editor_, "htmlcode"); });
  QToolButton* macros = ToolButton("tb_macros", "Macros", "Macros");
  macros->hide();  // the fields palette is opened by its hosts
}

// The paste charset is the main page editor's; -1 is the answer when there is none.
int Tfrm_minieditor::PasteCharset() const {
  if (PageEditorHost* main = MainPageEditor()) return main->PasteCharset();
  return -1;
}

void Tfrm_minieditor::LoadBullets() {
  const TProject* project = Project();
  // Without an open project there is no template folder to read, so the bullets stay as they are.
  if (!project) return;
  const std::string& templateFolder = project->settings->projectTemplateFolder;
  const std::vector<QImage> bullets = TemplateBulletList(templateFolder, ProgramFolder());
  // View and toolbar get the same pictures in the same order, so a bullet chosen in one means the
  // same in the other.
  mini_richview->SetBulletList(bullets);
  // The list is built from the template's and the program's folders, while the count is asked for
  // the template alone.
  toolbar_->SetBulletPictures(bullets, TemplateBulletCount(templateFolder));
}

void Tfrm_minieditor::UpdateContextMenu() {
  EditorMenuSubject subject = DescribeCaret(*editor_);
  // Filled in here because the caret's description is made from the core alone, and the clipboard
  // belongs to the view's actions.
  subject.canPaste = mini_richview->actions().clipboard().CanPaste();
  menu_->Apply(ComputeMiniMenuState(subject));
}

void Tfrm_minieditor::PopupContextMenu(QPoint at) {
  // Worked out again right before showing, so that the entries fit the caret as it is now.
  UpdateContextMenu();
  // The position is relative to the view's viewport, while a popup menu needs screen coordinates.
  menu_->popup(mini_richview->viewport()->mapToGlobal(at));
}

// Tries the special cases first: a table by its properties, then a plugin by its own editor, and
// everything else through the shared command.
void Tfrm_minieditor::EditCurrentObject(bool fromDoubleClick) {
  if (!mini_richview->isEnabled()) return;
  // Depends on UpdateContextMenu having run for the present caret, and on this exact caption.
  // Renaming the menu entry would send tables down the wrong path.
  if (menu_->properties->text() == "Table Properties") {
    editorCommandPort().EditTableProperties(*editor_);
    return;
  }
  if (CaretHoldsPlugin(*editor_)) {
    EditPluginAtCaret(*editor_);
    return;
  }
  // The toolbar's present style, bold and italic go along, so that the command knows the look of
  // the text at the caret.
  const editor::ToolbarState& state = toolbar_->binding().state();
  editorCommandPort().EditCurrentObject(
      *editor_,
      {.fromDoubleClick = fromDoubleClick, .styleGroup = state.styleIndex, .bold = state.bold, .italic = state.italic});
}

void Tfrm_minieditor::OnDoubleClick(int itemCode) {
  // Plain link text, a picture or a line; a link is edited whole.
  const bool linkText = itemCode == 4 || (itemCode >= 9 && itemCode % 8 == 4);
  // Codes 4, 12, 20 and so on count as link text, as 12 % 8 is 4; 5 and 13 do not. A double click
  // on other text ends here.
  if (!linkText && itemCode != editor::kCodePicture && itemCode != editor::kCodeBreak) return;
  // The code is used as a style number here, so negative codes are kept out of the lookup.
  if (itemCode >= 0 && toolbar_->binding().IsHyperlinkStyle(itemCode)) editor_->SelectItem();
  // Has to come after the selection and before the edit, which reads the menu entry's text.
  UpdateContextMenu();
  EditCurrentObject(true);
  mini_richview->CaretMoved();
}

}  // namespace vlm
