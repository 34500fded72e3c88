/*
 * Steps a caret position through the items of one document by grapheme, by word or to its ends,
 * returning new places and changing nothing. NextWordPlace repeats NextCharPlace while the
 * character beside the place, read by CharAfter or CharBefore, keeps matching. An item flagged
 * continuesPara belongs to the paragraph of the item before it, so readers and steppers recurse
 * through such a seam without counting it. Offsets are code points while ICU works here in UTF-8
 * bytes, so GraphemeStep converts both ways.
 */
#include "editor/core/caret/caret_motion.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"
#include "editor/core/text/word_chars.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;

namespace {

constexpr char32_t kParagraphEnd = U'\n';
// Stands in for an item that holds no text, so that it reads as one character.
constexpr char32_t kObject = U'\uFFFC';

// The code point offset of the grapheme boundary next to `offset`.
int GraphemeStep(const std::string& text, int offset, bool forward) {
  // One code point is the step when ICU fails or finds no further boundary; callers have already
  // checked that the run goes on in that direction.
  const int fallback = forward ? offset + 1 : offset - 1;
  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status),
                                                                &ubrk_close);
  if (U_SUCCESS(status)) ubrk_setUText(breaks.get(), utext, &status);
  int result = fallback;
  if (U_SUCCESS(status)) {
    // For the text e, U+0301, x a forward step from offset 0 asks for the boundary after byte 0,
    // gets byte 3 and returns offset 2, past both code points.
    const auto byte = static_cast<int32_t>(ByteOffset(text, offset));
    const int32_t next = forward ? ubrk_following(breaks.get(), byte) : ubrk_preceding(breaks.get(), byte);
    if (next != UBRK_DONE) result = CodePointOffset(text, static_cast<size_t>(next));
  }
  utext_close(utext);
  return result;
}

bool Continues(const Document& doc, int index) { return index < doc.count() && doc.item(index).continuesPara; }

// The character after the place; a paragraph end gives kParagraphEnd, the
// document's end 0.
char32_t CharAfter(const Document& doc, const Position& at) {
  if (at.item >= doc.count()) return 0;
  const Item& item = doc.item(at.item);
  if (at.offset < ItemLength(item))
    return HoldsText(item) ? CodePointAt(item.text, ByteOffset(item.text, at.offset)) : kObject;
  if (at.item + 1 >= doc.count()) return 0;
  // An empty continuing run is looked through as well, since the recursion starts at its offset 0.
  return Continues(doc, at.item + 1) ? CharAfter(doc, Position{at.path, at.item + 1, 0}) : kParagraphEnd;
}

char32_t CharBefore(const Document& doc, const Position& at) {
  if (at.item >= doc.count()) return 0;
  const Item& item = doc.item(at.item);
  if (at.offset > 0) return HoldsText(item) ? CodePointAt(item.text, ByteOffset(item.text, at.offset - 1)) : kObject;
  if (at.item == 0) return 0;
  const Position before{at.path, at.item - 1, ItemLength(doc.item(at.item - 1))};
  return item.continuesPara ? CharBefore(doc, before) : kParagraphEnd;
}

}  // namespace

Position NextCharPlace(const Document& doc, const Position& at, bool forward) {
  if (at.item >= doc.count()) return at;
  const Item& item = doc.item(at.item);
  const int length = ItemLength(item);
  if (forward) {
    if (at.offset < length)
      return Position{at.path, at.item, HoldsText(item) ? GraphemeStep(item.text, at.offset, true) : length};
    if (at.item + 1 >= doc.count()) return at;
    const Position next{at.path, at.item + 1, 0};
    // From the end of "ab", a continuing run "cd" gives offset 1 in "cd", because its offset 0 is
    // the same place; a new paragraph gives its offset 0.
    return Continues(doc, next.item) ? NextCharPlace(doc, next, true) : next;
  }
  if (at.offset > 0) return Position{at.path, at.item, HoldsText(item) ? GraphemeStep(item.text, at.offset, false) : 0};
  if (at.item == 0) return at;
  const Position previous{at.path, at.item - 1, ItemLength(doc.item(at.item - 1))};
  return item.continuesPara ? NextCharPlace(doc, previous, false) : previous;
}

Position NextWordPlace(const Document& doc, const Position& at, bool forward) {
  auto charNext = [&](const Position& p) { return forward ? CharAfter(doc, p) : CharBefore(doc, p); };
  auto spaceNext = [&](const Position& p) {
    const char32_t c = charNext(p);
    return c != 0 && c != kParagraphEnd && !IsWordChar(c);
  };
  Position place = at;
  // Steps while `keep` holds; false when the document ends first.
  auto skip = [&](auto keep) {
    while (keep(place)) {
      // At the document's edge NextCharPlace returns the place it was given, and that equality
      // ends the loop.
      const Position next = NextCharPlace(doc, place, forward);
      if (next == place) return;
      place = next;
    }
  };
  auto inWord = [&](const Position& p) { return IsWordChar(charNext(p)); };
  if (forward) {
    skip(inWord);
    skip(spaceNext);
  } else {
    skip(spaceNext);
    skip(inWord);
  }
  // Beside a paragraph end neither loop moves, so this single step is what carries the caret into
  // the neighbouring paragraph.
  return place == at ? NextCharPlace(doc, at, forward) : place;
}

Position DocumentStart(const DocPath& path) { return Position{path, 0, 0}; }

Position DocumentEnd(const Document& doc, const DocPath& path) {
  if (doc.count() == 0) return Position{path, 0, 0};
  return Position{path, doc.count() - 1, ItemLength(doc.item(doc.count() - 1))};
}

}  // namespace vlm::editor
