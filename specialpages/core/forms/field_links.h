// Field links: a form control in a form block's layout is a hyperlink
//   <a href="%NAME&type=KIND&KEY=value&…%" …>caption</a>
// whose settings are KEY=value pairs, each ended by "&", keys found without
// regard to case. These routines find a link and read it.
#pragma once
#include <string>

#include "generation/core/navigation/sitemap_lines.h"

namespace vlm {

// The link of the first field whose link holds Marker (without regard to
// case): from the last "<a href" before the marker up to and including the
// following "</a>"; "" when the block has no such marker.
std::string FindFieldLink(const std::string& block, const std::string& marker);
// A hidden field's link: from the last `<a href="%` before "&type=HIDDEN&"
// (at most 10000 characters of it) up to and including "</a>".
std::string FindHiddenLink(const std::string& block);

// A setting's value as it stands ("" when absent), URL-decoded, or read as a
// Boolean text ("true", "1", "yes" in any case).
std::string LinkValue(const std::string& link, const std::string& key);
std::string LinkText(const std::string& link, const std::string& key);
bool LinkFlag(const std::string& link, const std::string& key);

// The field name N the lists and hint areas use (between the first `="%` and
// "&type", an editor-doubled quote undone) and the raw name R (between the
// first "%" and "&type").
std::string FieldNameOf(const std::string& link);
std::string RawNameOf(const std::string& link);

// Where the validation scripts write a field's error text.
std::string HintArea(const std::string& formId, const std::string& name);

// The parts of a control's tag that several kinds share: " " + the decoded
// events (or ""), ` maxlength="n"` for a positive "maxlength", and the title
// and id attributes when set with the field's accessible name (its
// "friendlyname", else its name unless a title names it; attribute values:
// AttributeText).
std::string EventsOf(const std::string& link);
std::string MaxLengthAttribute(const std::string& link);
std::string NamingAttributes(const std::string& link);

// Class text and event text of a control: when both carry a style
// attribute, the events' style value moves to the end of the class text's.
void MergeEventStyle(std::string& classText, std::string& events);

}  // namespace vlm
