/*
 * Offers the insertable widgets as a popup bar of text buttons under a ribbon button. The actions
 * are made once and belong to the main window; each opening builds a new bar around them, which
 * deletes itself on closing. A button hides the bar, triggers its action and closes the bar, and
 * the action then asks for the current editor and inserts into it. Because the actions outlast the
 * bars, their enabled state is worked out again whenever a bar is shown.
 */
#include "shell/gui/page_editor/widgets_bar.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/program_state.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/gui/drop_down_form.h"

namespace vlm {
namespace {

// The current page is a form as a whole (request, newsletter, checkout).
bool OnWholeFormPage() {
  // Ends here without touching the table's record when no project is bound or the table is empty.
  if (AppState() != kProjectBound || dm().tabWeb.RecordCount() == 0) return false;
  const int type = PageTypeOf(dm().tabWeb);
  return type == page_type::kRequest || type == page_type::kRequestAlt || type == page_type::kNewsletter ||
         type == page_type::kShopCheckout;
}

constexpr int kButtonsPerRow = 5;

using Insert = std::function<void(editor::IEditor&)>;

// Turns a plugin key into an insert function. The key is copied into the function, which can
// therefore be kept for as long as the action lives.
Insert Plugin(const char* kind) {
  return [kind = std::string(kind)](editor::IEditor& editor) { InsertPlugin(editor, kind); };
}

// The same for a command of the port. The pointer is called without a test, so it must not be
// null.
Insert Own(void (EditorCommandPort::*insert)(editor::IEditor&)) {
  return [insert](editor::IEditor& editor) { (editorCommandPort().*insert)(editor); };
}

// The owner is both parent and connection context, so the action and its handler end with it. The
// project and the editor are checked on the click, which lets insert assume a valid editor.
QAction* WidgetAction(QObject& owner, const char* name, const char* caption, std::function<editor::IEditor*()> target,
                      Insert insert) {
  auto* action = new QAction(caption, &owner);
  action->setObjectName(QString("actWidget_") + name);
  QObject::connect(action, &QAction::triggered, &owner, [target, insert] {
    if (AppState() != kProjectBound) return;
    if (editor::IEditor* editor = target()) insert(*editor);
  });
  return action;
}

}  // namespace

// The owner must outlive the bars that show these actions, because the bars keep plain pointers to
// them.
std::vector<QAction*> MakeWidgetActions(QObject& owner, std::function<editor::IEditor*()> target) {
  // Shift with Forms opens the form widget's own dialog, else the form builder.
  QAction* formWidget = WidgetAction(owner, "forms", "Form Widget", target, Plugin("forms"));
  // The key is read at the click. Triggering the other action runs its own checks for project and
  // editor again.
  QAction* forms = WidgetAction(owner, "visualforms", "Forms", target, [formWidget](editor::IEditor& editor) {
    if (IsKeyDown(VK_SHIFT))
      formWidget->trigger();
    else
      InsertPlugin(editor, "visualforms");
  });
  auto* banner = new QAction("ZidiveZivuz", &owner);
  banner->setObjectName("actWidget_zidivezivuz");
  QObject::connect(banner, &QAction::triggered, &owner,
                   [] { ShowMessage("The banner maker is not part of this program.", kIconInformation); });
  // The list's order is the order of the buttons. With rows of five, the 22 actions fill four rows
  // and leave Forms and Facebook in a fifth.
  return {
      WidgetAction(owner, "rss", "RSS Parser", target, Plugin("rss")),
      WidgetAction(owner, "inlineframe", "Inline Frame", target, Plugin("inlineframe")),
      WidgetAction(owner, "marquee", "Marquee", target, Plugin("marquee")),
      WidgetAction(owner, "googlemaps", "Google Maps", target, Plugin("googlemaps")),
      // The dispatcher opens the HTML poll on MySQL sites and the Flash poll elsewhere.
      WidgetAction(owner, "poll", "Poll", target, Plugin("poll")),
      WidgetAction(owner, "adsense", "Google AdSense", target, Plugin("adsense")),
      WidgetAction(owner, "bookmarks", "Social Bookmarks", target, Plugin("bookmarks")),
      WidgetAction(owner, "randomizer", "Randomizer", target, Plugin("randomizer")),
      banner,
      WidgetAction(owner, "dropdown", "Drop-Down", target, Plugin("dropdown")),
      WidgetAction(owner, "fontimage", "Font Image", target, Own(&EditorCommandPort::InsertFontImage)),
      WidgetAction(owner, "hiddendiv", "Hidden Div", target, Plugin("hiddendiv")),
      WidgetAction(owner, "flash", "Flash Object", target, Own(&EditorCommandPort::InsertFlashMovie)),
      WidgetAction(owner, "flashaudio", "Flash Audio", target, Own(&EditorCommandPort::InsertFlashAudio)),
      WidgetAction(owner, "audiolist", "Audio List", target, Own(&EditorCommandPort::InsertFlashAudioList)),
      WidgetAction(owner, "youtube", "YouTube Video", target, Plugin("youtube")),
      WidgetAction(owner, "audiovideo", "Audio/Video", target, Own(&EditorCommandPort::InsertMediaPlayer)),
      WidgetAction(owner, "embedmedia", "Embed Media", target, Own(&EditorCommandPort::EmbedMedia)),
      WidgetAction(owner, "sitemap", "Sitemap", target, Plugin("sitemap")),
      WidgetAction(owner, "rollover", "Roll-Over", target, Own(&EditorCommandPort::InsertRolloverImage)),
      forms,
      WidgetAction(owner, "facebook", "Facebook", target, Plugin("facebook")),
  };
}

// As a Qt popup the bar also closes on a click outside it. Closing deletes it, so a pointer to it
// must not be kept past that.
Tweb_moreplugins_frm::Tweb_moreplugins_frm(QWidget* parent, const std::vector<QAction*>& actions)
    : QFrame(parent, Qt::Popup) {
  setObjectName("web_moreplugins_frm");
  setFrameShape(QFrame::Box);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  toolbar = Named(new QToolBar("Widgets", this), "tb_widgetsbar");
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(toolbar);
  // Rows of five buttons: one row of twenty would be wider than many screens.
  auto* grid = new QWidget(toolbar);
  auto* rows = new QGridLayout(grid);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);
  toolbar->addWidget(grid);
  for (QAction* action : actions) {
    auto* button = new QToolButton(grid);
    // "actWidget_rss" gives the button name "btn_rss".
    button->setObjectName(action->objectName().replace("actWidget_", "btn_"));
    button->setText(action->text());
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Taken before the button is added, so it is the button's own index from zero: index 7 lands
    // in row 7 / 5 = 1, column 7 % 5 = 2.
    const int at = static_cast<int>(buttons_.size());
    rows->addWidget(button, at / kButtonsPerRow, at % kButtonsPerRow);
    buttons_.emplace_back(button, action);
    // The bar goes before the command runs, so that a dialog it opens is not
    // behind the bar, and closes after it.
    connect(button, &QToolButton::clicked, this, [this, action] {
      hide();
      action->trigger();
      // Hiding alone would keep the frame in memory; closing is what sets off the deletion.
      close();
    });
  }
  auto* closeButton = Named(new QToolButton(this), "btn_close");
  closeButton->setText("x");
  closeButton->setAutoRaise(true);
  closeButton->setToolTip("Close");
  layout->addWidget(closeButton);
  connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
}

// Both outcomes are written each time, as a shared action may still be disabled from an earlier
// bar, for example one opened for an editable area.
void Tweb_moreplugins_frm::showEvent(QShowEvent* event) {
  for (const auto& [button, action] : buttons_) {
    const QString name = action->objectName();
    if (name == "actWidget_visualforms")
      action->setEnabled(!OnWholeFormPage());
    else if (name == "actWidget_randomizer" || name == "actWidget_hiddendiv")
      action->setEnabled(!EditableArea);
    // The buttons aren't bound to their actions by Qt, so the state has to be copied over by hand.
    button->setEnabled(action->isEnabled());
  }
  QFrame::showEvent(event);
}

Tweb_moreplugins_frm* ShowWidgetsBar(QWidget& button, const std::vector<QAction*>& actions, bool editableArea) {
  auto* bar = new Tweb_moreplugins_frm(&button, actions);
  // Set before show(), because showEvent reads it to decide on the randomizer and the hidden
  // layer.
  bar->EditableArea = editableArea;
  // The bar takes its final size before it is placed, so that the position is worked out from the
  // real width and height.
  bar->adjustSize();
  PositionDropDownForm(button, *bar);
  bar->show();
  return bar;
}

void InstallWidgetsBar(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  if (!group) return;
  // Made once here and shared by all later openings, instead of adding a new set of actions to the
  // window on each click.
  const std::vector<QAction*> actions = MakeWidgetActions(window, []() -> editor::IEditor* {
    PageEditorHost* host = MainPageEditor();
    return host ? &host->Editor() : nullptr;
  });
  auto* widgets = new QAction("Widgets", &window);
  widgets->setObjectName("actInsertWidget");
  QToolButton* button = group->AddAction(widgets);
  // The list is captured by value because the local one is gone by the time of the click. If the
  // group returned no button, the window itself serves as the anchor. The main page editor is not
  // an editable area, hence false.
  QObject::connect(widgets, &QAction::triggered, &window, [button, actions, &window] {
    ShowWidgetsBar(button ? *static_cast<QWidget*>(button) : static_cast<QWidget&>(window), actions, false);
  });
}

}  // namespace vlm
