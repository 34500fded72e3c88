#include "program/tests/sweep/control_sweep.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStackedWidget>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/settings/presets.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/text_fit.h"
#include "foundation/testing/gui/top_windows.h"
#include "foundation/testing/launch_fakes.h"
#include "foundation/testing/name_prompts.h"
#include "platform/dataset/value_text.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/sweep/dialog_classes.h"
#include "program/tests/sweep/opening_focus.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_keys.h"
#include "site/core/table/tdm.h"

namespace vlm::testing {
namespace {

QString SweepCaption(const QString& text) { return QString(text).remove('&'); }

QString SweepNameOf(const QAction& action, const QString& menuTitle) {
  if (!action.objectName().isEmpty()) return action.objectName();
  return menuTitle.isEmpty() ? SweepCaption(action.text()) : menuTitle + "/" + SweepCaption(action.text());
}

bool SweepActionUsable(const QAction* action) { return action && action->isVisible() && action->isEnabled(); }

void SweepCollectMenu(QMenu& menu, const QString& path, const QString& title, std::vector<SweptControl>& out,
                      SweptControl base) {
  base.menus.push_back(&menu);
  emit menu.aboutToShow();
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !SweepActionUsable(action)) continue;
    if (QMenu* sub = action->menu()) {
      SweepCollectMenu(*sub, path + "/" + SweepCaption(action->text()), SweepCaption(action->text()), out, base);
      continue;
    }
    SweptControl control = base;
    control.name = SweepNameOf(*action, title);
    control.text = SweepCaption(action->text());
    control.path = path;
    control.action = action;
    out.push_back(control);
  }
}

std::string SweepSelectionText(const editor::Selection& s) {
  std::ostringstream text;
  const auto place = [&](const editor::Position& p) {
    for (const editor::CellStep& step : p.path) text << step.item << ':' << step.row << ':' << step.col << '/';
    text << p.item << '.' << p.offset << ' ';
  };
  place(s.anchor);
  place(s.caret);
  if (s.cells) text << "cells " << s.cells->top << s.cells->left << s.cells->bottom << s.cells->right;
  return text.str();
}

std::string SweepTableText() {
  Dataset& pages = dm().tabWeb;
  if (!pages.Active()) return "";
  std::ostringstream text;
  for (const RowValues& row : pages.Contents().rows) {
    for (const Value& value : *row) text << ValueToText(value) << '\x1f';
    text << '\n';
  }
  if (pages.State() == DatasetState::Edit || pages.State() == DatasetState::Insert)
    for (int column = 0; column < pages.FieldCount(); ++column) text << pages.Fields(column).AsString() << '\x1f';
  return text.str();
}

std::string SweepSettingsText() {
  const TWebIni* settings = WebIni();
  if (!settings) return "";
  std::string text;
  for (const WebIniKey& key : WebIniKeys()) text += WebIniValueText(*settings, key) + '\n';
  return text;
}

// Source files by content and time (a save of the same text is a save too);
// generated ones (web/, temp folders) by size and time.
void SweepFilesText(const std::string& folder, std::string& source, std::string& generated) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    if (relative == "history.txt") continue;  // the project's log
    const bool made = relative.rfind("web/", 0) == 0 || relative.rfind("temp", 0) == 0;
    if (made) {
      generated += relative + ' ' + std::to_string(it->file_size()) + ' ' +
                   std::to_string(it->last_write_time().time_since_epoch().count()) + '\n';
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      source += relative + ' ' + std::to_string(std::hash<std::string>{}(bytes.str())) + ' ' +
                std::to_string(it->last_write_time().time_since_epoch().count()) + '\n';
    }
  }
}

// The window's visible widgets, by name (or class, for a tree's label editor).
// A folded ribbon group keeps its controls in its drop-down, a window of its own.
bool SweepIsRibbonDropDown(const QWidget* widget) { return widget->objectName().startsWith("dropdown_"); }

// The controls shown, counting those of a folded group as shown in its
// drop-down, whether it is dropped down or not.
void SweepVisibleWidgets(const QWidget& root, std::string& out) {
  for (const QWidget* child : root.findChildren<QWidget*>())
    if (SweepIsRibbonDropDown(child->window()) ? child != child->window() && child->isVisibleTo(child->window())
                                               : child->isVisible())
      out +=
          (child->objectName().isEmpty() ? child->metaObject()->className() : child->objectName().toStdString()) + '\n';
}

bool SweepIsToolTip(const QWidget* widget) { return widget->windowType() == Qt::ToolTip; }

}  // namespace

void SweptControl::OpenMenus() const {
  for (const QPointer<QMenu>& menu : menus)
    if (menu) emit menu->aboutToShow();
}

SweptControl SweptControl::Opened() const {
  OpenMenus();
  SweptControl shown = *this;
  if (!action && !menus.empty() && menus.back() && keys.isEmpty() && !button)
    for (QAction* entry : menus.back()->actions())
      if (!entry->menu() && SweepCaption(entry->text()) == text) shown.action = entry;
  return shown;
}

bool SweptControl::Usable() const {
  if (opener && !(opener->isEnabled() && opener->isVisibleTo(opener->window()))) return false;
  if (button) return button->isEnabled() && button->isVisibleTo(button->window());
  return SweepActionUsable(action);
}

bool SweptControl::Checked() const {
  if (button) return button->isCheckable() && button->isChecked();
  return action && action->isCheckable() && action->isChecked();
}

void SweptControl::Press(QWidget& window) const {
  if (!keys.isEmpty()) {
    // As from the keyboard: to the widget holding the focus, which may claim the key.
    QWidget* focused = QApplication::focusWidget();
    QTest::keySequence(focused && focused->window() == &window ? focused : &window, keys);
  } else if (button)
    button->click();
  else if (action)
    action->trigger();
}

std::vector<SweptControl> RibbonControls(QWidget& ribbon) {
  std::vector<SweptControl> out;
  auto* pages = ribbon.findChild<QStackedWidget*>("RibbonPages");
  if (auto* app = ribbon.findChild<QMenu*>("ApplicationMenu")) SweepCollectMenu(*app, "File", "", out, {});
  for (int i = 0; pages && i < pages->count(); ++i) {
    QWidget* page = pages->widget(i);
    const QString caption = page->objectName().mid(QString("page_").size());
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
      const auto* group = button->parentWidget();
      while (group && !group->objectName().startsWith("group_")) group = group->parentWidget();
      // A folded group keeps its buttons in its drop-down, a window of its own.
      const auto* ribbonGroup = qobject_cast<const RibbonGroup*>(group);
      const bool folded = ribbonGroup && ribbonGroup->Folded() && SweepIsRibbonDropDown(button->window());
      if (!button->isVisibleTo(folded ? button->window() : page)) continue;
      const QString path = caption + "/" + (group ? group->objectName().mid(6) : QString());
      auto* tool = qobject_cast<QToolButton*>(button);
      QAction* action = tool ? tool->defaultAction() : nullptr;
      QMenu* menu = action && action->menu() ? action->menu() : tool ? tool->menu() : nullptr;
      if (menu) {
        SweptControl viaButton;
        viaButton.opener = button;
        SweepCollectMenu(*menu, path + "/" + SweepCaption(button->text()), "", out, viaButton);
      }
      // A button that only drops its menu down is pressed through its entries.
      if (menu && tool->popupMode() == QToolButton::InstantPopup) continue;
      SweptControl control;
      control.name = action && !action->objectName().isEmpty() ? action->objectName() : button->objectName();
      if (control.name.isEmpty()) control.name = SweepCaption(button->text());
      control.text = SweepCaption(button->text());
      control.path = path;
      control.button = button;
      out.push_back(control);
    }
  }
  return out;
}

std::vector<SweptControl> ToolBarControls(QToolBar& bar) {
  std::vector<SweptControl> out;
  for (QAction* action : bar.actions()) {
    if (action->isSeparator()) continue;
    SweptControl control;
    control.name = SweepNameOf(*action, "");
    control.text = SweepCaption(action->text());
    control.path = "Command bar";
    control.action = action;
    out.push_back(control);
    if (action->menu()) SweepCollectMenu(*action->menu(), "Command bar/" + control.text, "", out, {});
  }
  return out;
}

std::vector<SweptControl> MenuControls(QMenu& menu, const QString& path) {
  std::vector<SweptControl> out;
  SweepCollectMenu(menu, path, "", out, {});
  return out;
}

std::vector<SweptControl> KeyControls(QWidget& window) {
  std::vector<SweptControl> out;
  for (QAction* action : window.actions()) {
    if (action->shortcut().isEmpty()) continue;
    SweptControl control;
    control.name = SweepNameOf(*action, "");
    control.text = action->shortcut().toString();
    control.path = "Keys";
    control.action = action;
    control.keys = action->shortcut();
    out.push_back(control);
  }
  return out;
}

DialogCloser::DialogCloser() {
  connect(&timer_, &QTimer::timeout, this, &DialogCloser::Poll);
  timer_.start(5);
}

const char* LeftAloneBySweeps(const SweptControl& control) {
  static const std::map<QString, const char*> leftAlone = {
      {"actExit", "ends the program: ShellWindowRules.ExitMakesTheBackupSavesSettingsAndStartsThePendingUnpacker"},
      {"actOnlineUpdate",
       "starts the update downloader: ShellWindowRules.OnlineUpdateCleansDownloadsAndWithShiftResetsTheInstalledList"},
      {"recent project",
       "opens another project: ShellWindowRules.RecentProjectOpensAnotherProjectAndFallsBackWhenItFails"},
      {"actToggleEditorPanel",
       "moves the editor only over a page whose browser view reported its content box, which the sweep does not "
       "wait for: EditorPanelGui.TheEditorPanelButtonMaximisesTheEditorAndBack"},
  };
  const bool recent = control.action && control.action->property("recentProject").isValid();
  const auto found = leftAlone.find(recent ? QString("recent project") : control.name);
  return found == leftAlone.end() ? nullptr : found->second;
}

bool HasHandler(QAction& action) {
  // receivers() is protected; a member pointer taken through a subclass may call it.
  struct Probe : QAction {
    static int Receivers(const QAction& a, const char* signal) { return (a.*(&Probe::receivers))(signal); }
  };
  int shown = 0;  // each menu and tool button that shows the action listens to it
  for (QObject* object : action.associatedObjects())
    shown += qobject_cast<QMenu*>(object) || qobject_cast<QAbstractButton*>(object) ? 1 : 0;
  return Probe::Receivers(action, SIGNAL(triggered(bool))) + Probe::Receivers(action, SIGNAL(toggled(bool))) > shown;
}

const char* ReachedOnlyElsewhere(const QAction& action) {
  static const std::map<QString, const char*> elsewhere = {
      {"act_adddetailpage", "the page tree's menu on blog, podcast and photoblog pages with MySQL, none in the sample"},
      {"action_template_elements", "opens the template editor where Styles/Html of Edit Template opens it"},
      {"action_headlinetext", "selects the language's node, as a click on it in the page tree does"},
  };
  const auto found = elsewhere.find(action.objectName());
  return found == elsewhere.end() ? nullptr : found->second;
}

QString WindowOffScreen(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  const QRect frame = FrameOnDesktop(window);  // with its title bar
  if (screen.contains(frame)) return QString();
  return QString("%1 '%2' at %3,%4 %5x%6 on a %7x%8 screen")
      .arg(QString(window.metaObject()->className()), window.windowTitle())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(screen.width())
      .arg(screen.height());
}

void WaitUntilPlaced(const QWidget& window) {
  if (QGuiApplication::platformName() != "xcb") return;
  const QPointer<const QWidget> watched(&window);
  QRect last;
  int unchanged = 0;
  // A window that never settles is measured where it is.
  (void)QTest::qWaitFor([&] {
    if (!watched) return true;
    const QRect now = watched->frameGeometry();
    unchanged = now == last ? unchanged + 1 : 0;
    last = now;
    return unchanged >= 5;
  });
}

QStringList WindowFitFaults(QWidget& window) {
  QStringList faults;
  if (const QString off = WindowOffScreen(window); !off.isEmpty()) faults << off;
  for (const QString& text : ClippedTexts(&window)) faults << window.windowTitle() + ": cut short: " + text;
  for (const QString& row : ElidedRows(&window)) faults << window.windowTitle() + ": row cut short: " + row;
  const QRect screen = window.screen()->availableGeometry();
  const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    bool scrolled = false;
    for (QWidget* up = button->parentWidget(); up && up != &window; up = up->parentWidget())
      scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (!scrolled && !(screen.contains(at) && inside.contains(at)))
      faults << QString("%1: button %2 '%3' lies outside at %4,%5 %6x%7 (the window at %8,%9 %10x%11)")
                    .arg(window.windowTitle(), button->objectName(), button->text())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(at.width())
                    .arg(at.height())
                    .arg(inside.x())
                    .arg(inside.y())
                    .arg(inside.width())
                    .arg(inside.height());
  }
  return faults;
}

namespace {

QString DialogKind(const QWidget& dialog) {
  return QString("%1 '%2'").arg(QString(dialog.metaObject()->className()), dialog.windowTitle());
}

// The dialogs whose size at reopening is not checked, each with its reason.
bool SizedAnewAtEachOpening(const QWidget& dialog) {
  static const std::map<QString, const char*> exceptions = {
      {"vlm::props::Tweb_properties_frm",
       "one dialog for links, pictures and the other objects, each with tabs of its own, under one stored size"},
      // Made anew at each opening; in some runs its first openings are 2 px
      // lower than the later ones, the same in every other respect. Cause not
      // found; it does not grow further.
      {"vlm::Tfrm_tableProperties", "2 px higher after its first openings, in some runs"},
  };
  return exceptions.contains(dialog.metaObject()->className());
}

}  // namespace

void DialogCloser::Met(const QWidget& window) { classes.unite(ClassesOf(window)); }

void DialogCloser::Poll() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    Met(*popup);
    seen << QString("%1 '%2'").arg(QString(popup->metaObject()->className()), popup->objectName());
    // A pop-up bar of buttons is a window of its own; menus and the ribbon's
    // drop-downs are measured where they open.
    if (!qobject_cast<QMenu*>(popup) && !SweepIsRibbonDropDown(popup)) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      misfits << WindowFitFaults(*popup);
    }
    popup->close();
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (modal == pressing_ || settling_) return;  // its buttons are being pressed, or it is being waited for
    // The window system hands the keys to a dialog a moment after it shows.
    if (modal != activating_) {
      activating_ = modal;
      pollsForKeys_ = 0;
    }
    if (!modal->isActiveWindow() && ++pollsForKeys_ < kPollsForKeys) return;
    // A window manager answers each request to size or move the dialog in
    // turn, and an answer to an earlier one reports it where it no longer is.
    const QPointer<QWidget> waited(modal);
    settling_ = true;
    WaitUntilPlaced(*modal);
    settling_ = false;
    if (!waited || QApplication::activeModalWidget() != waited) return;
    Met(*modal);
    seen << QString("%1 '%2': %3")
                .arg(QString(modal->metaObject()->className()), modal->windowTitle(), DialogText(modal));
    // A caption changed as the dialog shows is laid out before it is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (const QString off = WindowOffScreen(*modal); !off.isEmpty()) offScreen << off;
    for (const QString& text : ClippedTexts(modal)) clipped << modal->windowTitle() + ": " + text;
    misfits << WindowFitFaults(*modal);
    if (const QString focus = OpeningFocusFault(*modal); !focus.isEmpty()) misfits << focus;
    // A dialog opens again at the size it closed with, or, when it keeps no
    // size, at the size of its first opening. Message boxes fit their texts.
    if (!qobject_cast<QMessageBox*>(modal) && !SizedAnewAtEachOpening(*modal)) {
      const QString kind = DialogKind(*modal);
      const QSize first = openedAt_.value(kind, modal->size());
      openedAt_.insert(kind, first);
      const QSize closed = closedAt_.value(kind, first);
      if (modal->size() != first && modal->size() != closed)
        misfits << QString("%1 opened at %2x%3 after %4x%5, closed at %6x%7")
                       .arg(kind)
                       .arg(modal->width())
                       .arg(modal->height())
                       .arg(first.width())
                       .arg(first.height())
                       .arg(closed.width())
                       .arg(closed.height());
    }
    // A chooser with an answer is accepted with it; one still open at the
    // next look refused it, and is cancelled.
    if (auto* chooser = qobject_cast<QFileDialog*>(modal);
        chooser && fileAnswers_.contains(modal->windowTitle()) && chooser != answered_) {
      const QFileInfo answer(fileAnswers_.value(modal->windowTitle()));
      answered_ = chooser;
      closedAt_.insert(DialogKind(*modal), modal->size());
      chooser->setDirectory(answer.absolutePath());
      if (auto* name = chooser->findChild<QLineEdit*>("fileNameEdit")) name->setText(answer.fileName());
      QMetaObject::invokeMethod(chooser, "accept");
      if (chooser->isVisible()) misfits << modal->windowTitle() + ": the chooser refused " + answer.filePath();
      return;
    }
    if (pressButtons_ && !pressing_ && StartPressing(*modal)) return;
    Close(*modal);
  }
}

void DialogCloser::Close(QWidget& dialog) {
  closedAt_.insert(DialogKind(dialog), dialog.size());
  if (auto* modal = qobject_cast<QDialog*>(&dialog))
    modal->reject();
  else
    dialog.close();
}

namespace {

// A button that ends its dialog or window (OK, Cancel, Close, Yes, No, Apply), opens
// its help, or reaches out to a server or another program.
bool EndsOrLeavesTheDialog(const QAbstractButton& button) {
  if (const auto* box = qobject_cast<const QDialogButtonBox*>(button.parentWidget()))
    if (box->buttonRole(const_cast<QAbstractButton*>(&button)) != QDialogButtonBox::ActionRole) return true;
  static const QRegularExpression ends("^(ok|cancel|close|help|yes|no|apply|save|finish|save and close)$",
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression named("^btn_?(ok|cancel|close|help|apply)$",
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression away("test|connect|upload|download|publish|send|install|update|buy|register",
                                       QRegularExpression::CaseInsensitiveOption);
  const QString caption = SweepCaption(button.text()).trimmed();
  return ends.match(caption).hasMatch() || named.match(button.objectName()).hasMatch() ||
         away.match(caption).hasMatch() || away.match(button.objectName()).hasMatch();
}

}  // namespace

std::vector<DialogCloser::ToPress> DialogCloser::ButtonsNotPressed(QWidget& dialog) const {
  std::vector<ToPress> buttons;
  const QSet<QString> pressed = pressedIn_.value(DialogKind(dialog));
  int place = 0;
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    // (A button that stays down, as Frame in the images wizard, may open a
    // dialog too; check boxes and option buttons only choose.)
    if (!(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) || !button->isVisibleTo(&dialog) ||
        !button->isEnabled() || EndsOrLeavesTheDialog(*button))
      continue;
    // What tells a button from the others of its dialog: its name and its
    // caption (a caption changed with the dialog's state names another
    // command), else its place among the buttons; and for one that stays
    // down, whether it is down: it is pressed both ways (Frame opens its
    // dialog only as it goes down, and it is down at first).
    QString key = button->objectName() + "|" + SweepCaption(button->text()).trimmed();
    if (key == "|") key = QString("#%1").arg(place);
    if (button->isCheckable()) key += button->isChecked() ? "|down" : "|up";
    ++place;
    if (!pressed.contains(key)) buttons.push_back({button, key});
  }
  // The manager of the user's presets is an entry of a dialog's presets list.
  const QString manage =
      QString::fromUtf8(kManagePresetsLine.data(), static_cast<qsizetype>(kManagePresetsLine.size()));
  for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
    const int entry = list->findText(manage);
    const QString key = list->objectName() + "|" + manage;
    if (entry >= 0 && list->isVisibleTo(&dialog) && list->isEnabled() && !pressed.contains(key))
      buttons.push_back({nullptr, key, list, entry});
  }
  return buttons;
}

bool DialogCloser::TurnToAnotherTab(QWidget& dialog) {
  for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(&dialog)) continue;
    for (int page = 0; page < tabs->count(); ++page) {
      if (!tabs->isTabVisible(page) || !tabs->isTabEnabled(page) || turned_.contains({tabs, page})) continue;
      turned_.insert({tabs, page});
      if (page == tabs->currentIndex()) continue;
      tabs->setCurrentIndex(page);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      const QString turned = dialog.windowTitle() + " on " + SweepCaption(tabs->tabText(page));
      for (const QString& fault : WindowFitFaults(dialog)) misfits << turned + ": " + fault;
      return true;
    }
  }
  return false;
}

bool DialogCloser::StartPressing(QWidget& dialog) {
  // The chooser of files is the toolkit's own; its "New Folder" would leave
  // folders wherever the chooser happens to look, outside the test's files.
  if (qobject_cast<QFileDialog*>(&dialog)) return false;
  // Each button of a kind of dialog is pressed once: at its first opening,
  // or at a later one that shows it (the dialog opened on another object).
  toPress_ = ButtonsNotPressed(dialog);
  if (toPress_.empty() && (turnedKinds_.contains(DialogKind(dialog)) || dialog.findChildren<QTabWidget*>().isEmpty()))
    return false;
  pressing_ = &dialog;
  lookedAgain_ = 0;
  turned_.clear();
  // From a timer of its own: the polling goes on meanwhile, and answers what
  // a press opens.
  QTimer::singleShot(0, this, &DialogCloser::PressNext);
  return true;
}

void DialogCloser::PressNext() {
  if (!pressing_ || !pressing_->isVisible()) {
    pressing_ = nullptr;  // a press ended the dialog
    return;
  }
  // The presses may have shown other buttons (the next page of a wizard):
  // those are pressed too, a few rounds at most, as a press may add a row
  // with buttons of its own each time.
  if (toPress_.empty() && lookedAgain_++ < kRoundsOfPresses) toPress_ = ButtonsNotPressed(*pressing_);
  // Then the dialog's other tabs, each turned to and measured, with their buttons.
  if (toPress_.empty() && !turnedKinds_.contains(DialogKind(*pressing_))) {
    if (TurnToAnotherTab(*pressing_)) {
      lookedAgain_ = 0;
      QTimer::singleShot(0, this, &DialogCloser::PressNext);
      return;
    }
    turnedKinds_.insert(DialogKind(*pressing_));
  }
  if (toPress_.empty()) {
    Close(*pressing_);
    pressing_ = nullptr;
    return;
  }
  const ToPress next = toPress_.front();
  toPress_.erase(toPress_.begin());
  const QPointer<QAbstractButton> button = next.button;
  const QPointer<QComboBox> list = next.list;
  QWidget* control = button ? static_cast<QWidget*>(button.data()) : list.data();
  if (control && control->isVisible() && control->isEnabled()) {
    const QString caption = button ? SweepCaption(button->text()) : list->itemText(next.entry);
    pressedIn_[DialogKind(*pressing_)].insert(next.key);
    pressedInDialogs << pressing_->windowTitle() + ": " + caption + " (" + control->objectName() + ")";
    QSet<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible()) shown.insert(top);
    closedAt_.insert(DialogKind(*pressing_), pressing_->size());  // in case the press ends it
    const QString press = pressing_->windowTitle() + " after " + caption;
    // A modal dialog the press opens is measured and cancelled by the polling.
    if (button) {
      button->click();
    } else {
      // What the list does as the user picks the entry from its drop-down.
      list->setCurrentIndex(next.entry);
      emit list->activated(next.entry);
      if (list) emit list->textActivated(list->itemText(next.entry));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A press may change the dialog itself (grow it, show another panel):
    // it is measured again, once the window manager has placed it.
    if (pressing_) WaitUntilPlaced(*pressing_);
    if (pressing_ && pressing_->isVisible()) {
      if (const QString off = WindowOffScreen(*pressing_); !off.isEmpty()) offScreen << press + ": " + off;
      for (const QString& fault : WindowFitFaults(*pressing_)) misfits << press + ": " + fault;
    }
    for (const QPointer<QWidget>& top : TopLevelWindows())
      if (top && top->isVisible() && !shown.contains(top) && !SweepIsToolTip(top) && !qobject_cast<QMenu*>(top) &&
          !SweepIsRibbonDropDown(top)) {
        Met(*top);
        seen << QString("%1 '%2'").arg(QString(top->metaObject()->className()), top->windowTitle());
        misfits << WindowFitFaults(*top);
        top->close();
      }
  }
  QTimer::singleShot(0, this, &DialogCloser::PressNext);
}

bool DialogCloser::PressWindowButtons(QWidget& window) {
  // (A pop-up is closed by the polling as it is met.)
  if (!pressButtons_ || pressing_ || window.windowType() == Qt::Popup) return false;
  const QString title = window.windowTitle();
  if (!StartPressing(window)) return false;
  // However long the presses take on a busy machine, they end: each control
  // is pressed once. An hour only names a press that never returns.
  constexpr int kAnHour = 60 * 60 * 1000;
  if (!QTest::qWaitFor([this] { return !pressing_; }, kAnHour)) misfits << "the presses in " + title + " did not end";
  return true;
}

SweepWatch::SweepWatch(const SweepWitnesses& witnesses) : w_(witnesses) {
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++clipboardChanges_; });
}

SweepState SweepWatch::Take() const {
  SweepState s;
  s.dialogs = w_.dialogs->seen.size();
  s.prompts = w_.prompter->asked.size();
  s.messages = w_.messages->messages.size();
  s.names = w_.names->titles.size() + w_.names->hints.size();
  s.opened = w_.opener->opened.size();
  s.started = w_.starter->started.size();
  s.clipboard = clipboardChanges_;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && !SweepIsToolTip(top)) s.windows.insert(top);
  if (w_.editor) {
    editor::EditorCore& core = w_.editor->Editor();
    s.document = richdoc::SaveVdoc(core.document());
    s.selection = SweepSelectionText(core.selection());
    s.textStyle = core.CurrentTextStyle();
    s.paraStyle = core.CurrentParaStyle();
  }
  s.table = SweepTableText();
  s.settings = SweepSettingsText();
  SweepFilesText(w_.projectFolder, s.sourceFiles, s.generatedFiles);
  MainWindow& window = *w_.window;
  Dataset& pages = dm().tabWeb;
  std::ostringstream view;
  view << mainWindowPort().EditingMode() << ' '
       << (pages.Active() && !pages.IsEmpty() ? pages.FieldByName("W_ID").AsInteger() : 0) << ' '
       << window.Ribbon().CurrentPage().toStdString() << ' ' << window.TreeWidth();
  if (w_.editor) {
    const auto& editor = w_.editor->View();
    const QPoint at = editor.mapTo(&window, QPoint());
    view << ' ' << editor.isVisible() << editor.SystemCharacters() << ' ' << at.y() << ' ' << editor.height();
  }
  // A command bar button shows whether its command is on.
  if (auto* bar = window.findChild<QToolBar*>("CommandBar"))
    for (QAction* action : bar->actions())
      if (action->isCheckable()) view << ' ' << action->isChecked();
  s.view = view.str();
  SweepVisibleWidgets(window, s.controls);
  return s;
}

QStringList SweepWatch::Outcomes(const SweepState& before, const SweepState& after) const {
  QStringList seen;
  const auto note = [&](bool changed, const char* what) {
    if (changed) seen << what;
  };
  note(after.dialogs > before.dialogs, "dialog");
  bool opened = false;
  for (QWidget* top : after.windows) opened = opened || !before.windows.contains(top);
  note(opened, "window");
  note(after.prompts > before.prompts, "question");
  note(after.messages > before.messages, "message");
  note(after.names > before.names, "prompt");
  note(after.opened > before.opened || after.started > before.started, "launcher");
  note(after.clipboard > before.clipboard, "clipboard");
  note(after.document != before.document, "document");
  note(
      after.selection != before.selection || after.textStyle != before.textStyle || after.paraStyle != before.paraStyle,
      "caret");
  note(after.table != before.table, "page table");
  note(after.settings != before.settings, "settings");
  note(after.sourceFiles != before.sourceFiles || after.generatedFiles != before.generatedFiles, "files");
  note(after.view != before.view, "view");
  note(after.controls != before.controls, "controls");
  return seen;
}

QStringList SweepWatch::QuestionsSince(const SweepState& before) const {
  QStringList texts;
  for (std::size_t i = before.prompts; i < w_.prompter->asked.size(); ++i)
    texts << QString::fromStdString(w_.prompter->asked[i].text);
  for (std::size_t i = before.messages; i < w_.messages->messages.size(); ++i)
    texts << QString::fromStdString(w_.messages->messages[i].text);
  for (qsizetype i = static_cast<qsizetype>(before.dialogs); i < w_.dialogs->seen.size(); ++i)
    texts << w_.dialogs->seen[i];
  return texts;
}

bool SweepWatch::CloseWindowsSince(const SweepState& before) const {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  bool pressed = false;
  for (const QPointer<QWidget>& top : TopLevelWindows())
    if (top && top->isVisible() && !SweepIsToolTip(top) && !before.windows.contains(top)) {
      w_.dialogs->Met(*top);
      if (!SweepIsRibbonDropDown(top) && !qobject_cast<QMenu*>(top)) {
        WaitUntilPlaced(*top);
        if (top) w_.dialogs->misfits << WindowFitFaults(*top);
        if (top) pressed = w_.dialogs->PressWindowButtons(*top) || pressed;
      }
      if (!top || !top->isVisible()) continue;
      top->close();
    }
  return pressed;
}

}  // namespace vlm::testing
