// HTML5 audio and video: the editor writes a media object as a link
// "<a href=\"%MEDIA&type=HTML5VIDEO&src=…&…\">…</a>"; pages get the element.
#pragma once
#include <string>

namespace vlm {

// Every media link becomes its video or audio element; a link of another
// type is removed. A link without "</a>" stays as it is.
std::string ExpandHtml5Media(const std::string& html);

}  // namespace vlm
