/*
 * Reads a page's body and head out of the engine's page buffer and builds a head from the template
 * when the buffer yields none. GetPageBody and GetPageHead leave the buffer itself unchanged;
 * GetPageBody also stores the body tag in the working frame. BuildAltHeader fills the template's
 * macros in a fixed order, with the record's own texts last.
 */
#include "generation/core/compose/page_frame.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/macros/date_macros.h"
#include "generation/core/passes/page_body.h"
#include "generation/core/pipeline/page_head.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "vlm_version.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

constexpr const char* kPlainDoctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">";

// The source is looked for between the "main1" name and the end of that tag: <frame name="main1"
// src="a.htm"> gives an inline frame showing a.htm.
std::string InlineFrameFor(const std::string& buffer) {
  const std::string tag = ExtractBetween(buffer, "<frame name=\"main1\"", ">");
  const std::string source = ExtractBetweenCS(tag, "src=\"", "\"");
  return "<iframe name=\"extern\" src=\"" + source +
         "\" height=\"1000\" width=\"99%\" align=\"bottom\" scrolling=\"auto\"></iframe>";
}

// A record text for the head (title, description, keywords).
std::string HeadText(Dataset& page, const char* column) {
  // A missing column gives empty text, so its macro vanishes from the head instead of showing.
  const std::optional<Field> field = page.FindField(column);
  return field ? HtmlAttributeText(field->AsString()) : std::string();
}

}  // namespace

std::string GetPageBody(TWebTemplate& engine) {
  // This comes before the split, so a frameset page leaves the working frame's scratch body tag as
  // it was.
  if (FindAsciiNoCase(engine.pageBuffer, "frame name=\"main1\"") != std::string::npos) {
    return InlineFrameFor(engine.pageBuffer);
  }
  std::string droppedScripts;
  const SplitPage split = SplitPageHtml(engine.pageBuffer, false, droppedScripts);
  engine.workingFrame.scratchBodyTag = split.bodyTag;
  return split.body;
}

std::string GetPageHead(TWebTemplate& engine, const std::string& category) {
  const std::string bodyTag = GetBodyTag(engine.pageBuffer);
  // The body tag is the end marker and stays in the result, so the head returned here already
  // opens the body.
  std::string head = ExtractBetweenWithMarkersCS(engine.pageBuffer, "<!DOCTYPE", bodyTag, true);
  if (head.empty()) return BuildAltHeader(engine, category);
  if (engine.settings.WEBTEMPLATE_ART_V4_RESP) {
    const std::string prefix = engine.pageFolder.empty() ? "" : "../";
    // The responsive style sheet follows the first one, so its rules win where both are equally
    // specific. A page in a folder gets "../style.responsive.css", a page in the root the bare
    // name. A head without this exact text stays as it is.
    ReplaceFirstIn(head, "rel=\"stylesheet\">",
                   std::string("rel=\"stylesheet\">") + kCrLf + "<link rel=\"stylesheet\" href=\"" + prefix +
                       "style.responsive.css\" media=\"all\">" + kCrLf +
                       "<meta name=\"viewport\" content=\"initial-scale = 1.0, maximum-scale = 1.0, "
                       "user-scalable = no, width = device-width\">");
  }
  return head;
}

std::string BuildAltHeader(TWebTemplate& engine, const std::string& category) {
  const TWebIni& settings = engine.settings;
  // The project's doctype wins; the plain one serves only when that setting is empty.
  const std::string doctype = settings.DOCTYPE.empty() ? kPlainDoctype : settings.DOCTYPE;
  std::string head = doctype + kCrLf + Trim(engine.GetTemplateSection("ALT-HEADER"));
  head = InsertPageMeta(settings, engine.dataset, head, category, false);
  ReplaceFirstIn(head, "%GENERATOR%", std::string(kApplicationTitle) + " " + build::kFileVersion);
  head = ApplyPageBodyAndScripts(engine.dataset, ExpandDateMacro(head), false, engine.settings);
  // The record's texts come after the generator, date and script steps, so a title that holds such
  // a macro shows it as written. The three replacements still run one after another: "%KEYWORDS%"
  // in a title would be filled by the last.
  ReplaceAllIn(head, "%TITLE%", HeadText(engine.dataset, "W_WAPPAGE"));
  ReplaceAllIn(head, "%DESCRIPTION%", HeadText(engine.dataset, "W_METADESCRIPTION"));
  return ReplaceAll(head, "%KEYWORDS%", HeadText(engine.dataset, "W_METAKEYWORDS"));
}

std::string InsertCharsetMeta(const TWebTemplate& engine, const std::string& html, int charset) {
  if (FindAsciiNoCase(html, "<meta http-equiv=\"content-type\"") != std::string::npos ||
      FindAsciiNoCase(html, "<meta charset=") != std::string::npos) {
    return html;
  }
  // Only a plain "<head>" in any case of letters is found; with attributes on it, the html is
  // returned unchanged.
  const size_t head = FindAsciiNoCase(html, "<head>");
  if (head == std::string::npos) return html;
  const std::string name = engine.settings.UNICODE2 ? "UTF-8" : GetHtmlCharset(charset);
  std::string result = html;
  // The 6 is the length of "<head>", which puts the declaration first in the head, ahead of the
  // title and other text it applies to.
  result.insert(head + 6, "\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=" + name + "\">");
  return result;
}

}  // namespace vlm
