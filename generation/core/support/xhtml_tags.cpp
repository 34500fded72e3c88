/*
 * Finds each tag of one name in a shrinking working copy and gives the same tag in the result the
 * project's ending. An unfinished tag stops the search.
 */
#include "generation/core/support/xhtml_tags.h"

#include "foundation/core/text/search/text_replace.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

constexpr std::string_view kHeaderExtension = "<!--%PageHeaderExt%-->";

// The tag starting at Start, up to its ">" (past the header comment when it
// has one); "" when it never ends.
std::string TagAt(const std::string& text, size_t start) {
  size_t close = text.find('>', start);
  if (close == std::string::npos) return {};
  std::string tag = text.substr(start, close + 1 - start);
  // The header comment ends in ">" itself, so the first search stops inside the tag; a second
  // search from behind the comment finds the real end.
  const size_t comment = tag.find(kHeaderExtension);
  if (comment == std::string::npos) return tag;
  close = text.find('>', start + comment + kHeaderExtension.size());
  return close == std::string::npos ? std::string() : text.substr(start, close + 1 - start);
}

}  // namespace

std::string CloseXhtmlTags(const std::string& tagName, const std::string& html) {
  const std::string& tagEnd = projectOutputValues().tagEnd;
  const std::string open = "<" + tagName;
  std::string result = html;
  std::string work = html;
  for (size_t start; (start = work.find(open)) != std::string::npos;) {
    const std::string tag = TagAt(work, start);
    if (tag.empty()) break;
    if (tag.find("/>") == std::string::npos) {
      const bool headerPicture = tag.find(kHeaderExtension) != std::string::npos;
      // In a header picture the first ">" belongs to the comment, hence the last character is
      // exchanged there.
      const std::string closed =
          headerPicture ? tag.substr(0, tag.size() - 1) + tagEnd : ReplaceFirst(tag, ">", tagEnd);
      ReplaceFirstIn(result, tag, closed);
    }
    // Erasing the handled tag moves the search on; without it the loop would find the same tag
    // forever.
    work.erase(start, tag.size());
  }
  return result;
}

}  // namespace vlm
