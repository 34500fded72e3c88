// The page editor host's answers to the view: hints over objects and cells,
// double clicks, the context menu and its commands.
#include <QApplication>
#include <QInputDialog>

#include "editor/core/edit/editor_core.h"
#include "editor/core/layout/hit_test.h"
#include "editor/core/model/doc_path.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/text/search/search_options.h"
#include "shell/core/page_editor/caret_subject.h"
#include "shell/core/page_editor/double_click_action.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/editor_page_search.h"
#include "shell/core/page_editor/page_editor_binding.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/gui/page_editor/editor_popup_menu.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Reads one flag of the application settings through a member pointer; the fallback applies while
// no settings object exists.
bool AppSetting(bool TVLMIni::*value, bool fallback) {
  const TVLMIni* app = VlmIni();
  return app ? app->*value : fallback;
}

// The link variants of the site's text styles.
bool IsLinkStyle(int style) { return style >= 0 && style % 8 >= 4; }

}  // namespace

// Turns the item under the mouse into a hint text for status panel 3. With hints on and no hint
// for the item, the same panel shows the size of the table cell under the mouse instead.
void PageEditorHost::OnMouseOverItem(const editor::Position& at, int zone) {
  if (!project_) return;
  const TWebIni& settings = *project_->settings;
  HintOptions options;
  options.hintsOn = AppSetting(&TVLMIni::ENABLE_OBJECT_HINTS, true);
  options.utf8 = settings.UNICODE2;
  options.htmlButtons = !settings.BTN_HTML.empty();
  HintItem item;
  const richdoc::Document* doc = editor::ResolvePath(editor_->document(), at.path);
  const auto hitZone = static_cast<editor::HitZone>(zone);
  // The index is checked against the resolved document before use. Outside the text and picture
  // zones the item keeps its default values and still goes to ItemHintText, so the tracker also
  // learns that the mouse has left an object.
  if (doc && at.item >= 0 && at.item < doc->count() &&
      (hitZone == editor::HitZone::Text || hitZone == editor::HitZone::Picture)) {
    const richdoc::Item& found = doc->item(at.item);
    item.tag = found.tag;
    if (found.kind == richdoc::ItemKind::Picture) {
      item.kind = HintItemKind::kPicture;
      item.nameList = found.text;
      item.width = found.width;
      item.height = found.height;
      if (found.graphic) {
        item.graphicWidth = found.graphic->width;
        item.graphicHeight = found.graphic->height;
      }
    } else if (found.kind == richdoc::ItemKind::Text) {
      item.kind = HintItemKind::kText;
      item.textStyle = found.textStyle;
    }
  }
  const std::string hint = ItemHintText(item, options);
  const HintTracker::Step step = hints_.Next(hint);
  if (step.action == HintTracker::Action::kShow)
    window_.Status().SetPanelText(3, QString::fromStdString(step.text));
  else if (step.action == HintTracker::Action::kRestoreCaption)
    mainWindowPort().SetPageEditedCaption("x");
  // A hint takes precedence over the cell size, as both use panel 3. With hints switched off
  // neither is shown.
  if (!hint.empty() || !options.hintsOn) return;

  // Over a table cell: its set and actual size.
  const editor::DocLayout* layout = &view_->layout();
  const richdoc::Document* page = &editor_->document();
  const richdoc::Cell* cell = nullptr;
  const editor::CellBox* box = nullptr;
  // Follows the path from the outermost table inwards, moving through the document and its layout
  // in step so that both describe the same cell. For a path of two steps, the first enters a cell
  // of the outer table and the second looks up its table in that cell's document; cell and box
  // then belong to the inner one. An empty path leaves both null.
  for (const editor::CellStep& step : at.path) {
    if (!page || !layout || step.item < 0 || step.item >= page->count()) return;
    const editor::TableLayout* table = layout->TableOf(step.item);
    box = table ? table->CellAt(step.row, step.col) : nullptr;
    const richdoc::Item& tableItem = page->item(step.item);
    if (!box || !tableItem.table) return;
    cell = &tableItem.table->cell(step.row, step.col);
    page = cell->document.get();
    layout = box->doc.get();
  }
  if (cell && box) {
    window_.Status().SetPanelText(
        3, QString::fromStdString(CellSizeText(cell->bestWidth, box->rect.w, cell->bestHeight, box->rect.h)));
    // Remembers that a cell size is on display, so that leaving the table resets the caption once
    // and not on each further mouse move.
    cellSizeShown_ = true;
  } else if (cellSizeShown_) {
    mainWindowPort().SetPageEditedCaption("x");
    cellSizeShown_ = false;
  }
}

// Chooses the editor for the object at the caret, in the order table, plugin, other object. The
// table case is recognised by the exact caption of the popup's Properties entry, so changing that
// wording means changing this comparison too.
void PageEditorHost::RunProperties(bool fromDoubleClick, int directCode) {
  if (popup_->properties->text() == "Table Properties") {
    editorCommandPort().EditTableProperties(*editor_);
    return;
  }
  // Widgets open their own editors by kind; every other object its properties.
  if (CaretHoldsPlugin(*editor_)) {
    EditPluginAtCaret(*editor_);
    return;
  }
  editorCommandPort().EditCurrentObject(*editor_, {.fromDoubleClick = fromDoubleClick, .directCode = directCode});
}

// Sums up the click, the Shift key, the user's setting and the surrounding table in a subject,
// lets DecideDoubleClick choose and then runs the chosen editor.
void PageEditorHost::OnDoubleClick(int itemCode) {
  if (!project_) return;
  DoubleClickSubject subject;
  subject.shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
  subject.tableProperties = AppSetting(&TVLMIni::TPROPERTIES, true);
  // Codes from zero up are text styles: 13 gives 13 % 8 = 5 and counts as link text, while 11
  // gives 3 and counts as other text. Negative codes are compared with the picture, bullet and
  // break codes, and what is left means no item was hit.
  if (itemCode >= 0)
    subject.clicked = IsLinkStyle(itemCode) ? ClickedObject::kLinkText : ClickedObject::kOther;
  else if (itemCode == editor::kCodePicture || itemCode == editor::kCodeBullet || itemCode == editor::kCodeBreak)
    subject.clicked = ClickedObject::kObject;
  else
    subject.clicked = ClickedObject::kNoItem;
  // An empty document can still report a text style, yet there is no text to click on, so this is
  // treated as a click on no item.
  if (subject.clicked == ClickedObject::kOther && editor_->currentDocument().count() == 0)
    subject.clicked = ClickedObject::kNoItem;
  if (auto table = editor_->CommandTable()) subject.tableTag = editor_->ItemTag(*table);
  EditorCommandPort& commands = editorCommandPort();
  switch (DecideDoubleClick(subject)) {
    case DoubleClickAction::kNothing: return;
    case DoubleClickAction::kLinkProperties:
    case DoubleClickAction::kProperties: RunProperties(true, 0); return;
    case DoubleClickAction::kDivProperties: commands.EditBlockProperties(*editor_, "div"); return;
    case DoubleClickAction::kListProperties: commands.EditBlockProperties(*editor_, "ul"); return;
    case DoubleClickAction::kAccordionProperties: commands.EditBlockProperties(*editor_, "hul"); return;
    case DoubleClickAction::kScrollerProperties: commands.EditBlockProperties(*editor_, "scr"); return;
    case DoubleClickAction::kTabsProperties: commands.EditBlockProperties(*editor_, "tab"); return;
    case DoubleClickAction::kCellProperties: commands.EditCellProperties(*editor_); return;
    case DoubleClickAction::kTableProperties: commands.EditTableProperties(*editor_); return;
  }
}

// Starts from the description of the caret and adds what the editor alone does not know: the
// clipboard, the project's template settings and the current page record.
EditorMenuSubject PageEditorHost::MenuSubject() const {
  EditorMenuSubject subject = DescribeCaret(*editor_);
  subject.canPaste = view_->actions().clipboard().CanPaste();
  subject.clipboardHasText = view_->actions().clipboard().HasText();
  subject.clipboardHasUnicode = subject.clipboardHasText;
  subject.projectBound = project_ != nullptr;
  if (project_) {
    const TWebIni& settings = *project_->settings;
    subject.templateZero = settings.TEMPLATEZERO;
    subject.templateType = settings.WEBDEFTEMPLATE_TYPE;
    Dataset& pages = dm().tabWeb;
    // The page fields are read only from an open dataset that has a record; otherwise page type
    // and menu level keep their defaults.
    if (pages.Active() && !pages.IsEmpty()) {
      subject.pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
      subject.menuLevel = pages.FieldByName("W_MENULEVEL").AsInteger();
    }
  }
  return subject;
}

// Everything in the menu is worked out again on each opening, because caret, clipboard and page
// may have changed since the last one.
void PageEditorHost::OnContextMenu(QPoint at) {
  const EditorMenuSubject subject = MenuSubject();
  const EditorMenuState state = ComputeEditorMenuState(subject);
  popup_->Apply(state);
  // A page type of -1 is passed when the state does not allow saving a preset.
  popup_->FillLayoutPresets(state.savePagePreset ? subject.pageType : -1);
  // Lists holds the list styles of the formatting tool bar's Lists menu.
  popup_->lists->clear();
  if (toolbar_) popup_->lists->addActions(toolbar_->ListActions());
  // The position arrives in viewport coordinates, while a popup needs global ones. The call
  // returns at once, so the list entries must stay in the menu until it hides.
  popup_->popup(view_->viewport()->mapToGlobal(at));
}

void PageEditorHost::SearchInPage() {
  view_->Focus();
  std::string first = editor_->SelectedText();
  // Only the first line of the selection is offered: "one\rtwo" becomes "one". Without a carriage
  // return, find gives npos and the whole selection stays.
  first = first.substr(0, first.find('\r'));
  bool ok = false;
  const QString text =
      QInputDialog::getText(view_, "Find", "Find what:", QLineEdit::Normal, QString::fromStdString(first), &ok);
  if (!ok || text.isEmpty()) return;
  // The one find of the page editor: the ribbon's find and replace use it too.
  EditorPageSearch target(*editor_);
  if (FindInPage(target, text.toStdString(), kFindDown, true)) view_->CaretMoved();
}

// Connects the popup's entries to their commands. It must run once per popup, since a second call
// would connect each entry again and run its command twice.
void PageEditorHost::WirePopupMenu() {
  EditorPopupMenu& m = *popup_;
  // Wraps a command so that the caret display is refreshed after it. The work is copied into the
  // connection, so it must not hold references to locals of this method.
  auto run = [this](QAction* action, auto&& work) {
    connect(action, &QAction::triggered, this, [this, work] {
      work();
      view_->CaretMoved();
    });
  };
  run(m.pasteUnicode, [this] {
    // The view's own paste is the fallback for when the command port reports that it did not
    // handle the clipboard.
    if (!editorCommandPort().PasteFromClipboard(*editor_, true, PasteCharset())) view_->actions().clipboard().Paste();
  });
  run(m.properties, [this] { RunProperties(false, 0); });
  run(m.flashProperties, [this] { RunProperties(false, 5555); });
  run(m.tableProperties, [this] { editorCommandPort().EditTableProperties(*editor_); });
  run(m.cellProperties, [this] { editorCommandPort().EditCellProperties(*editor_); });
  run(m.divProperties, [this] { editorCommandPort().EditBlockProperties(*editor_, "div"); });
  run(m.listProperties, [this] { editorCommandPort().EditBlockProperties(*editor_, "ul"); });
  run(m.tabsProperties, [this] { editorCommandPort().EditBlockProperties(*editor_, "tab"); });
  run(m.slidebarProperties, [this] {
    // The block kind is read from the entry's data at the moment of the click, so a value set
    // after the wiring counts.
    editorCommandPort().EditBlockProperties(*editor_, popup_->slidebarProperties->data().toString().toStdString());
  });
  run(m.spelling, [this] { editorCommandPort().CheckSpelling(*editor_); });
  run(m.restoreBackup, [this] { editorCommandPort().RestorePageBackup(*editor_); });
  // Qt toggles a checkable action before it emits triggered, so isChecked already gives the new
  // state.
  run(m.systemCharacters, [this] { view_->SetSystemCharacters(popup_->systemCharacters->isChecked()); });
  // The code is taken from each entry's data now, during wiring. Entries added to this menu later
  // would have no command, and a later change of data would go unnoticed.
  for (QAction* item : m.alignment->actions())
    run(item, [this, code = item->data().toInt()] { editorCommandPort().SetPictureFloat(*editor_, code); });
  for (QAction* item : m.clear->actions())
    run(item, [this, code = item->data().toInt()] { editorCommandPort().SetClearSides(*editor_, code); });
  for (QAction* item : m.table->actions())
    if (item->data().isValid())
      run(item,
          [this, code = item->data().toInt()] { editorCommandPort().ExecuteTableCommand(*editor_, code, false); });
  run(m.replaceImage, [this] { editorCommandPort().ReplaceCurrentImage(*editor_); });
  run(m.editRollOver, [this] { editorCommandPort().EditRolloverHtml(*editor_); });
  run(m.buttonToText, [this] { editorCommandPort().ButtonToText(*editor_); });
  run(m.fontImage, [this] { editorCommandPort().EditFontImage(*editor_); });
  run(m.buttonFactory, [this] { editorCommandPort().EditCssButton(*editor_, ""); });
  run(m.savePreset, [this] {
    // A page record still being edited or inserted is posted first, so that its pending changes
    // are stored before the page is saved as a preset.
    if (dm().tabWeb.State() == DatasetState::Edit || dm().tabWeb.State() == DatasetState::Insert) dm().tabWeb.Post();
    editorCommandPort().SavePageAsPreset(*editor_);
  });
  // The entry's caption is itself the field name, once the ampersand marking the shortcut key is
  // removed: "&Title" inserts "Title". Rewording an entry therefore changes what is inserted.
  for (QAction* field : m.zeroMode->actions())
    run(field,
        [this, field] { editorCommandPort().InsertTemplateField(*editor_, field->text().remove('&').toStdString()); });
  // A div box's columns take their settings along.
  for (QAction* item : m.BlockCommands())
    run(item, [this, code = item->data().toInt(), keep = item->property("keepBlockParams").toBool()] {
      editorCommandPort().ExecuteTableCommand(*editor_, code, keep);
    });
  run(m.htmlScripts, [this] { InsertPlugin(*editor_, "htmlcode"); });
  // Connected without the wrapper, because SearchInPage refreshes the caret itself and only after
  // a match.
  connect(m.search, &QAction::triggered, this, &PageEditorHost::SearchInPage);
  connect(popup_, &EditorPopupMenu::layoutPresetChosen, this, [this](const QString& name, int pageType) {
    editorCommandPort().ApplyPageLayout(*editor_, name.toStdString(), pageType);
  });
  // The list entries belong to the tool bar's menu; the context menu only shows them.
  connect(popup_, &QMenu::aboutToHide, m.lists, &QMenu::clear);
}

}  // namespace vlm
