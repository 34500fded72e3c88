/*
 * Takes a header block from the template's ini text and adjusts it by string replacement: first
 * the picture tag for XHTML, then the alignment, then the closing marker. The work is done on a
 * copy, so the template itself stays as it was.
 */
#include "generation/core/engine/page_header.h"

#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string CloseFirstImageTag(const std::string& header) {
  // The tag comes back with both markers, so its last character is the ">" that is cut off below:
  // <img src="a"> becomes <img src="a" />. A tag that already holds "/>" is left alone.
  const std::string tag = ExtractBetweenWithMarkersCS(header, "<img", ">", true);
  if (tag.empty() || tag.find("/>") != std::string::npos) return header;
  return ReplaceFirst(header, tag, tag.substr(0, tag.size() - 1) + " />");
}

}  // namespace

std::string GetPageHeaderTemplate(const TWebIni& settings, const std::string& templateFolder,
                                  const std::string& programFolder) {
  // The setting counts from 0 and the fields from 1, hence the added 1: 0 picks "left", 2 picks
  // "right".
  const std::string word = GetField("left|center|right|", settings.PAGEHEADERSALIGN + 1);
  std::string header =
      GetSiteIniSection(templateFolder, programFolder, settings.USETEXTPHEADERS ? "PAGEHEADERTEXT" : "PAGEHEADER",
                        settings.userTemplateFolder);
  if (settings.IsXhtml()) header = CloseFirstImageTag(header);
  if (PosText("align=\"", header) > 0) {
    // The old value is read first so that the whole attribute can be replaced, whatever alignment
    // it named.
    const std::string value = ExtractBetween(header, "align=\"", "\"");
    ReplaceFirstNoCaseIn(header, "align=\"" + value + "\"", "align=\"" + word + "\"");
  } else if (PosText("class=\"pageheader\"", header) == 0) {
    // Reached only when the block has neither an align attribute nor the pageheader class; a block
    // with that class and no align keeps its markup unchanged.
    ReplaceFirstNoCaseIn(header, "<td", "<td align=\"" + word + "\"");
  }
  return header + "<!--pheader-->";
}

}  // namespace vlm
