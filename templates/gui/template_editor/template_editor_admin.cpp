// The template editor's administration tab: the site's online administration
// as a sample, in the preset and chart colours the user picks.
#include "templates/gui/template_editor/template_editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <tuple>

#include <algorithm>

#include "commands/gui/tables/table_block_presets_window.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "generation/core/engine/template_files.h"
#include "templates/core/template_editor/element_positions.h"
#include "templates/core/template_editor/element_selection.h"
#include "templates/core/template_editor/preview_sources.h"
#include "templates/core/template_editor/admin_preview.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_template_colours.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/pick_color.h"
#include "specialpages/core/admin/admin_css.h"
#include "templates/core/template_editor/menu_layout.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/elements/element_editor.h"
#include "templates/gui/menu_styles/style_explorer_dialog.h"
#include "templates/gui/site_title/site_title_dialog.h"
#include "templates/gui/template_editor/menu_layout_panel.h"
#include "templates/gui/template_editor/menu_state_font_group.h"

namespace vlm {

// The sheet of the administration as the template shows it, from the
// project's preset with the user's own part; the presets listed.
void Tfrm_templateEditor::LoadAdministration(const TWebIni& settings) {
  // The list is cleared before it is filled, so opening another project's settings does not leave
  // the earlier names in it. Filling it does not start ChooseAdminPreset, which hangs on the box's
  // activated signal and so needs a choice by the user.
  const std::string shared = SharedTemplateFolder(ProgramFolder());
  cmb_ca_layout->clear();
  for (const std::string& name :
       SplitTextLines(ExtractBetween(LoadTextFile(shared + "images/ca_layouts.css"), "[layouts]", "[END]")))
    if (!Trim(name).empty()) cmb_ca_layout->addItem(QString::fromStdString(Trim(name)));
  // findText gives -1 for a preset that is not in the list; the first entry is then shown.
  const int preset = cmb_ca_layout->findText(QString::fromStdString(settings.CA_LAYOUT));
  cmb_ca_layout->setCurrentIndex(preset >= 0 ? preset : 0);
  edits_.adminPreset = cmb_ca_layout->currentText().toStdString();
  // This comes before ca.css is loaded below; in the other order the editor would hold the sheet
  // from before this call.
  WriteCentralAdminCss(settings, ProgramFolder(), true);
  // Pictures are named one folder lower here: url(../images/a.png) becomes url(images/a.png).
  edits_.adminCss = ReplaceAll(LoadTextFile(templateFolder_ + "ca.css"), "url(../", "url(");
  for (const char* script : {"jquery.js", "jquery_utils.js"}) CopyFileOver(shared + script, templateFolder_ + script);
}

// The pending edit is committed first because the new sheet takes over the user's part from
// edits_.adminCss, and an edit still in the panels would miss that.
void Tfrm_templateEditor::ChooseAdminPreset() {
  CommitPendingEdit();
  const std::string preset = cmb_ca_layout->currentText().toStdString();
  const std::string shared = SharedTemplateFolder(ProgramFolder());
  // The old sheet is read as the second argument before the result replaces it. The chart colours
  // are then taken from the new sheet, so colours picked under the former preset give way to it.
  edits_.adminCss = WithAdminUserPart(GetCaLayoutCss(ProgramFolder(), preset), edits_.adminCss);
  edits_.chartColours = SplitChartColours(GetChartColorsFromCss(edits_.adminCss));
  // The preset's pictures go with it into the template and the site.
  if (const TWebIni* settings = WebIni())
    for (const std::string& picture : AdminCssPictures(edits_.adminCss))
      if (IsFile(shared + "images/" + picture))
        for (const std::string& folder : {templateFolder_ + "images/", settings->ProjectFolder() + "web/images/"}) {
          // The folder has to exist before the copy. A picture that the shared images folder lacks
          // is passed over.
          EnsureFolder(folder);
          CopyFileOver(shared + "images/" + picture, folder + picture);
        }
  edits_.adminPreset = preset;
  edits_.adminCssChanged = true;
  // The rule in the panels came from the sheet just replaced, so it no longer counts as loaded.
  adminRuleLoaded_ = false;
  BuildAdminPreview();
}

// Puts the sheet, the layout and the chart colours being edited together with the page sources and
// sends the browser to the files written from them. Without settings or a current page the browser
// keeps what it shows.
void Tfrm_templateEditor::BuildAdminPreview() {
  TWebIni* settings = WebIni();
  AdminPreviewSources sources;
  if (!settings || !ReadPreviewSources(sources.page)) return;
  sources.adminCss = edits_.adminCss;
  // This one answer picks both the layout section and the style sheet name passed on below, so the
  // two stay in step.
  sources.fullscreen = IsFullscreenAdminPreset(cmb_ca_layout->currentText().toStdString());
  const std::string chrome = LoadTextFile(SharedTemplateFolder(ProgramFolder()) + "dialogs_chrome.ini");
  sources.layout = ExtractBetween(chrome, sources.fullscreen ? "[CA_LAYOUT_FULLSCREEN]" : "[CA_LAYOUT]", "[END]");
  // The order matters: the settings get the sheet's colours if they have none, and the edited
  // colours are then filled from the settings. A filled first slot means colours are already being
  // edited, and they are kept.
  if (settings->CA_GRAPH_COLORS.empty()) settings->CA_GRAPH_COLORS = GetChartColorsFromCss(edits_.adminCss);
  if (edits_.chartColours[0].empty()) edits_.chartColours = SplitChartColours(settings->CA_GRAPH_COLORS);
  sources.chartColours = edits_.chartColours;
  const PreviewFiles files = vlm::BuildAdminPreview(*settings, sources);
  // The member is reached through this because the local string chrome hides it. Text styles not
  // read yet count as an empty sheet.
  this->chrome->Navigate(WritePreviewFiles(*settings, files, edits_.textStyles.value_or(""), sources.page.stamp,
                                           sources.fullscreen ? "stylesnf2.css" : "stylesnf.css"),
                         true);
}

// A chart colour of the administration's statistics, picked from a palette.
void Tfrm_templateEditor::PickChartColour(const std::string& name) {
  // The order is that of the slots in edits_.chartColours: a_chart_grid stands at index 2 and so
  // changes slot 2.
  static const char* const kNames[4] = {"a_chart_color1", "a_chart_color2", "a_chart_grid", "a_chart_label"};
  for (int k = 0; k < 4; ++k) {
    if (name != kNames[k]) continue;
    int opacity = 100;
    const TColor chosen = PickColorWithPalette(HtmlToColor(edits_.chartColours[k]), opacity);
    const std::string colour = ColorToHtml(chosen);
    // With clNone or the colour already set, nothing is marked as changed and the preview is not
    // rebuilt.
    if (chosen == clNone || colour == edits_.chartColours[k]) return;
    edits_.chartColours[k] = colour;
    edits_.adminCssChanged = true;
    BuildAdminPreview();
  }
}

}  // namespace vlm
