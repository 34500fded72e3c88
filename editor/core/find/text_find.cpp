/*
 * Searches a page for text or for the next word by flattening its text runs into chunks of code
 * points. A Scanner reads the page afresh for each call, and Read must come before its chunks and
 * keys are used. Matches are found as indexes in a chunk, then turned into keys for comparing
 * reading order and into positions for selecting. Keys make places at different table depths
 * comparable as plain number pairs.
 */
#include "editor/core/find/text_find.h"

#include <unicode/uchar.h>

#include <climits>
#include <utility>
#include <vector>

#include "editor/core/find/item_walk.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"
#include "editor/core/text/word_chars.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using Key = std::pair<int, int>;  // reading-order number of the item, offset

namespace {

// Page text and search text both pass through here, so they are folded alike. The simple folding
// maps one code point to one, which keeps chunk indexes valid as offsets.
char32_t Fold(char32_t c, bool matchCase) {
  return matchCase ? c : static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

// Text runs that a hit may span, as code points (folded when the case does
// not matter) with the runs they came from.
struct Chunk {
  struct Run {
    Position at;
    size_t first;  // index of the run's first code point
    int ordinal;
  };
  std::vector<char32_t> chars;
  std::vector<Run> runs;

  // The run holding code point `index`; the end of the chunk belongs to its last run.
  const Run& RunOf(size_t index) const {
    // Binary search for the last run starting at or before `index`. With runs starting at 0, 5 and
    // 9, index 5 gives the second run, at offset 0. A chunk must have at least one run.
    size_t low = 0, high = runs.size();
    while (high - low > 1) {
      const size_t middle = (low + high) / 2;
      (runs[middle].first <= index ? low : high) = middle;
    }
    return runs[low];
  }
  Position PlaceOf(size_t index) const {
    const Run& run = RunOf(index);
    return Position{run.at.path, run.at.item, static_cast<int>(index - run.first)};
  }
  Key KeyOf(size_t index) const {
    const Run& run = RunOf(index);
    return Key{run.ordinal, static_cast<int>(index - run.first)};
  }
};

// True when `path` goes through a cell of table `item` in the document that `prefix` names, at any
// depth.
bool StartsWithin(const DocPath& path, const DocPath& prefix, int item) {
  if (path.size() <= prefix.size() || path[prefix.size()].item != item) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (!(path[i] == prefix[i])) return false;
  return true;
}

class Scanner {
 public:
  Scanner(const Document& page, bool multiItem, bool matchCase)
      : page_(page), multiItem_(multiItem), matchCase_(matchCase) {}

  // Reads the page into chunks and finds the keys of the given places.
  void Read(const std::vector<Position>& wanted) {
    // A place that meets no item keeps -1, which sorts before everything on the page.
    keys_.assign(wanted.size(), Key{-1, 0});
    int ordinal = 0;
    WalkItems(page_, [&](const Position& at, const Document&, const Item& item) {
      for (size_t w = 0; w < wanted.size(); ++w) {
        const Position& place = wanted[w];
        // For a place after a table, each item inside its cells overwrites the key, so the last
        // one stays. INT_MAX then sorts it behind all text of that item.
        if (place.item == at.item && place.path == at.path) keys_[w] = Key{ordinal, place.offset};
        // After a table: after everything in its cells.
        if (place.offset == 1 && StartsWithin(at.path, place.path, place.item)) keys_[w] = Key{ordinal, INT_MAX};
      }
      Add(at, item, ordinal++);
    });
    Flush();
  }

  const std::vector<Chunk>& chunks() const { return chunks_; }
  Key KeyOf(size_t wanted) const { return keys_[wanted]; }

 private:
  void Add(const Position& at, const Item& item, int ordinal) {
    // An item of another kind ends the chunk, so no hit reaches across a picture, tab or table.
    if (item.kind != richdoc::ItemKind::Text) return Flush();
    // Runs join only as direct neighbours in one document and one paragraph, without a line break
    // between them. Otherwise each run is a chunk of its own.
    const bool joins = multiItem_ && !current_.runs.empty() && current_.runs.back().at.item == at.item - 1 &&
                       item.continuesPara && !item.lineBreak && current_.runs.back().at.path == at.path;
    if (!joins) Flush();
    current_.runs.push_back(Chunk::Run{at, current_.chars.size(), ordinal});
    const std::string& text = item.text;
    for (size_t i = 0; i < text.size(); i += static_cast<size_t>(CodePointBytes(text, i)))
      current_.chars.push_back(Fold(CodePointAt(text, i), matchCase_));
  }

  void Flush() {
    // Chunks without characters are dropped, so each stored chunk has a run for RunOf to find.
    if (!current_.chars.empty()) chunks_.push_back(std::move(current_));
    current_ = Chunk{};
  }

  const Document& page_;
  bool multiItem_, matchCase_;
  Chunk current_;
  std::vector<Chunk> chunks_;
  std::vector<Key> keys_;
};

std::vector<char32_t> CodePoints(std::string_view text, bool matchCase) {
  std::vector<char32_t> points;
  for (size_t at = 0; at < text.size(); at += static_cast<size_t>(CodePointBytes(text, at)))
    points.push_back(Fold(CodePointAt(text, at), matchCase));
  return points;
}

// The needle must not be empty, as its first code point is read at once; Find turns away empty
// text beforehand.
bool MatchesAt(const Chunk& chunk, size_t at, const std::vector<char32_t>& needle, bool wholeWord) {
  if (at + needle.size() > chunk.chars.size() || chunk.chars[at] != needle[0]) return false;
  for (size_t i = 1; i < needle.size(); ++i)
    if (chunk.chars[at + i] != needle[i]) return false;
  if (!wholeWord) return true;
  const size_t end = at + needle.size();
  // The edges of a chunk count as word borders.
  return (at == 0 || !IsWordChar(chunk.chars[at - 1])) && (end == chunk.chars.size() || !IsWordChar(chunk.chars[end]));
}

}  // namespace

bool Find(IEditor& editor, std::string_view text, unsigned options) {
  const Document& page = editor.document();
  if (text.empty() || page.count() == 0) return false;
  const bool matchCase = options & kSearchMatchCase, down = options & kSearchDown;
  const std::vector<char32_t> needle = CodePoints(text, matchCase);

  const Selection& sel = editor.selection();
  const bool backward = Before(sel.caret, sel.anchor);
  const Position& start = backward ? sel.caret : sel.anchor;
  const Position& end = backward ? sel.anchor : sel.caret;
  Scanner scanner(page, options & kSearchMultiItem, matchCase);
  scanner.Read({start, end});
  // Downward the search starts at the later end of the selection, upward at the earlier one, so
  // the current hit is not found again.
  const Key from = down ? scanner.KeyOf(1) : scanner.KeyOf(0);

  std::optional<std::pair<Position, Position>> hit;
  for (const Chunk& chunk : scanner.chunks()) {
    for (size_t at = 0; at < chunk.chars.size(); ++at) {
      if (!MatchesAt(chunk, at, needle, options & kSearchWholeWord)) continue;
      const size_t last = at + needle.size();
      // Chunks come in reading order, so the first hit at or after the start is the nearest one.
      if (down && chunk.KeyOf(at) >= from) return editor.SetSelection(chunk.PlaceOf(at), chunk.PlaceOf(last));
      // Upward, each hit that ends at or before the start replaces the one before; the last one
      // left is the nearest. The search does not wrap round the page.
      if (!down && chunk.KeyOf(last) <= from) hit = std::make_pair(chunk.PlaceOf(at), chunk.PlaceOf(last));
    }
  }
  return hit && editor.SetSelection(hit->first, hit->second);
}

// Finds the first word starting at or after `from`. Runs are not joined, so a word ends with its
// run.
std::optional<Selection> NextWord(const Document& page, const Position& from) {
  Scanner scanner(page, false, true);
  scanner.Read({from});
  const Key key = scanner.KeyOf(0);
  for (const Chunk& chunk : scanner.chunks())
    for (size_t at = 0; at < chunk.chars.size(); ++at) {
      // A word starts at a word character with none before it in the chunk. From the middle of a
      // word, the rest of that word is passed over.
      if (!IsWordChar(chunk.chars[at]) || (at > 0 && IsWordChar(chunk.chars[at - 1])) || chunk.KeyOf(at) < key)
        continue;
      size_t last = at;
      while (last < chunk.chars.size() && IsWordChar(chunk.chars[last])) ++last;
      return Selection{chunk.PlaceOf(at), chunk.PlaceOf(last)};
    }
  return std::nullopt;
}

}  // namespace vlm::editor
