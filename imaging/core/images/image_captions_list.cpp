/*
 * Keeps the caption file in memory as raw lines and reads or replaces single fields in them, found
 * by source path. The setters change memory only, so Save has to follow for a change to last.
 * Fields count from 1, the path being the first. Lookups scan from the top, so the first line wins
 * when a path occurs twice.
 */
#include "imaging/core/images/image_captions_list.h"

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

constexpr int kCaptionsCaptionField = 2;
constexpr int kCaptionsRotationField = 3;
constexpr int kCaptionsLinkField = 4;

}  // namespace

ImageCaptionsList::ImageCaptionsList(std::string fileName) : fileName_(std::move(fileName)) { Load(); }

void ImageCaptionsList::Load() {
  bool failed = false;
  // Replaces the lines held so far, dropping unsaved changes; a failed read is not reported.
  lines_ = SplitTextLines(TryLoadTextFile(fileName_, failed));
}

bool ImageCaptionsList::Save() const {
  // A list made without a file name has nowhere to write and gives false without a message.
  if (fileName_.empty()) return false;
  try {
    SaveTextFile(fileName_, JoinTextLines(lines_));
    return true;
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconWarning);
    return false;
  }
}

int ImageCaptionsList::LineOf(const std::string& source) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (GetFieldBy(lines_[i], 1, '|') == source) return static_cast<int>(i);
  return -1;
}

std::string ImageCaptionsList::StoredField(const std::string& source, int n) const {
  const int line = LineOf(source);
  return line < 0 ? std::string() : GetFieldBy(lines_[line], n, '|');
}

void ImageCaptionsList::SetStoredField(const std::string& source, int n, const std::string& value, bool mayAddLine) {
  int line = LineOf(source);
  if (line < 0) {
    // Clearing a value for an unlisted picture adds no line, and an empty path never gets one.
    if (!mayAddLine || source.empty()) return;
    lines_.push_back(source + "|");
    line = static_cast<int>(lines_.size()) - 1;
  }
  // SetField takes no separator argument, so the bar is put in force until this method returns.
  ScopedFieldSeparator bar('|');
  std::string updated = SetField(lines_[line], n, value);
  // Restores the closing bar: "a.jpg|" with the caption "Sea" ends as "a.jpg|Sea|".
  if (updated.back() != '|') updated += '|';
  lines_[line] = updated;
}

std::string ImageCaptionsList::Caption(const std::string& source) const {
  return UrlDecode(StoredField(source, kCaptionsCaptionField));
}

int ImageCaptionsList::Rotation(const std::string& source) const {
  const int r = ParseInt(StoredField(source, kCaptionsRotationField), 0);
  // A number outside the four quarter turns, such as 7 or -1 in an edited file, counts as not
  // turned.
  return r >= 0 && r <= 3 ? r : 0;
}

std::string ImageCaptionsList::Link(const std::string& source) const { return StoredField(source, kCaptionsLinkField); }

void ImageCaptionsList::SetCaption(const std::string& source, const std::string& caption) {
  // Encoding turns "|" into "%7C" and hides line breaks too, so a caption can split neither the
  // fields nor the lines.
  SetStoredField(source, kCaptionsCaptionField, PercentEncode(caption, "_"), !caption.empty());
}

void ImageCaptionsList::SetRotation(const std::string& source, int rotation) {
  SetStoredField(source, kCaptionsRotationField, std::to_string(rotation), rotation != 0);
}

void ImageCaptionsList::SetLink(const std::string& source, const std::string& link) {
  SetStoredField(source, kCaptionsLinkField, link, false);
}

}  // namespace vlm
