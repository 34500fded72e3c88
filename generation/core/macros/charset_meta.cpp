/*
 * Rewrites the charset named in a page's meta tag and turns a fixed set of typographic characters
 * into entities. The two functions share no state; the output settings decide which form of the
 * meta tag is looked for.
 */
#include "generation/core/macros/charset_meta.h"

#include <string_view>
#include <utility>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/html_charset.h"
#include "site/core/settings/output_values.h"

namespace vlm {

std::string FixCharsetMeta(const std::string& html, int charset) {
  const ProjectOutputValues& output = projectOutputValues();
  const std::string name = GetHtmlCharset(charset);
  const std::string end = "\"" + output.tagEnd;
  if (output.htmlOutput != "HTML5") {
    const std::string prefix = "<meta http-equiv=\"content-type\" content=\"text/html; charset=";
    const std::string value = ExtractBetween(html, prefix, end, "", true);
    // The old tag is rebuilt from its parts to be found, so it must end in a quote followed by the
    // project's tagEnd.
    return ReplaceFirstNoCase(html, prefix + value + end,
                              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + name + end);
  }
  const std::string prefix = "<meta charset=\"";
  const std::string value = ExtractBetween(html, prefix, end, "", true);
  // The new tag closes with a plain bracket, whatever tagEnd the old one had.
  return ReplaceFirstNoCase(html, prefix + value + end, "<meta charset=\"" + name + "\">");
}

std::string WesternCharactersToEntities(const std::string& html) {
  static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"\u00A3", "&pound;"}, {"\u00A9", "&copy;"},  {"\u2122", "&#8482;"}, {"\u00AE", "&reg;"},   {"\u00A5", "&yen;"},
      {"\u20AC", "&#8364;"}, {"\u201D", "&#8221;"}, {"\u201C", "&#8220;"}, {"\u2018", "&#8216;"}, {"\u2019", "&#8217;"},
  };
  std::string text = html;
  // No entity contains a character of the table, so the order of the replacements does not matter.
  for (const auto& [character, entity] : kEntities) ReplaceAllIn(text, character, entity);
  return text;
}

}  // namespace vlm
