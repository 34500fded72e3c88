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
// A value from page data as an HTML attribute value in either quote, the one
// escaping every writer of an attribute (address, picture, style, data-*)
// uses: "<", ">", both quotes and every "&" that starts no character
// reference become references. A reference the value holds already ("&amp;",
// "&#64;") stays, so escaping twice changes nothing. No attribute ends early
// and no markup and no "<?" of a PHP page can come from it. With InDoubleQuotes
// (a value written only between double quotes: an address, a script, CSS) the
// apostrophe stays, since the script or CSS inside reads it as its own quote.
std::string HtmlAttributeValue(std::string_view s, bool inDoubleQuotes = false);
// A text shown in an attribute (alt, title, a meta's content): its quotes
// typographic as QuotesToEntities writes them, then as HtmlAttributeValue.
std::string HtmlAttributeText(std::string_view s);
// A link target from page data ("_blank", "_top", a frame name) when it holds
// only ASCII letters, digits, "-" and "_"; anything else gives "", so no
// target is written and nothing spills into further attributes.
std::string SafeLinkTarget(std::string_view target);
// Blank-separated class names from page data as plain class tokens: ASCII
// letters, digits, "-", "_", ":" and the bytes of non-ASCII characters stay,
// any other character becomes "_", blanks between names become one.
std::string SafeClassNames(std::string_view names);
// An author's own markup (a link's hover block) in a page that may be written
// as PHP: every "<?" becomes "&lt;?", so the server runs none of it and the
// rest stays markup.
std::string WithoutPhpOpeners(std::string_view html);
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
