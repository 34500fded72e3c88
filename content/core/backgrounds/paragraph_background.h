// The picture of a paragraph style's background in the editor.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The file that "url(../" … ")" of a paragraph's CSS names under the
// project's web/ folder; empty when the CSS names none or the name would
// lead out of web/.
std::string ParagraphBackgroundPicture(std::string_view css, const std::string& projectFolder);

}  // namespace vlm
