/*
 * Flattens a document into one string, dropping looks and alignment; an empty middle paragraph
 * shows as a blank line.
 */
#include "platform/rtf/rtf_document.h"

namespace vlm {

std::string RtfPlainText(const RtfDocument& document) {
  std::string text;
  for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
    if (i > 0) text += '\n';
    for (const RtfRun& run : document.paragraphs[i].runs) text += run.text;
  }
  return text;
}

}  // namespace vlm
