/*
 * Turns an HTML poll's marker into the page's placeholder element, its start script and, for polls
 * without useclass, its own CSS. The id cleaned by PollIdOf is the link between these parts and is
 * also noted in the settings, so it is worked out first and used everywhere instead of the raw
 * entry.
 */
#include "plugins/core/polls/html_poll_widget.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/core/settings/tagged_settings.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The id names elements, classes and the poll in the site's script: digits only.
std::string PollIdOf(const std::string& marker) {
  std::string id;
  for (char c : ReadTagValue(marker, "poll_id", "1"))
    if (c >= '0' && c <= '9') id += c;
  return id.empty() ? "1" : id;
}

void NoteUsedHtmlPoll(TWebIni& settings, const std::string& id) {
  std::string& used = settings.POLL_USEDIDS;
  // The bars on both sides keep id "1" from matching inside "|12|". An empty list gets its leading
  // bar first, so ids 3 and 12 end up as "|3|12|".
  if (Contains(used, "|" + id + "|")) return;
  if (used.empty()) used = "|";
  used += id + "|";
}

}  // namespace

HtmlPollOutput GeneratePollHtmlPlugin(const std::string& marker, const std::string& pageFolder, TWebIni* settings) {
  HtmlPollOutput out;
  const std::string id = PollIdOf(marker);
  const bool useClass = ReadTagValue(marker, "useclass") == "1";
  const bool multiColors = ParseInt(ReadTagValue(marker, "res_colors", "0"), 0) == 1;
  // The loader's text is URL-decoded from the marker and then HTML-encoded, so a label with "<"
  // shows as text.
  out.html = "<div id=\"poll_" + id + "\" class=\"poll_" + id + (multiColors ? " multi" : "") +
             "\" style=\"text-align:left\">\r\n<div class=\"pc\"></div>\r\n<p class=\"loader\">" +
             HtmlEncode(UrlDecode(ReadTagValue(marker, "loading_label"))) + "</p>\r\n</div>";
  if (!useClass) {
    out.css =
        HtmlPollCss(id, ReadTagValue(marker, "barwidth", "250"), UrlDecode(ReadTagValue(marker, "poll_css")),
                    UrlDecode(ReadTagValue(marker, "fonttitle_css")), UrlDecode(ReadTagValue(marker, "fontanswer_css")),
                    UrlDecode(ReadTagValue(marker, "container_css")), ReadTagValue(marker, "bar_color", "3399CC"));
  }
  // root tells the script whether the page lies in the site root, which is the case when
  // pageFolder is empty.
  out.script = "$(document).ready(function(){$(\"#poll_" + id + "\").poll({id:\"" + id +
               "\",root:" + (pageFolder.empty() ? "1" : "0") + "});});";
  if (settings) NoteUsedHtmlPoll(*settings, id);
  if (!useClass && multiColors) {
    const std::string answers = UrlDecode(ReadTagValue(marker, "lines"));
    // Line breaks separate the answers, so two breaks mean three answers and the rules .bar1 to
    // .bar3. k starts at 1 because it also picks the colour field: .bar1 takes ff9900, .bar2 takes
    // 66cc00.
    const int count = CountChar('\n', answers) + 1;
    for (int k = 1; k <= count; ++k)
      out.css += ".poll_" + id + " .bar" + std::to_string(k) + "{background:#" +
                 GetField("ff9900|66cc00|3399cc|dd0000|800080|003951|", k) + "}\r\n";
  }
  return out;
}

}  // namespace vlm
