// Item tags: the parameter text an object keeps in its item, and setting one
// key of such a text. Every writer of a tag goes through ParamsToItemTag, so
// stored pages share one form.
#pragma once
#include <string>
#include <string_view>

namespace vlm::richdoc {

// The tag for a parameter text: "" (no tag) for an empty text or "0"; blanks
// become "%20"; the terminator is appended unless the second-to-last
// character is the terminator or "%". A text already ending in "&" therefore
// gets a second one, which readers of the "&SLIDEIMAGES=" value rely on.
std::string ParamsToItemTag(std::string_view params, std::string_view terminator = "&");

// `params` with "&key=" (found without regard to case) set to `value`: the
// first such chunk up to and including its closing "&" becomes
// "&key=value&"; a missing key is appended as "&key=value".
std::string SetObjectParam(std::string_view params, std::string_view key, std::string_view value);

}  // namespace vlm::richdoc
