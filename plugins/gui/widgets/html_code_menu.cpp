/*
 * Offers the stored HTML presets as a drop-down menu on a ribbon button and puts the chosen one
 * into the page. InstallHtmlCodeMenu ties the menu to the button, FillHtmlCodeMenu lists the
 * preset names, and each entry calls InsertHtmlCodePreset with its name. The preset's code is
 * loaded only at that click.
 */
#include "plugins/gui/widgets/html_code_menu.h"

#include <QAction>
#include <QMenu>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/ribbon_dropdown.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kHtmlCodePresets = "htmlcode.ini";

void InsertHtmlCodePreset(const std::string& name) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !WebIni()) return;
  // Presets keep the code escaped, as the object's marker does.
  const std::string code = LoadPreset(kHtmlCodePresets, name, WebIni()->ProjectFolder() + "web/extimages/");
  // The project's Unicode setting takes precedence; otherwise the charset comes from the plugin
  // request for the current page.
  const int charset = WebIni()->UNICODE2 ? kUtf8Charset : PluginRequestForCurrentPage("htmlcode", "", false).charset;
  InsertPluginTag(host->Editor(), BuildHtmlCodePlugin(UrlDecode(code), charset, false));
  host->View().CaretMoved();
}

// The list's user presets (without a user file the first shipped one), a
// separator, the other shipped presets; the framing lines stay out.
void FillHtmlCodeMenu(QMenu& menu) {
  // The menu can be filled repeatedly, so the entries of the last filling go first.
  menu.clear();
  int userCount = 0;
  const std::vector<std::string> lines = SplitTextLines(LoadPresetList(kHtmlCodePresets, userCount));
  // Index at which the separator goes: 5 for a userCount of 3, 2 for 0. In a shorter list min
  // gives lines.size(), which the loop never reaches, so no separator appears.
  const size_t firstPart = std::min(lines.size(), static_cast<size_t>(userCount) + 2);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i] == kManagePresetsLine) continue;
    if (i == firstPart && !lines[i].empty()) menu.addSeparator();
    // The lambda copies the name, since lines is gone by the time an entry is clicked.
    QObject::connect(menu.addAction(QString::fromStdString(lines[i])), &QAction::triggered, &menu,
                     [name = lines[i]] { InsertHtmlCodePreset(name); });
  }
}

}  // namespace

void InstallHtmlCodeMenu(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  auto* html = window.findChild<QAction*>("atb_html");
  // Without the ribbon group or the action nothing is installed.
  if (group && html) SetRibbonDropDown(*group, *html, RefillingMenu(&window, "pop_html", FillHtmlCodeMenu));
}

}  // namespace vlm
