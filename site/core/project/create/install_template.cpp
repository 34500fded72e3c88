/*
 * Checks that the requested style exists, falls back to the default one if not, and then records
 * the choice in the settings. The rest depends on order: the settings are saved, the project's
 * template copy is emptied, and loading the settings fills it again.
 */
#include "site/core/project/create/install_template.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Both ids become parts of a path, so anything but a single name is turned away before the disk is
// asked. An empty result means the style cannot be used.
std::string StyleSiteIni(const std::string& templateId, const std::string& styleId) {
  if (!IsSingleEntryName(templateId) || !IsSingleEntryName(styleId)) return "";
  const std::string siteIni = ProgramFolder() + "webtemplates/" + templateId + "/" + styleId + "/site.ini";
  return PathExists(siteIni) ? siteIni : "";
}

}  // namespace

void InstallProjectTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId) {
  std::string templateName = templateId, styleName = styleId;
  std::string siteIni = StyleSiteIni(templateName, styleName);
  if (siteIni.empty()) {
    ShowMessage("Template " + templateId + "/" + styleId + " is not installed; the project uses " + kDefaultTemplate +
                    "/" + kDefaultTemplateStyle + ".",
                kIconWarning);
    templateName = kDefaultTemplate;
    styleName = kDefaultTemplateStyle;
    siteIni = StyleSiteIni(templateName, styleName);
  }
  settings.WEBDEFTEMPLATE = templateName;
  settings.WEBDEFTEMPLATESTYLE = styleName;
  // A style that gives no type counts as type 1, and one without a version as version 0.
  settings.WEBDEFTEMPLATE_TYPE = ParseInt(ReadFileValue(siteIni, "TEMPLATE-TYPE", "1"), 1);
  settings.WEBDEFTEMPLATE_VERSION = ParseInt(ReadFileValue(siteIni, "VERSION", "0"), 0);
  settings.HTML_OUTPUT = "HTML5";
  // The new names must be in the file before LoadSettings below reads it back, or the old template
  // would return.
  settings.SaveSettings();
  DeleteFolder(settings.ProjectFolder() + "template/", true, false);
  settings.LoadSettings();  // copies the new template into the emptied folder
}

}  // namespace vlm
