/*
 * Puts bytes through read, write, read, write and turns the first broken expectation into a
 * message. The first read gives the note to compare against; the second read is held against it
 * run by run, and the second write against the first byte for byte. Input that the reader refuses
 * counts as a pass, since there is nothing to save.
 */
#include "platform/rtf/rtf_fuzz_entry.h"

#include <optional>

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace vlm {
namespace {

// Where two notes differ; "" when they are the same.
std::string NoteDifference(const RtfDocument& a, const RtfDocument& b) {
  // Sizes are compared first because the loops below index both notes by the bounds of a.
  if (a.paragraphs.size() != b.paragraphs.size()) return "the paragraph count changed";
  for (std::size_t p = 0; p < a.paragraphs.size(); ++p) {
    const RtfParagraph &from = a.paragraphs[p], &to = b.paragraphs[p];
    const std::string where = "paragraph " + std::to_string(p + 1);
    if (from.align != to.align) return where + ": the alignment changed";
    if (from.runs.size() != to.runs.size()) return where + ": the run count changed";
    for (std::size_t r = 0; r < from.runs.size(); ++r) {
      if (from.runs[r].text != to.runs[r].text)
        return where + ": the text '" + from.runs[r].text + "' became '" + to.runs[r].text + "'";
      if (!from.runs[r].SameLook(to.runs[r])) return where + ": the look of '" + from.runs[r].text + "' changed";
    }
  }
  return "";
}

}  // namespace

std::string ExerciseRtf(std::string_view bytes) {
  const std::optional<RtfDocument> note = ReadRtf(bytes);
  if (!note) return "";  // not rich text: refused
  const std::string saved = WriteRtf(*note);
  const std::optional<RtfDocument> reloaded = ReadRtf(saved);
  if (!reloaded) return "a saved note is no rich text";
  if (const std::string difference = NoteDifference(*note, *reloaded); !difference.empty())
    return "a note does not save as it loaded: " + difference;
  if (WriteRtf(*reloaded) != saved) return "a saved note saves to other bytes";
  return "";
}

}  // namespace vlm
