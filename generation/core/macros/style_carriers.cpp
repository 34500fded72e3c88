/*
 * Takes the style carriers of the content out of the body and turns them into real style and
 * script elements. The xstyle and xvstyle carriers share MoveCarriers, steered by a CarrierKind:
 * on site pages the results are gathered and put into the head, in fragments each stays where it
 * stood. TakeScript splits a carrier's ready function from its CSS. The zstyle carriers are sorted
 * whole into CSS or script, and accordion comments become scripts from the template plus CSS that
 * the caller gets back.
 */
#include "generation/core/macros/style_carriers.h"

#include <set>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_js.h"
#include "generation/core/headfix/head_insert.h"

namespace vlm {
namespace {

constexpr std::string_view kScriptOpen = "<script type=\"text/javascript\">";

// Cuts From … To (markers included) out of Block; "" when either is missing.
std::string CutOut(std::string& block, const std::string& from, const std::string& to, bool anyCase) {
  std::string part =
      anyCase ? ExtractBetweenWithMarkers(block, from, to, true) : ExtractBetweenWithMarkersCS(block, from, to, true);
  if (!part.empty()) ReplaceFirstIn(block, part, "");
  return part;
}

struct CarrierKind {
  std::string open, close, tagName;
  bool isX = true;  // "<xstyle>": scroll bars, ready functions in any case,
                    // footers without scripts
};

// The block's ready function cut out into a script element ("" when none).
std::string TakeScript(std::string& block, const CarrierKind& kind, bool& scrollbar) {
  // The cut runs to the first ")});", so a rule followed by a ready function that ends in
  // "hide()});" leaves just the rule in the block.
  if (!kind.isX) {
    std::string part = CutOut(block, "$(document).ready(function()", ")});", false);
    return part.empty() ? "" : "\r\n" + std::string(kScriptOpen) + "\r\n" + part + "\r\n</script>";
  }
  // A scroll bar call closes its options with "});" and the ready function adds another, hence the
  // longer end marker.
  if (Contains(block, ".scrollbar({")) {
    std::string part = CutOut(block, "$(document).ready(function(){", "});});", false);
    block = std::string(kScriptOpen) + "\r\n" + part + "\r\n</script>\r\n" + block;
    scrollbar = true;
    // The script already stands in front of the block, so nothing is returned. On site pages it
    // therefore travels with the styles and is not dropped for footers.
    return {};
  }
  std::string part = CutOut(block, "$(document).ready(function(){", ")});", true);
  return part.empty() ? "" : "\r\n" + std::string(kScriptOpen) + "\r\n" + part + "\r\n</script>\r\n";
}

// Fragments keep each carrier where it stood, turned into script and style.
std::string MoveCarriersInPlace(const std::string& html, const CarrierKind& kind, const CarrierPlace& place,
                                bool& scrollbarUsed) {
  std::string text = html;
  while (Contains(text, kind.open)) {
    const std::string found = ExtractBetweenWithMarkersCS(text, kind.open, kind.close, true);
    // Without this an opening marker that is never closed would keep the loop running for ever.
    if (found.empty()) break;
    // One replacement renames the opening and the closing tag. It also removes the opening marker,
    // so the next turn finds the next carrier.
    std::string block = ReplaceAll(found, kind.tagName, "style");
    bool scrollbar = false;
    std::string script = TakeScript(block, kind, scrollbar);
    scrollbarUsed = scrollbarUsed || scrollbar;
    // A page in a folder has to climb one level to reach the images: "url(extimages/a.png)"
    // becomes "url(../extimages/a.png)".
    if (place.inFolder) ReplaceAllCasesIn(block, "url(extimages/", "url(../extimages/");
    ReplaceFirstIn(text, found, script + block);
  }
  return text;
}

// Site pages: one scan takes every carrier out (equal ones once) and their
// styles and scripts go into the head together, so a page with many
// carriers is read a fixed number of times.
std::string MoveCarriers(const std::string& html, const CarrierKind& kind, const CarrierPlace& place,
                         bool& scrollbarUsed) {
  if (!place.sitePage) return MoveCarriersInPlace(html, kind, place, scrollbarUsed);
  std::string text;
  text.reserve(html.size());
  std::string blocks, scripts;
  std::set<std::string> seenBlocks, seenScripts;
  size_t at = 0;
  while (true) {
    const size_t open = html.find(kind.open, at);
    if (open == std::string::npos) break;
    const size_t close = html.find(kind.close, open + kind.open.size());
    if (close == std::string::npos) break;  // an unclosed carrier and the rest stay
    text.append(html, at, open - at);
    at = close + kind.close.size();
    // The position has already moved behind the closing marker, so the piece includes both
    // markers.
    std::string found = html.substr(open, at - open);
    // Carriers are compared as whole text before any change. A repeated one still disappears from
    // the page but adds nothing to the head.
    if (!seenBlocks.insert(found).second) continue;
    std::string block = ReplaceAll(found, kind.tagName, "style");
    bool scrollbar = false;
    std::string script = TakeScript(block, kind, scrollbar);
    scrollbarUsed = scrollbarUsed || scrollbar;
    if (place.inFolder) ReplaceAllCasesIn(block, "url(extimages/", "url(../extimages/");
    blocks += block;
    // Two different carriers may hold the same ready function, which must run only once. Footers
    // of the xstyle kind give up the script but keep their styles.
    if (!script.empty() && (!kind.isX || !place.footer) && seenScripts.insert(script).second) scripts += script;
  }
  text.append(html, at);
  if (!blocks.empty()) {
    if (!Contains(text, "<!--endscripts-->")) ReplaceFirstIn(text, "</head>", "<!--endscripts-->\r\n</head>");
    // The marker is written back behind the styles, so a later insertion still finds it and lands
    // after them.
    ReplaceFirstIn(text, "<!--endscripts-->", blocks + "<!--endscripts-->");
  }
  if (!scripts.empty()) text = InsertIntoPageHead(text, scripts, {});
  return text;
}

}  // namespace

std::string MoveZStyles(const std::string& html) {
  constexpr std::string_view kOpen = "<zstyle>", kClose = "</zstyle>";
  std::string text;
  text.reserve(html.size());
  std::string css, scripts;
  size_t at = 0;
  while (true) {
    const size_t open = html.find(kOpen, at);
    if (open == std::string::npos) break;
    const size_t close = html.find(kClose, open + kOpen.size());
    if (close == std::string::npos) break;
    text.append(html, at, open - at);
    const std::string content = html.substr(open + kOpen.size(), close - open - kOpen.size());
    at = close + kClose.size();
    // A carrier with a ready function counts as script in full; nothing is split out of it as CSS.
    if (!Contains(content, "$(document).ready(function()"))
      css += content + "\r\n";
    else
      scripts += std::string(kScriptOpen) + content + "</script>";
  }
  text.append(html, at);
  if (!scripts.empty()) text = InsertIntoPageHead(text, scripts, {.atScriptsMarker = true});
  if (!css.empty()) InsertStyleBlock(text, css);
  return text;
}

std::string MoveXStyles(const std::string& html, const CarrierPlace& place, bool& scrollbarUsed) {
  // MoveCarriers only ever sets the flag to true, so an old value of the caller has to be cleared
  // first.
  scrollbarUsed = false;
  return MoveCarriers(html, {"<xstyle type=\"text/css\">", "</xstyle>", "xstyle", true}, place, scrollbarUsed);
}

std::string MoveXvStyles(const std::string& html, const CarrierPlace& place) {
  // TakeScript returns before its scroll bar test for this kind, so the flag cannot change and is
  // not passed on.
  bool unused = false;
  return MoveCarriers(html, {"<xvstyle type=\"text/css\">", "</xvstyle>", "xvstyle", false}, place, unused);
}

std::string ExpandAccordions(const std::string& html, const std::string& templateFolder, std::string& css) {
  std::string text = html;
  while (Contains(text, "<!--<toggler")) {
    const std::string comment = ExtractBetweenWithMarkersCS(text, "<!--<toggler", "-->", true);
    if (comment.empty()) break;
    // Equal comments all go at once, so a repeated one yields a single script, and the loop moves
    // on to a different comment.
    ReplaceAllIn(text, comment, "");
    // The space before the name keeps it from matching the end of a longer attribute name, such as
    // "id" in "grid". Quotes are escaped because the values go into the template's script.
    auto value = [&](const char* name) {
      return JsEscapeQuotes(ExtractBetweenCS(comment, std::string(" ") + name + "=\"", "\"", "", true));
    };
    std::string active = value("rel");
    if (active.empty()) active = "1";
    const std::string toggler = value("tog");
    std::string block = GetSiteIniSection(templateFolder, ProgramFolder(), "ACCORDION_JQUERY");
    ReplaceAllIn(block, "%UL_ID%", value("id"));
    ReplaceAllIn(block, "%ACTIVE%", active);
    ReplaceAllIn(block, "%DIV_TOGGLER%", toggler);
    ReplaceAllIn(block, "%DIV_ELEMENT%", value("ele"));
    if (!block.empty()) text = InsertIntoPageHead(text, block, {});
    // The caller's CSS is appended to, not replaced, and the rule is added even if the template
    // has no accordion block. A tog value of "t1" gives a rule for "div.t1".
    css += "div." + toggler + "{cursor:pointer;outline:0;}\r\n";
  }
  return text;
}

}  // namespace vlm
