/*
 * Writes and reads the text stylesheets of a project. WriteTextStylesCss turns given CSS into
 * textstyles.css with stamped picture links, while ReadMenuCss and BuildTextStylesCss take rules
 * out of textstyles_nf.css, the no-frames sheet that UseNoFramesTextStyles makes pages link to.
 * The rules are found by plain text search for a selector and the next closing brace, not by a CSS
 * parser.
 */
#include "generation/core/styles/text_styles_css.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {

namespace {

// The values of every Attribute="…" of Html, each once, in order of appearance.
std::vector<std::string> AttributeValues(std::string_view html, std::string_view attribute,
                                         std::vector<std::string> names) {
  // The opening quote belongs to the mark, so values in single quotes or without quotes are not
  // collected. The names passed in stay at the front of the result.
  const std::string mark = std::string(attribute) + "=\"";
  size_t at = 0;
  while ((at = html.find(mark, at)) != std::string_view::npos) {
    at += mark.size();
    const size_t end = html.find('"', at);
    if (end == std::string_view::npos) break;
    std::string name(html.substr(at, end - at));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    at = end + 1;
  }
  return names;
}

// The rule of a selector: "<sel>{…}", or when absent "<sel>…}".
std::string RuleOf(std::string_view css, const std::string& selector) {
  std::string rule = ExtractBetweenWithMarkers(css, selector + "{", "}", true);
  // The second try drops the brace from the search, which finds a selector followed by a space or
  // by further selectors.
  if (rule.empty()) rule = ExtractBetweenWithMarkers(css, selector, "}", true);
  return rule;
}

// The sheet as written before its pictures got their "?d=" stamps.
std::string WithoutPictureStamps(const std::string& text) {
  // Copies the text piece by piece and drops "?d=" with the digits after it: "a.png?d=123)"
  // becomes "a.png)". A "?d=" without digits is no stamp and is kept.
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t stamp = text.find("?d=", at);
    if (stamp == std::string::npos) {
      plain.append(text, at, std::string::npos);
      break;
    }
    plain.append(text, at, stamp - at);
    size_t end = stamp + 3;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == stamp + 3) plain += "?d=";
    at = end;
  }
  return plain;
}

}  // namespace

void WriteTextStylesCss(const std::string& projectFolder, std::string_view css) {
  const std::string file = IncludeTrailingSlash(projectFolder) + "web/documents/textstyles.css";
  // Fresh stamps only when the sheet itself changed: restamping an unchanged
  // sheet would make every build publish it again and empty visitors' caches.
  if (PathExists(file) && WithCrLfLines(WithoutPictureStamps(LoadTextFile(file))) == WithCrLfLines(css)) return;
  // The stamps go into a copy, one extension at a time. WithoutPictureStamps must be able to undo
  // whatever is added here, or the comparison above would find a change on every call.
  std::string text(css);
  for (const char* extension : {".jpg", ".gif", ".png"})
    ReplaceAllIn(text, extension, std::string(extension) + "?d=" + MakeTimeStampName(""));
  SaveTextFileIfChanged(file, text, false);
}

std::string UseNoFramesTextStyles(std::string_view html) {
  // The leading quote keeps the two replacements apart: the first cannot match inside
  // "documents/textstyles.css", and its result ends in "_nf.css", which the second does not match.
  const std::string once = ReplaceFirstNoCase(html, "\"textstyles.css\"", "\"documents/textstyles_nf.css\"");
  return ReplaceFirstNoCase(once, "\"documents/textstyles.css\"", "\"documents/textstyles_nf.css\"");
}

std::string ReadMenuCss(bool isDesignToolTemplate, const std::string& projectFolder, std::string_view prefix) {
  const std::string css = LoadTextFile(IncludeTrailingSlash(projectFolder) + "web/documents/textstyles_nf.css");
  if (!isDesignToolTemplate) return ExtractBetween(css, ".smenu{", "}");
  return ExtractBetween(css, "body {", "}") + ExtractBetween(css, "." + std::string(prefix) + "hmenu ul a{", "}") + "}";
}

std::string BuildTextStylesCss(std::string_view html, const std::string& folder, std::string_view htmlOutput) {
  // The seeded entry gets "." in front like a class and so looks up the rule ".rvts0,td,p,h4",
  // whether or not the page uses that class.
  const std::vector<std::string> classes = AttributeValues(html, "class", {"rvts0,td,p,h4"});
  const std::vector<std::string> ids = AttributeValues(html, "id", {});
  const std::string css = LoadTextFile(IncludeTrailingSlash(folder) + "textstyles_nf.css");

  std::string result;
  // The order of the output matters, since later CSS rules win over earlier ones of equal
  // specificity: the body rule, the base rules, then the page's classes and ids.
  if (const std::string body = ExtractBetweenWithMarkers(css, "body", "}", true); !body.empty()) result += body + kCrLf;
  std::vector<std::string> base = {"form{padding:0px;display:inline;margin:0px;}"};
  if (htmlOutput == "HTML5") {
    base.insert(base.end(), {"img{border:0px;vertical-align:bottom;}", ".framed_table{border-collapse:separate;}"});
  } else {
    base.emplace_back("img{border:0px;}");
  }
  base.insert(base.end(), {".no_u{text-underline:none;}", "h1,h2,h3,h4,h5{font-weight:bold;}",
                           "div,p,form{margin:0;padding:0;}", "p,li{text-align:left;text-indent: 0px;}",
                           ".ajl{background: #ffffff url(../extimages/scripts/loader.gif) center no-repeat;}"
                           ".mobile #content{padding: 0 5px;}"});
  for (const std::string& line : base) result += line + kCrLf;
  // A class or id without a rule in the sheet adds nothing, not even an empty line.
  for (const std::string& name : classes)
    if (const std::string rule = RuleOf(css, "." + name); !rule.empty()) result += rule + kCrLf;
  for (const std::string& name : ids)
    if (const std::string rule = RuleOf(css, "#" + name); !rule.empty()) result += rule + kCrLf;
  return result;
}

}  // namespace vlm
