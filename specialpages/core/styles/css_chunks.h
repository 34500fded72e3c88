// Single declarations taken out of a part's CSS text, where a style sheet
// rule needs a part's font or colour apart from its other declarations.
#pragma once
#include <string>

namespace vlm {

// The first declaration whose property name begins with "font" ("font-size:
// 10px;"), as it stands in Css with its ";" (to the end when none follows);
// "" when there is none.
std::string FontDeclaration(const std::string& css);
// The same for the "color" property itself; "background-color" is not it.
std::string ColorDeclaration(const std::string& css);
// Css without the first occurrence of Chunk (nothing when Chunk is empty).
std::string WithoutChunk(std::string css, const std::string& chunk);

}  // namespace vlm
