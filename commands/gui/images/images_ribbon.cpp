/*
 * Builds the preset menus for pictures and slideshows and starts the images wizard from them.
 * ImagesMenuEntries turns the preset files into captions with numeric tags, FillImagesMenu makes
 * actions of them, and the insert callback passes tag and caption on to the editor command port.
 * The ribbon and other editors share this path and differ only in that callback, which finds the
 * editor and does the follow-up work.
 */
#include "commands/gui/images/images_ribbon.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

struct ImagesMenuEntry {
  std::string caption;
  int tag;
};

std::vector<std::string> ImagesPresetNames(const std::string& file) {
  int userCount = 0;
  std::vector<std::string> names;
  for (const std::string& name :
       SplitTextLines(LoadPresetList(file, userCount, {.listOnly = true, .noSecondFile = true})))
    if (!name.empty()) names.push_back(name);
  return names;
}

// The named presets have fixed tags, whatever their place in the file. Another name gets its
// position plus 13, so position 6 gives 19, and no such tag can fall among the fixed ones, which
// end at 12.
int SlideshowMenuTag(const std::string& caption, int position) {
  static const std::pair<const char*, int> kFixed[] = {
      {"Slideshow I", 3}, {"Slideshow II", 4}, {"Multibox", 7}, {"ZivuzIriv", 8}, {"Multibox (single thumbnail)", 11},
      {"Fotorama", 12}};
  for (const auto& [name, tag] : kFixed)
    if (caption == name) return tag;
  return position + 13;
}

// The shipped presets, a separator, the user's presets.
std::vector<ImagesMenuEntry> ImagesMenuEntries(bool slideshows) {
  std::vector<ImagesMenuEntry> entries;
  const std::vector<std::string> shipped = ImagesPresetNames(slideshows ? "imagefactory.def" : "imagefactory_ima.def");
  for (size_t i = 0; i < shipped.size(); ++i) {
    const int position = static_cast<int>(i);
    // The first two picture presets get 1 and 2; from the third on the tag is the position plus
    // 1001, so position 2 gives 1003.
    entries.push_back({shipped[i], slideshows ? SlideshowMenuTag(shipped[i], position)
                                              : (position < 2 ? position + 1 : position + 1001)});
  }
  const std::vector<std::string> own = ImagesPresetNames(slideshows ? "imagefactory.ini" : "imagefactory_ima.ini");
  // The "-" caption is a marker that FillImagesMenu turns into a separator, so its tag 0 is not
  // passed on from a menu.
  if (!own.empty()) entries.push_back({"-", 0});
  for (size_t i = 0; i < own.size(); ++i) entries.push_back({own[i], static_cast<int>(i) + (slideshows ? 13 : 1006)});
  return entries;
}

void InsertImagesWithPreset(int tag, const std::string& name) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !IsReadyForEditing()) return;
  editorCommandPort().InsertImagesWizard(host->Editor(), 0, tag, name);
  // Runs after the wizard call has returned, so the view takes up the caret as the insertion left
  // it.
  host->View().CaretMoved();
}

using ImagesInsert = std::function<void(int tag, const std::string& name)>;

void FillImagesMenu(QMenu& menu, bool slideshows, const ImagesInsert& insert) {
  // Clearing also deletes the actions the menu owns, and their connections with them, so refilling
  // does not pile up entries.
  menu.clear();
  for (const ImagesMenuEntry& entry : ImagesMenuEntries(slideshows)) {
    if (entry.caption == "-") {
      menu.addSeparator();
      continue;
    }
    // The entry is captured by value because the list it comes from is gone once this function
    // returns.
    QObject::connect(menu.addAction(QString::fromStdString(entry.caption)), &QAction::triggered, &menu,
                     [entry, insert] { insert(entry.tag, entry.caption); });
  }
}

// Refilled as it opens, so presets saved meanwhile show.
QMenu* NewImagesMenu(QWidget* parent, bool slideshows, ImagesInsert insert) {
  auto* menu = new QMenu(parent);
  // Filled here as well, so the menu already has entries before it is opened for the first time.
  FillImagesMenu(*menu, slideshows, insert);
  QObject::connect(menu, &QMenu::aboutToShow, menu,
                   [menu, slideshows, insert] { FillImagesMenu(*menu, slideshows, insert); });
  return menu;
}

QMenu* ImagesPresetMenu(MainWindow& window, const char* name, bool slideshows) {
  QMenu* menu = NewImagesMenu(&window, slideshows, InsertImagesWithPreset);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

QMenu* ImagesPresetMenuFor(QWidget* parent, bool slideshows, std::function<editor::IEditor*()> target,
                           std::function<void()> after) {
  return NewImagesMenu(parent, slideshows, [target, after](int tag, const std::string& name) {
    // The editor is asked for at the click and not when the menu is built, so the menu may outlive
    // any one editor.
    editor::IEditor* editor = target();
    if (AppState() != kProjectBound || !editor) return;
    editorCommandPort().InsertImagesWizard(*editor, 0, tag, name);
    after();
  });
}

void InstallImagesRibbon(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  // Without the page or the group nothing is installed, the picture menu included.
  if (!group) return;
  if (auto* picture = window.findChild<QAction*>("btn_menumorepictures")) {
    picture->setMenu(ImagesPresetMenu(window, "pop_picture", false));
    // Only the buttons in this group that show the picture action are changed; the popup mode
    // keeps the plain click apart from the arrow that opens the menu.
    for (QToolButton* button : group->findChildren<QToolButton*>())
      if (button->defaultAction() == picture) button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  auto* slideshow = new QAction("Slideshow", &window);
  slideshow->setObjectName("btn_menuslideshow");
  QMenu* slideshows = ImagesPresetMenu(window, "pop_slideshow", true);
  slideshow->setMenu(slideshows);
  QObject::connect(slideshow, &QAction::triggered, &window, [] {
    // The first slideshow preset; without shipped presets the lightbox
    // gallery's own settings.
    const std::vector<ImagesMenuEntry> entries = ImagesMenuEntries(true);
    const ImagesMenuEntry first = entries.empty() ? ImagesMenuEntry{"Multibox", 7} : entries.front();
    InsertImagesWithPreset(first.tag, first.caption);
  });
  if (QToolButton* button = group->AddAction(slideshow)) button->setPopupMode(QToolButton::MenuButtonPopup);
}

}  // namespace vlm
