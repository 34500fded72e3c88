/*
 * Picks one font or colour declaration out of a part's CSS text by walking it from ";" to ";". A
 * piece comes back unaltered but for its leading blanks, so WithoutChunk can find the same text
 * again and cut it out.
 */
#include "specialpages/core/styles/css_chunks.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

namespace {

// The first declaration whose lower-case property name passes Wanted.
template <class Wanted>
std::string FirstDeclaration(const std::string& css, Wanted wanted) {
  for (size_t start = 0; start < css.size();) {
    size_t end = css.find(';', start);
    end = end == std::string::npos ? css.size() : end + 1;
    const std::string declaration = css.substr(start, end - start);
    // Without a colon substr takes the whole piece, and the test below then rejects it.
    const size_t colon = declaration.find(':');
    const std::string property = LowerAscii(Trim(declaration.substr(0, colon)));
    if (colon != std::string::npos && wanted(property)) {
      // " Color: red;" is returned as "Color: red;": the lower-case name serves the test alone.
      const size_t lead = declaration.size() - TrimLeft(declaration).size();
      return declaration.substr(lead);
    }
    start = end;
  }
  return {};
}

}  // namespace

std::string FontDeclaration(const std::string& css) {
  return FirstDeclaration(css, [](const std::string& property) { return property.starts_with("font"); });
}

std::string ColorDeclaration(const std::string& css) {
  return FirstDeclaration(css, [](const std::string& property) { return property == "color"; });
}

std::string WithoutChunk(std::string css, const std::string& chunk) {
  if (chunk.empty()) return css;
  if (const size_t at = css.find(chunk); at != std::string::npos) css.erase(at, chunk.size());
  return css;
}

}  // namespace vlm
