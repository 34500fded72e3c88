/*
 * Turns a template folder's site.ini and the contents of its frame and style sheet into project
 * settings. ReadTemplateSwitches takes the plain keys first and then derives further settings from
 * them and from text found in the files. DetectTitleImage is a separate step for the caller to run
 * afterwards. Both expect the working files of the template copy to be in place already.
 */
#include "templates/core/install/template_switches.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Typed reading of one site.ini. A key that is missing yields the fallback text, so Number gives 0
// for it.
class SiteIni {
 public:
  explicit SiteIni(std::string file) : file_(std::move(file)) {}
  std::string Text(const char* key, const char* fallback = "") const { return ReadFileValue(file_, key, fallback); }
  int Number(const char* key) const { return ParseInt(Text(key), 0); }
  bool Flag(const char* key, const char* fallback = "") const { return ParseBoolExpr(Text(key, fallback)); }

 private:
  std::string file_;
};

// A missing file counts as not holding the text. The search is case-sensitive: "<NAV" does not
// match "<nav".
bool FileHolds(const std::string& file, const std::string& text) {
  return IsFile(file) && LoadBinaryFile(file).find(text) != std::string::npos;
}

}  // namespace

// The keys are assigned even when site.ini lacks them, which stops values of the previous template
// from lingering.
void ReadTemplateSwitches(TWebIni& settings, const std::string& templateFolder) {
  const SiteIni ini(templateFolder + "site.ini");
  settings.WEBDEFTEMPLATE_TYPE = ini.Number("TEMPLATE-TYPE");
  settings.WEBDEFTEMPLATE_VERSION = ini.Number("VERSION");
  settings.DOCTYPE = ini.Text("DOCTYPE");
  settings.TEMPLBG = ini.Flag("TEMPLBG");
  settings.TEMPLATEXM3 = ini.Flag("TEMPLXM3");
  settings.WEBTEMPLATE_ART = ini.Flag("ARTISEER");
  settings.WEBTEMPLATE_ART_V3 = ini.Flag("ARTISEER3");
  settings.WEBTEMPLATE_ART_V4 = ini.Flag("ARTISEER4");
  settings.WEBTEMPLATE_ART_V4_RESP = ini.Flag("ARTISEER4_RESP");
  settings.ART_PREFIX = ini.Text("ARTISEER4_PREFIX", "art-");
  settings.WEBTEMPLATE_ART_V4_STOCKIMG = settings.WEBTEMPLATE_ART_V4 ? ini.Text("ARTISEER4_STOCKIMG") : "";
  settings.TEMPLTRANPBG = ini.Flag("TEMPLTRANPBG");
  settings.SEARCH_VISUAL = ini.Flag("SEARCH_VISUAL", "FALSE");
  settings.TEMPLATETEXTPAGEHEADER = ini.Flag("TEMPLATETEXTPAGEHEADER");
  settings.BTN_HTML = ini.Text("BTN_HTML_NEW");
  // The older key counts when BTN_HTML_NEW is absent or empty; if both are empty, InstallTemplate
  // tries to generate a button.
  if (settings.BTN_HTML.empty()) settings.BTN_HTML = ini.Text("BTN_HTML");
  settings.INPUT_CLASS = ini.Text("INPUT_CLASS");
  settings.TEMPLATEZERO = ini.Flag("TEMPLZERO");
  settings.TEMPLATEMENUHTML_WIDTH = ini.Number("TEMPLATEMENUHTML_WIDTH");
  settings.TEMPLATEMENUHTML_IWIDTH = ini.Number("TEMPLATEMENUHTML_IWIDTH");
  settings.TEMPLATE_SUBMENU = ini.Text("TEMPLATE-SUBMENU");

  const std::string frame = templateFolder + "noframes.html";
  settings.WEBTEMPLATE_NAV = FileHolds(frame, "<nav");
  // Cleared without a nav element but not switched on with one, so an existing choice survives a
  // template that has it.
  if (!settings.WEBTEMPLATE_NAV) settings.WEBTEMPLATE_NAV_DETACH = false;
  settings.TEMPLATETEXTSITENAME = FileHolds(templateFolder + "styles.css", "#sitename1{");
  settings.WEBDEFTEMPLATE_FOOTERINNF = IsFile(frame) && FileContainsText("%PAGEFOOTER%", frame);
  settings.EDITOR_BG.clear();
  if (settings.WEBTEMPLATE_ART_V4) {
    settings.HTML_OUTPUT = "HTML5";
    settings.WEBTEMPLATE_ANIMATED = false;
  } else if (settings.TEMPLATEMENUHTML_IWIDTH > 0 && !settings.WEBTEMPLATE_ART) {
    settings.WEBTEMPLATE_ANIMATED = true;
  }
  if (settings.WEBDEFTEMPLATE_TYPE == 2) settings.SPACESAVINGMENUS = true;
}

void DetectTitleImage(const std::string& projectFolder, TWebIni& settings) {
  const std::string folder = projectFolder + "template/";
  // The style sheet decides whether there is a title image; the file on disk just settles the
  // extension, with ".jpg" taken when no PNG exists. Without a title image the stored extension is
  // left as it was.
  settings.WEBTEMPLATE_ART_EIMABG = FileHolds(folder + "styles.css", "images/cti_0");
  if (settings.WEBTEMPLATE_ART_EIMABG)
    settings.WEBTEMPLATE_ART_EIMAEXT = IsFile(folder + "images/cti_0.png") ? ".png" : ".jpg";
}

}  // namespace vlm
