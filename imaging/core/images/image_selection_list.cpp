/*
 * Reads and writes the selection file as a list of lines and escapes captions for it. Folder and
 * file name are joined as they are, with no slash added.
 */
#include "imaging/core/images/image_selection_list.h"

#include "foundation/core/files/writing/text_file.h"

namespace vlm {

std::vector<std::string> ReadImageSelectionList(const std::string& projectFolder) {
  return SplitTextLines(LoadTextFile(projectFolder + kImageSelectionFile));
}

void WriteImageSelectionList(const std::string& projectFolder, const std::vector<std::string>& lines) {
  SaveTextFile(projectFolder + kImageSelectionFile, JoinTextLines(lines));
}

std::string EscapeSelectionCaption(std::string_view caption) {
  std::string out;
  // Other characters pass unchanged, "&" included, so escaping a caption twice gives the same text
  // as once.
  for (char c : caption) {
    if (c == '"')
      out += "&quot;";
    else if (c == ',')
      out += "&#44";
    else
      out += c;
  }
  return out;
}

}  // namespace vlm
