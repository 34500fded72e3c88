// Attributes an author typed (a link's, a picture's or a form's events, the
// tags of an image map), written again so that the author's scripts keep
// working and nothing else comes of them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// Parsed attributes ("name=value as written" or a bare name, as HtmlParser
// gives them), each written again with a leading blank: names that are no
// plain word are left out, href follows the address rules (the program's own
// script links kept), target is a plain name or left out, every other value
// is escaped once as a double-quoted attribute value. The browser undoes that
// escaping before an event's script runs, so the script reads as typed, yet
// no value ends its attribute or brings "<?" into a page written as PHP.
// With Name, the escaped value of a "name" attribute is given back there.
std::string SafeParsedAttributes(const std::vector<std::string>& attributes, std::string* name = nullptr);

// Attribute text as typed ("onclick=\"go('a')\" rel='x'") written again as
// SafeParsedAttributes writes it, without the leading blank; a ">" outside
// quotes ends it.
std::string SafeAttributeText(std::string_view attributes);

}  // namespace vlm
