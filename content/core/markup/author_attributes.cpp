/*
 * Rewrites attributes one by one, choosing the treatment by name: href, target and slideshowname
 * have their own, the rest are escaped alike. SafeAttributeText parses typed text first and passes
 * the result to SafeParsedAttributes, so both entries follow the same rules.
 */
#include "content/core/markup/author_attributes.h"

#include "content/core/import/html_parser.h"
#include "content/core/links/link_markup.h"
#include "content/core/links/script_links.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// Upper-case letters fail as well, so a name must arrive in lower case to be kept.
bool IsAttributeName(std::string_view name) {
  if (name.empty() || name.size() > 40 || name[0] < 'a' || name[0] > 'z') return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
  return true;
}

}  // namespace

std::string SafeParsedAttributes(const std::vector<std::string>& attributes, std::string* name) {
  std::string out;
  for (const std::string& attribute : attributes) {
    const size_t equals = attribute.find('=');
    const std::string key = attribute.substr(0, equals);
    if (!IsAttributeName(key)) continue;
    if (equals == std::string::npos) {
      out += " " + key;
      continue;
    }
    const std::string value = attribute.substr(equals + 1);
    if (key == "href") {
      // SafeLinkAddress would turn a script address into "#", so the program's own ones bypass it;
      // both ways still go through SafeHrefText.
      out += " href=\"" + SafeHrefText(IsOwnScriptLink(value) ? value : SafeLinkAddress(value)) + "\"";
    } else if (key == "target") {
      if (const std::string target = SafeLinkTarget(value); !target.empty()) out += " target=\"" + target + "\"";
    } else if (key == "slideshowname") {
      // The slideshow plugin finds its maps by this mark, spelt so.
      out += " SLIDESHOWNAME=\"" + HtmlAttributeValue(value, true) + "\"";
    } else {
      const std::string escaped = HtmlAttributeValue(value, true);
      // With several name attributes the last one wins; with none the caller's string is left as
      // it was.
      if (key == "name" && name != nullptr) *name = escaped;
      out += " " + key + "=\"" + escaped + "\"";
    }
  }
  return out;
}

std::string SafeAttributeText(std::string_view attributes) {
  if (attributes.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  // The text is wrapped in a made-up "<a" tag so that the parser reads it as attributes; only this
  // first token is used.
  HtmlParser parser("<a " + std::string(attributes) + ">", true, 0);
  parser.NextToken();
  const std::string out = SafeParsedAttributes(parser.attributes());
  // An empty result is returned as is, because substr(1) on it would throw.
  return out.empty() ? out : out.substr(1);
}

}  // namespace vlm
