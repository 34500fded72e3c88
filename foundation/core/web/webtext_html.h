// Text for HTML: quotes as character references or entities, encoding for
// element text and attributes, and two look-ups in page markup.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "'" becomes "&#39;" and a double quote "&#34;"; CharRefsToQuotes undoes it.
std::string QuotesToCharRefs(std::string_view s);
std::string CharRefsToQuotes(std::string_view s);
// "'" becomes "&rsquo;" and a double quote "&quot;".
std::string QuotesToEntities(std::string_view s);
// Text as HTML element text or attribute value in either quote: "&", "<",
// ">", the double quote and "'" as references, so no markup and no "<?" of a
// PHP page can come from it.
std::string HtmlEncode(std::string_view s);
// The double quote and "&" as entities.
std::u16string HtmlEncodeAttrW(std::u16string_view s);
// Text for an attribute value that may hold character references: the
// quotes as QuotesToEntities writes them and "<", ">" as references, so it
// ends no attribute and brings no markup and no "<?" of a PHP page; "&"
// stays, keeping the references the value was stored with.
std::string HtmlAttributeText(std::string_view s);
// A link target from page data ("_blank", "_top", a frame name) when it holds
// only ASCII letters, digits, "-" and "_"; anything else gives "", so no
// target is written and nothing spills into further attributes.
std::string SafeLinkTarget(std::string_view target);
// "\"%name%\"" loses its outer quotes (a macro written in quotes); any
// other text is returned unchanged.
std::string UnquotePlaceholder(std::string_view s);

// For a fragment that starts with "<table": the 1-based position of the ">"
// of the "</table>" that closes it, nested tables counted. An unclosed table
// gives the fragment's length + 6, so that taking that many characters takes all.
int FindTableEnd(std::string_view html);
// The page's opening body tag ("<body" up to its ">"), a ">" of a PHP end
// mark "?>" inside it not counting; empty when there is none.
std::string GetBodyTag(std::string_view html);
// Where that tag stands in Html (its "<body" and its length up to and with
// the ">"), for changing the tag in place; npos when there is none.
size_t FindBodyTag(std::string_view html, size_t& length);

}  // namespace vlm
