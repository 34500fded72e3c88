/*
 * Fills a menu with the things a page can take and hangs it on a ribbon button. Entries ask the
 * target function for an editor when clicked, so the menu can be built before an editor exists;
 * without an editor or a bound project nothing is inserted. Plugin kinds go to InsertPlugin by
 * their key, the program's own objects through member pointers on the command port. What the
 * current page or layer can't hold is greyed out again at each opening.
 */
#include "shell/gui/page_editor/widget_menu.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/not_built.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The current page is a form as a whole (request, newsletter, checkout).
bool OnWholeFormPage() {
  // The project test comes first, so the table isn't asked while no project is bound.
  if (AppState() != kProjectBound || dm().tabWeb.RecordCount() == 0) return false;
  const int type = PageTypeOf(dm().tabWeb);
  return type == page_type::kRequest || type == page_type::kRequestAlt || type == page_type::kNewsletter ||
         type == page_type::kShopCheckout;
}

}  // namespace

// Both functions are copied into the menu's connections and called much later, so whatever they
// refer to must live as long as the menu.
void AddWidgetEntries(QMenu& menu, std::function<editor::IEditor*()> target, std::function<bool()> noLayers) {
  // The first string serves twice, as the key for InsertPlugin and in the object name: "rss"
  // becomes "actWidget_rss". Captions can change freely, keys can't.
  static constexpr std::pair<const char*, const char*> kWidgets[] = {
      {"sitemap", "Sitemap"},         {"dropdown", "Drop-Down Menu"},   {"inlineframe", "Inline Frame"},
      {"marquee", "Marquee"},         {"htmlcode", "HTML Code"},        {"pollhtml", "Poll"},
      {"youtube", "YouTube Video"},   {"facebook", "Social Widgets"},   {"adsense", "Ads"},
      {"rss", "RSS Reader"},          {"googlemaps", "Map"},            {"bookmarks", "Social Bookmarks"},
      {"hiddendiv", "Hidden Layer"},  {"randomizer", "Randomizer"},     {"forms", "Forms"},
      {"visualforms", "Form"},
  };
  for (const auto& [kind, caption] : kWidgets) {
    QAction* entry = menu.addAction(caption);
    entry->setObjectName(QString("actWidget_") + kind);
    QObject::connect(entry, &QAction::triggered, &menu, [kind = std::string(kind), target] {
      if (AppState() != kProjectBound) return;
      if (editor::IEditor* editor = target()) InsertPlugin(*editor, kind);
    });
  }
  // Pages that are a form as a whole take no form widget.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, noLayers] {
    // Found by object name, so a key renamed in the table must be renamed here and in the loop
    // below, or the entry silently stays enabled.
    if (QAction* forms = menu.findChild<QAction*>("actWidget_forms"))
      forms->setEnabled(!OnWholeFormPage());
    const bool layers = !noLayers();
    for (const char* name : {"actWidget_randomizer", "actWidget_hiddendiv"})
      if (QAction* entry = menu.findChild<QAction*>(name)) entry->setEnabled(layers);
  });
  // The program's own objects among the widgets, each through its insert
  // command; the ones whose commands come later say so.
  struct OwnObject {
    const char* kind;
    const char* caption;
    // Null is allowed and makes the entry show a message instead of inserting.
    void (EditorCommandPort::*insert)(editor::IEditor&);
  };
  static constexpr OwnObject kObjects[] = {
      {"fontimage", "Font Image", &EditorCommandPort::InsertFontImage},
      {"rollover", "Roll-Over", &EditorCommandPort::InsertRolloverImage},
      {"flash", "Flash Object", &EditorCommandPort::InsertFlashMovie},
      {"audiovideo", "Audio/Video", &EditorCommandPort::InsertMediaPlayer},
      {"embedmedia", "Embed Media", &EditorCommandPort::EmbedMedia},
  };
  menu.addSeparator();
  for (const OwnObject& object : kObjects) {
    QAction* entry = menu.addAction(object.caption);
    entry->setObjectName(QString("actWidget_") + object.kind);
    QObject::connect(entry, &QAction::triggered, &menu, [object, target] {
      // Tested before the project, so the message also appears while none is open.
      if (!object.insert) {
        SayNotInThisVersion(object.caption);
        return;
      }
      if (AppState() != kProjectBound) return;
      if (editor::IEditor* editor = target()) (editorCommandPort().*object.insert)(*editor);
    });
  }
  QAction* banner = menu.addAction("ZidiveZivuz");
  banner->setObjectName("actWidget_zidivezivuz");
  QObject::connect(banner, &QAction::triggered, &menu,
                   [] { ShowMessage("The banner maker is not part of this program.", kIconInformation); });
}

// Does nothing if the ribbon lacks the page or the group.
void InstallWidgetMenu(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  if (!group) return;
  auto* menu = new QMenu(&window);
  // The host is looked up on each click, since it may be created after this menu or be gone before
  // it.
  AddWidgetEntries(*menu, []() -> editor::IEditor* {
    PageEditorHost* host = MainPageEditor();
    return host ? &host->Editor() : nullptr;
  });
  auto* widgets = new QAction("Widgets", &window);
  widgets->setObjectName("actInsertWidget");
  widgets->setMenu(menu);
  // The action has no handler of its own, so a click anywhere on the button has to open the menu.
  if (QToolButton* button = group->AddAction(widgets)) button->setPopupMode(QToolButton::InstantPopup);
}

}  // namespace vlm
