// Writing the pending text out as text items and paragraphs.
#include "content/core/import/import_run.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

// Every item goes into the document of the innermost container. A waiting checkpoint is attached
// to the first item written after it and to no other.
void ImportRun::AddItem(richdoc::Item item) {
  if (pendingCheckpoint_) {
    item.checkpoint = std::move(pendingCheckpoint_);
    // The move alone need not leave the member empty, and without the reset the next item could
    // get a checkpoint too.
    pendingCheckpoint_.reset();
  }
  top().document->Append(std::move(item));
}

// Writes pending text that holds line breaks: "a\r\nb" becomes the text "a", an empty paragraph
// and the text "b".
void ImportRun::FlushLines() {
  // FlushText reads pending_, so the whole text is moved aside and put back line by line.
  std::string text = std::move(pending_);
  pending_.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) break;
    pending_ = text.substr(start, end - start);
    FlushText();
    AddEmptyParagraph();
    // A CR followed by LF is one break and is skipped as two characters.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  pending_ = start == 0 ? std::move(text) : text.substr(start);
  FlushText();
}

// Tells whether the next text goes on in the open paragraph, and records its paragraph style as
// the open one.
bool ImportRun::ContinueParagraph() {
  Container& container = top();
  if (container.paraStyle == openPara_) return true;
  openPara_ = container.paraStyle;
  if (container.openIndents == 0) return false;
  // Inside block quotations an indent marker starts the paragraph.
  AddIndentMarker();
  return true;
}

void ImportRun::FlushText() {
  // Text of blanks alone is not written but stays in pending_.
  if (TrimView(pending_).empty()) return;
  const bool continues = ContinueParagraph();
  // Leading blanks matter only within a paragraph, where they separate this text from what
  // precedes it.
  if (!continues) pending_ = TrimLeft(pending_);
  richdoc::Item item = richdoc::TextItem(Text(pending_), currentStyle_, top().paraStyle, continues);
  item.wide = styleContext_.utf8;
  pending_.clear();
  if (inLink_) {
    std::string target;
    for (const char c : linkTarget_)
      if (c != '\r' && c != '\n') target += c;
    target = parser_.DecodeEntities(target);
    if (importer_.basePathLinks) target = ExpandImportPath(target, importer_.baseAddress_);
    target = Text(target);
    if (importer_.autoHyperlinks) {
      item.tag = target;
    } else if (importer_.OnReadHyperlink) {
      importer_.OnReadHyperlink(target, item.text, item.textStyle, item.tag);
      // A handler names only styles the sheet has.
      if (item.textStyle < 0 || item.textStyle >= static_cast<int>(sheet().textStyles.size()))
        item.textStyle = currentStyle_;
    }
  }
  AddItem(std::move(item));
}

// The empty item starts a new paragraph but leaves openPara_ alone, so following text of the same
// paragraph style continues on it.
void ImportRun::AddEmptyParagraph() {
  if (!current_) return;
  richdoc::Item item = richdoc::TextItem("", currentStyle_, top().paraStyle, false);
  item.wide = styleContext_.utf8;
  AddItem(std::move(item));
}

}  // namespace vlm
