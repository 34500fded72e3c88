/*
 * Puts a template style into a project and brings settings, output values, menus and background in
 * line with it. InstallTemplate drives the steps: copy the style folder, read the switches from
 * the copy, add a button or the blocks layout where needed, then publish the result. The order
 * carries the data, since each later step reads settings or files that an earlier one wrote.
 * Global project values and the main window receive the outcome.
 */
#include "templates/core/install/template_installation.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/button_metrics.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/project_services.h"
#include "site/core/project/project.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/download/template_thumbnail.h"
#include "templates/core/install/button_convertor.h"
#include "templates/core/install/project_styles.h"
#include "templates/core/install/template_background.h"
#include "templates/core/install/template_folders.h"
#include "templates/core/install/template_switches.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// The ".def" files are the pristine versions and overwrite the working files that came with the
// style folder. The user's own rules are added after that, because restoring styles.css would wipe
// them out.
void CopyStyleFolder(const std::string& projectFolder, const std::string& styleFolder) {
  const std::string copy = projectFolder + "template/";
  ReplaceTemplateFolder(projectFolder, styleFolder, copy);
  CopyFileTo(copy + "styles.def", copy + "styles.css");
  CopyFileTo(copy + "noframes.def", copy + "noframes.html");
  CopyFileTo(copy + "textstyles.def", copy + "textstyles.css");
  ReapplyProjectStyles(projectFolder);
  LoadTemplateThumbnail(styleFolder);
}

// The third blocks layout: box CSS for the template's blocks, and with Shift
// the converted template written back into the store.
void ConvertToBlocksLayout(TWebIni& settings, const std::string& projectFolder, const std::string& styleFolder,
                           bool writeBack) {
  if (settings.BTN_HTML.empty()) TbuttonConvertor().Convert(settings);
  settings.TEMPLATEXM3 = true;
  // TEMPLATEXM3 is already set here, so the project uses the blocks layout even when nothing is
  // written to the store.
  if (!writeBack || styleFolder.empty() || !IsFolder(styleFolder)) return;
  settings.SEARCH_VISUAL = true;
  const std::string copy = projectFolder + "template/";
  // The added line makes ReadTemplateSwitches find TEMPLXM3 at the next install from the store. A
  // site.ini without "TEMPLXM2=TRUE" is written as it is.
  SaveTextFile(styleFolder + "site.ini",
               ReplaceFirst(LoadTextFile(copy + "site.ini"), "TEMPLXM2=TRUE", "TEMPLXM2=TRUE\r\nTEMPLXM3=TRUE"));
  CopyFileTo(copy + "styles.css", styleFolder + "styles.css");
}

// Has to follow the button and layout conversion, which can still change BTN_HTML.
void RefreshOutputValues(const TWebIni& settings) {
  ProjectValues& values = projectValues();
  values.buttonHtml = settings.BTN_HTML;
  SetHtmlFlavour(values, settings.HTML_OUTPUT, settings.DOCTYPE);
  values.artTemplate = settings.WEBTEMPLATE_ART;
  ProjectOutputValues& output = projectOutputValues();
  // XHTML needs empty elements closed, as in "<br />", where HTML writes "<br>".
  output.tagEnd = settings.IsXhtml() ? " />" : ">";
  output.templateClassPrefix = settings.ART_PREFIX;
  SetStyleSelectors(values, settings.ART_PREFIX);
}

void SetMenuOptions(TWebIni& settings) {
  if (settings.WEBTEMPLATE_ART || settings.TEMPLATEXM3) {
    settings.USETEXTPHEADERS = true;
    settings.SUBSUBINMENU = true;
    settings.USESUBSUBINMENU = true;
    // Assigned both ways: a type other than 2 turns the setting off here, whereas
    // ReadTemplateSwitches just turns it on for type 2.
    settings.SPACESAVINGMENUS = settings.WEBDEFTEMPLATE_TYPE == 2;
  }
  TProject* project = Project();
  // The settings may belong to something other than the open project; without the pointer
  // comparison its menus would get the options of a different template.
  if (!project || project->settings.get() != &settings || !project->webModule) return;
  TWeb_Module& module = *project->webModule;
  // The lookup uses the template and style names, so InstallTemplate must store them in the
  // settings beforehand.
  module.menuOptions = settings.WEBTEMPLATE_ART ? ArtTemplateMenuOptions(settings.WEBDEFTEMPLATE_TYPE)
                                                : GetStyleEntry(templateLists().serverList, settings.WEBDEFTEMPLATE,
                                                                settings.WEBDEFTEMPLATESTYLE);
  projectServices().UpdateMenuOptions(module, module.menuOptions);
}

}  // namespace

void LoadTemplateThumbnail(const std::string& styleFolder) {
  const std::string picture = TemplateThumbnailFile(styleFolder);
  // With no thumbnail the window keeps the picture it shows.
  if (!picture.empty()) mainWindowPort().ShowTemplatePicture(picture);
}

void InstallTemplate(TWebIni& settings, const std::string& projectFolder, const std::string& templateName,
                     const std::string& styleName, bool copyStyleFolder, bool keepUserFiles) {
  ClearSiteIniTemplateText();
  const std::string styleFolder = StyleFolder(templateName, styleName);
  if (copyStyleFolder) {
    // keepUserFiles matters just when the style folder is to be copied; a plain reread of the
    // switches leaves the user's files alone.
    if (!keepUserFiles) ResetTemplateUserFiles(projectFolder, true);
    if (!styleFolder.empty() && IsFolder(styleFolder)) CopyStyleFolder(projectFolder, styleFolder);
  }
  const std::string copy = projectFolder + "template/";
  // Comes after the copy, so that the switches are those of the new style, and before all steps
  // that test them. It also overwrites BTN_HTML and TEMPLATEXM3, which the conversions below may
  // set again.
  ReadTemplateSwitches(settings, copy);
  settings.WEBDEFTEMPLATE = templateName;
  settings.WEBDEFTEMPLATESTYLE = styleName;
  if (settings.WEBTEMPLATE_ART_V3 || settings.WEBTEMPLATE_ART_V4) DetectTitleImage(projectFolder, settings);
  // Button markup supplied by the template has priority; Convert would replace it.
  if (settings.BTN_HTML.empty()) TbuttonConvertor().Convert(settings);
  // Read once, so the decision to convert and the decision to write back agree even if the key is
  // released meanwhile. A template with TEMPLATEXM3_READY is converted without Shift, but then not
  // written back.
  const bool shift = IsKeyDown(VK_SHIFT);
  if (ParseBoolExpr(ReadFileValue(copy + "site.ini", "TEMPLATEXM3_READY", "")) || shift)
    ConvertToBlocksLayout(settings, projectFolder, styleFolder, shift);
  RefreshOutputValues(settings);
  mainWindowPort().EnablePageMenuHtml(settings.TEMPLATEMENUHTML_WIDTH > 0);
  if (!IsFile(copy + "tm.bmp"))
    for (const char* bullet : {"bullet1.gif", "bullet2.gif"})
      CopyFileTo(SharedTemplateFolder() + "images/" + bullet, copy + "images/" + bullet);
  SetMenuOptions(settings);
  // Runs after the button rule is in styles.css, because it may save that whole sheet as
  // styles.def too. Passing copyStyleFolder keeps a plain reread from altering the sheets.
  ApplyTemplateBackground(settings, projectFolder, copyStyleFolder);
  if (!settings.BTN_HTML.empty())
    LoadTemplateButtonMetrics(projectFolder, settings);
  else
    projectValues().button = ButtonMetrics{};
}

}  // namespace vlm
