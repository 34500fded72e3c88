/*
 * Finishes a page by changing its HTML in a fixed order: body attributes, head scripts, then the
 * steps for online-editable pages. GetPageBodyBackground works out the attributes from the page
 * record or the settings and may copy a picture into the site on the way, so calling it is more
 * than a lookup. Each text step takes the HTML of the one before and returns a changed copy. A
 * missing text column counts as empty and a missing page type as 0.
 */
#include "generation/core/passes/page_body.h"

#include <exception>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/outside_services.h"
#include "generation/core/passes/editable_area_tags.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_data_files.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

bool HoldsAnyCase(std::string_view text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string_view::npos;
}

std::string FieldText(Dataset& page, std::string_view column) {
  return page.HasField(column) ? page.FieldByName(column).AsString() : std::string();
}

// The template's background colour put into a "background:" that has none.
std::string WithTemplateColour(const std::string& attributes, const TWebIni& settings) {
  const std::string& declaration = settings.TEMPLATE_BACKGROUNDTAG;
  // An rgba, a # or the word transparent anywhere in the attributes counts as a colour already
  // chosen.
  if (Contains(attributes, "rgba") || Contains(attributes, "#") || Contains(attributes, "transparent") ||
      !Contains(declaration, "#") || settings.TEMPLTRANPBG)
    return attributes;
  std::string colour = declaration.substr(declaration.find('#') + 1);
  // From "background: #FFEE00 url(x)" the text after the # is cut at the first blank or semicolon,
  // leaving FFEE00; with neither, the rest of the declaration is taken.
  colour = colour.substr(0, colour.find_first_of(" ;"));
  return ReplaceFirstNoCase(attributes, "background:", "background: #" + colour);
}

// The url() picture of a root page's background copied into web/, when it is
// one plain name found in the project's images/.
void CopyRootBackground(const std::string& attributes, const std::string& projectFolder) {
  std::string name = ExtractBetween(attributes, "url(", ")", {}, true);
  // Quotes and escaped blanks belong to the CSS notation, so they go before the name is looked up
  // on disk.
  std::erase_if(name, [](char c) { return c == '"' || c == '\''; });
  ReplaceAllIn(name, "%20", " ");
  // The name is joined to both folder paths below, so anything but one plain name ends here.
  if (!IsSingleEntryName(name)) return;
  const std::string target = projectFolder + "web/" + name;
  const std::string source = projectFolder + "images/" + name;
  if (!PathExists(target) && PathExists(source)) CopyFileTo(source, target);
}

std::string EscapeUrlBlanks(const std::string& attributes) {
  // Only the stretch from url( to its closing bracket changes, because blanks elsewhere separate
  // values: "url(my photo.jpg) no-repeat" becomes "url(my%20photo.jpg) no-repeat".
  const size_t start = FindAsciiNoCase(attributes, "url(");
  const size_t end = start == std::string::npos ? start : attributes.find(')', start);
  if (end == std::string::npos) return attributes;
  const std::string url = attributes.substr(start, end - start);
  return attributes.substr(0, start) + ReplaceAll(url, " ", "%20") + attributes.substr(end);
}

std::string InsertPageScripts(Dataset& page, const std::string& html, const TWebIni& settings) {
  std::string scripts = FieldText(page, "W_PAGESCRIPTS");
  if (settings.UNICODE2) scripts = DecodePageText(scripts, GetPageCharset(page));
  // This runs before the test for empty text, so a page without scripts of its own still goes
  // through mobile detection.
  scripts = InsertMobileDetectionScript(settings, page, scripts);
  if (scripts.empty()) return html;
  return InsertIntoPageHead(html, scripts, {.atScriptsMarker = true});
}

// Compares addresses: the dataset must be the very table object, the clone for mobile pages, and
// another dataset on the same record does not count.
bool IsPageTable(Dataset& page, bool mobile) { return &page == (mobile ? &dm().tabWeb_clone : &dm().tabWeb); }

void CreateDataFile(int pageId, const std::string& projectFolder) {
  try {
    CreateEmptyDataFile(projectFolder + "web/vlm_data/" + std::to_string(pageId));
  } catch (const std::exception& error) {
    ShowMessage("Page " + std::to_string(pageId) + ": its data file was not created: " + error.what(), kIconError);
  }
}

}  // namespace

std::string GetPageBodyBackground(Dataset& page, TWebIni& settings) {
  std::string attributes = FieldText(page, "W_PAGEBODYTAG");
  if (attributes.empty()) attributes = settings.BACKGROUNDTAG;
  attributes = WithTemplateColour(attributes, settings);
  if (!HoldsAnyCase(attributes, "url(")) return attributes;
  const int pageType = page.HasField("W_PAGETYPE") ? page.FieldByName("W_PAGETYPE").AsInteger() : 0;
  if (pageType == page_type::kIntro || GetPageFolder(page, false).empty())
    CopyRootBackground(attributes, settings.ProjectFolder());
  return EscapeUrlBlanks(attributes);
}

std::string AddBodyAttributes(const std::string& html, const std::string& attributes) {
  size_t length = 0;
  const size_t at = FindBodyTag(html, length);
  if (at == std::string::npos) return html;
  std::string out = html;
  // A plain body tag of 6 characters at position 10 takes the text at 15, in front of its closing
  // bracket.
  out.insert(at + length - 1, " " + attributes);
  return out;
}

std::string ApplyPageBodyAndScripts(Dataset& page, const std::string& html, bool mobile, TWebIni& settings) {
  std::string out = html;
  const std::string attributes = GetPageBodyBackground(page, settings);
  if (!attributes.empty()) out = AddBodyAttributes(out, attributes);
  // Without the column the mobile detection script is left out too.
  if (!mobile && page.HasField("W_PAGESCRIPTS")) out = InsertPageScripts(page, out, settings);
  const int pageType = page.HasField("W_PAGETYPE") ? page.FieldByName("W_PAGETYPE").AsInteger() : 0;
  if (pageType != page_type::kOnlineEditable || !IsPageTable(page, mobile)) return out;
  outsideServices().GenerateOepPage(page, mobile);
  out = InsertEditableAreaTags(out);
  if (!settings.MYSQL_ENABLED) CreateDataFile(page.FieldByName("W_ID").AsInteger(), settings.ProjectFolder());
  return out;
}

}  // namespace vlm
