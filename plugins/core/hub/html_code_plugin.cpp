/*
 * Carries user-typed HTML into a plugin marker and back out again. BuildHtmlCodePlugin converts
 * the code to the page's charset and escapes it; ReadHtmlCodeObject undoes both steps and also
 * accepts the older marker form. For page output, ExpandHtmlCodePlugin chains the marker's text,
 * its conversion to UTF-8 and the file includes, in that order. The functions share no state, so
 * writing and reading agree only as long as they are given the same charset.
 */
#include "plugins/core/hub/html_code_plugin.h"

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// Includes within includes: enough for a page built of parts, finite for a
// file that includes itself.
constexpr int kMaxIncludes = 64;

// A name has to pass two tests before anything is read: SafeEntryPath must return something, and
// the joined path must lie inside the project folder. The two parts are joined without a
// separator, so projectFolder must already end in one.
std::string IncludedText(const std::string& name, const std::string& projectFolder) {
  const std::string relative = SafeEntryPath(name);
  if (relative.empty()) return {};
  const std::string path = projectFolder + relative;
  if (!IsInsideFolder(path, projectFolder)) return {};
  return LoadTextFile(path);
}

// Code bytes of a page of Charset as UTF-8. Objects written before the code
// was kept in the page's code page hold UTF-8, which stays as it is.
std::string HtmlCodeAsUtf8(const std::string& bytes, int charset) {
  // Plain ASCII passes the validity test too and returns untouched. The bytes C3 A9 count as one
  // UTF-8 character and stay, while a lone E9 is not valid UTF-8 and is converted from the page's
  // code page.
  if (charset == kUtf8Charset || codepage::IsValidUtf8(bytes)) return bytes;
  return WideToUtf8(CharsetToWide(bytes, charset, false));
}

}  // namespace

std::string ExpandFileIncludes(std::string html, const std::string& projectFolder) {
  // The limit counts replacements over the whole text, not nesting depth. Each round starts from
  // the beginning again, which is how includes brought in by an earlier round get their turn.
  for (int count = 0; count < kMaxIncludes; ++count) {
    const size_t open = html.find("<file>");
    if (open == std::string::npos) break;
    const size_t close = html.find("</file>", open);
    if (close == std::string::npos) break;
    // The opening tag has 6 characters and the closing one 7, together the 13 taken off for the
    // name. With the name a.txt the include is 18 characters long and substr(6, 5) gives the name.
    const std::string include = html.substr(open, close + 7 - open);
    const std::string name = include.substr(6, include.size() - 13);
    // Identical includes all go in the same round, so repeating one costs nothing against the
    // limit.
    html = ReplaceAll(html, include, IncludedText(name, projectFolder));
  }
  return html;
}

std::string HtmlCodeOf(const std::string& tag) {
  // Commas are restored before URL decoding, so a sequence that only decoding brings out is left
  // as the user typed it.
  const std::string text = ReplaceAll(tag, "&#44", ",");
  const std::string code = FindAsciiNoCase(text, "<CODE>") != std::string::npos
                               ? ExtractBetween(text, "<CODE>", "</CODE>")
                               : ExtractBetween(text, "&CODE=", "&%");
  return UrlDecode(code);
}

std::string BuildHtmlCodePlugin(const std::string& code, int charset, bool notAsUnicode) {
  // The system's 8-bit code page is UTF-8 here: "Not As Unicode" changes
  // only the marker's note.
  const std::string bytes =
      charset == kUtf8Charset ? code : WideToCharset(CharsetToWide(code, kUtf8Charset, true), charset, false);
  // Conversion comes before escaping, so the escapes stand for bytes of the page's charset.
  // Reading must therefore unescape first and convert afterwards.
  const std::string marker = "%HTMLCODE&type=PLUGIN&<CODE>" + EscapeNonWordChars(bytes, "%") + "</CODE>";
  // Only UTF-8 pages carry the note, and only for them does ReadHtmlCodeObject look for it; for
  // other charsets notAsUnicode is dropped.
  if (charset != kUtf8Charset) return marker + "&%";
  return marker + "<UNI>" + (notAsUnicode ? "TRUE" : "FALSE") + "</UNI>&%";
}

HtmlCodeObject ReadHtmlCodeObject(const std::string& marker, int charset) {
  HtmlCodeObject object;
  const std::string text = ReplaceAll(marker, "&#44", ",");
  // The older form is decoded straight to wide characters, so charset plays no part and
  // notAsUnicode keeps its default of false.
  if (FindAsciiNoCase(text, "<CODE>") == std::string::npos) {
    object.code = WideToUtf8(DecodeEscapesW(ExtractBetween(text, "&CODE=", "&%")));
    return object;
  }
  const std::string bytes = UrlDecode(ExtractBetween(text, "<CODE>", "</CODE>"));
  if (charset == kUtf8Charset) {
    object.notAsUnicode = SameTextAscii(ExtractBetween(text, "<UNI>", "</UNI>"), "TRUE");
    object.code = WideToUtf8(CharsetToWide(bytes, kUtf8Charset, true));
  } else {
    object.code = HtmlCodeAsUtf8(bytes, charset);
  }
  return object;
}

bool HoldsPageLevelTags(const std::string& code) {
  // The head tags are searched with their closing bracket so that header elements do not match;
  // body and html are left open so that attributes may follow.
  for (const char* tag : {"<body", "<html", "<head>", "</body", "</html", "</head>"})
    if (FindAsciiNoCase(code, tag) != std::string::npos) return true;
  return false;
}

std::string WithSiteUrl(const std::string& text, const std::string& siteUrl) {
  if (siteUrl.empty()) return text;
  // An address that starts in another way, for instance with its own scheme, is used as given.
  // Trimming happens only when there is an address; otherwise the text returns unchanged.
  const std::string address = StartsTextAscii(siteUrl, "www.") ? "http://" + siteUrl : siteUrl;
  return Trim(ReplaceAllNoCase(text, "%SITE_URL%", address));
}

std::string ExpandHtmlCodePlugin(const std::string& marker, const std::string& projectFolder, int charset) {
  // Converting before expanding limits the charset conversion to the typed code; the text of
  // included files goes in just as it was loaded.
  return ExpandFileIncludes(HtmlCodeAsUtf8(HtmlCodeOf(marker), charset), projectFolder);
}

}  // namespace vlm
