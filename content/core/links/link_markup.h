// The markup of a hyperlink in page content, on text or on a picture, from
// its link parameter text: the attributes of the opening "<a" tag, the class
// names it must carry and HTML to write right after it. Page links are
// resolved by page id, e-mail addresses hidden from harvesters, tooltips,
// pop-ups, lightbox and slideshow links turned into the markup and markers
// the later build stages expect.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class ExportContext;

struct LinkMarkup {
  std::string attrs;       // starts with "href=" (or what replaces it), no leading blank
  std::string classNames;  // blank-separated, possibly empty
  std::string extraHtml;   // written right after the opening tag; usually empty
};

// A tooltip of the overlib script moves out of the event handlers (URL-encoded
// on entry, decoded on return): its style into the class "tooltip:<style>:",
// its caption and text into ` title="<caption>::<text>"`.
void TakeOverlibTooltip(std::string& events, std::string& classNames, std::string& titleAttr);

LinkMarkup BuildLinkAttributes(ExportContext& context, std::string_view params);

// "mailto:a.b@c.de" written with character references for the scheme, the
// at sign and every point: it works in a browser but reads as no address.
std::string ObfuscateEmailLink(std::string_view url);

// A URL as the value of a double-quoted attribute: a double quote becomes
// "%22" (the address keeps working), then HtmlAttributeValue, so an imported
// or typed address ends no attribute and brings no "<?" into a PHP page.
std::string SafeHrefText(std::string_view url);

// A form field's placeholder ("%name&type=EDIT&required=TRUE&%") stands where
// a linked picture's address stands; it is no address, and the form and shop
// converters read its parameters by their raw "&" after the export.
bool IsFieldPlaceholder(std::string_view url);

// A text as a single-quoted JavaScript argument inside a double-quoted
// attribute: backslash and apostrophe escaped, a double quote as "%22", then
// HtmlAttributeValue (the browser undoes that before the script reads it).
std::string SafeScriptArgument(std::string_view text);

}  // namespace vlm
