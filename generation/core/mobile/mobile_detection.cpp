/*
 * Works on marker comments in page text: a detection marker in the head scripts gives way to the
 * matching template section, the same markers are read back as a number, and the mobile body style
 * goes in behind the scripts marker. Both functions that read the detection markers look for the
 * iPhone one first, so a text with both counts as iPhone detection.
 */
#include "generation/core/mobile/mobile_detection.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/pipeline/template_section.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr const char* kIphoneMarker = "<!--iphone_detection-->";
constexpr const char* kScreenMarker = "<!--mobile_detection-->";

// Script, blog, shop and lister pages have no mobile page to send visitors to.
bool HasNoMobilePage(int type) { return IsScriptPageType(type) || IsSubRecordType(type); }

}  // namespace

std::string InsertMobileDetectionScript(const TWebIni& settings, Dataset& page, const std::string& scripts) {
  if (HasNoMobilePage(PageTypeOf(page))) return ReplaceAll(ReplaceAll(scripts, kIphoneMarker, ""), kScreenMarker, "");
  const char* marker = Contains(scripts, kIphoneMarker)   ? kIphoneMarker
                       : Contains(scripts, kScreenMarker) ? kScreenMarker
                                                          : nullptr;
  if (!marker) return scripts;
  // Comparing pointers is enough, because marker was assigned from these very constants.
  const std::string section = marker == kIphoneMarker ? "IPHONE_DETECTION" : "SCREEN_DETECTION";
  const std::string mobileName = "i_" + GetPageFileName(page, nullptr, false);
  // A page file called about.html gives i_about.html for %PAGE_NAME%. Only the first occurrence of
  // the chosen marker is replaced.
  return ReplaceFirst(scripts, marker, ReplaceAll(PageSection(settings, section), "%PAGE_NAME%", mobileName));
}

int PageHasMobileDetection(const TWebIni& settings, Dataset& page, bool force) {
  if (settings.TEMPLATE_RESPONSIVE && !force) return 0;
  const std::string scripts = FieldTextOrEmpty(page, "W_PAGESCRIPTS");
  if (Contains(scripts, kIphoneMarker)) return 1;
  if (Contains(scripts, kScreenMarker)) return 2;
  return 0;
}

std::string InsertMobileBodyStyle(const TWebIni& settings, const std::string& mobileCss, const std::string& html) {
  const std::string css = ExtractBetween(mobileCss, "<i_body>", "</i_body>", "background:#232323;");
  const std::string style = ReplaceAll(
      GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "MOBILE_BODY_STYLE"), "%i_body_css%", css);
  // The marker is written back in front of the style, so later steps can still find it.
  return ReplaceFirst(html, "<!--scripts-->", "<!--scripts-->\r\n<style type=\"text/css\">\r\n" + style + "</style>");
}

}  // namespace vlm
