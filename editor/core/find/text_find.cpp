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

// Text runs that a hit may span, as code points with their places.
struct Chunk {
  std::vector<char32_t> chars;
  std::vector<Position> places;  // one per code point, plus the end
  std::vector<Key> keys;
};

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t at = 0; at < text.size(); at += static_cast<size_t>(CodePointBytes(text, at)))
    points.push_back(CodePointAt(text, at));
  return points;
}

bool StartsWithin(const DocPath& path, const DocPath& prefix, int item) {
  if (path.size() <= prefix.size() || path[prefix.size()].item != item) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (!(path[i] == prefix[i])) return false;
  return true;
}

class Scanner {
 public:
  Scanner(const Document& page, bool multiItem) : page_(page), multiItem_(multiItem) {}

  // Reads the page into chunks and finds the keys of the given places.
  void Read(const std::vector<Position>& wanted) {
    keys_.assign(wanted.size(), Key{-1, 0});
    int ordinal = 0;
    WalkItems(page_, [&](const Position& at, const Document&, const Item& item) {
      for (size_t w = 0; w < wanted.size(); ++w) {
        const Position& place = wanted[w];
        if (place.path == at.path && place.item == at.item) keys_[w] = Key{ordinal, place.offset};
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
    if (item.kind != richdoc::ItemKind::Text) return Flush();
    const bool joins = multiItem_ && !current_.places.empty() && current_.places.back().path == at.path &&
                       current_.places.back().item == at.item - 1 && item.continuesPara && !item.lineBreak;
    if (!joins) Flush();
    if (!current_.places.empty()) {
      current_.places.pop_back();  // the previous run's end is this run's start
      current_.keys.pop_back();
    }
    int offset = 0;
    for (char32_t c : CodePoints(item.text)) {
      current_.chars.push_back(c);
      current_.places.push_back(Position{at.path, at.item, offset});
      current_.keys.push_back(Key{ordinal, offset++});
    }
    current_.places.push_back(Position{at.path, at.item, offset});
    current_.keys.push_back(Key{ordinal, offset});
  }

  void Flush() {
    if (!current_.chars.empty()) chunks_.push_back(std::move(current_));
    current_ = Chunk{};
  }

  const Document& page_;
  bool multiItem_;
  Chunk current_;
  std::vector<Chunk> chunks_;
  std::vector<Key> keys_;
};

char32_t Fold(char32_t c, bool matchCase) {
  return matchCase ? c : static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

bool MatchesAt(const Chunk& chunk, size_t at, const std::vector<char32_t>& needle, bool matchCase, bool wholeWord) {
  if (at + needle.size() > chunk.chars.size()) return false;
  for (size_t i = 0; i < needle.size(); ++i)
    if (Fold(chunk.chars[at + i], matchCase) != needle[i]) return false;
  if (!wholeWord) return true;
  const size_t end = at + needle.size();
  return (at == 0 || !IsWordChar(chunk.chars[at - 1])) && (end == chunk.chars.size() || !IsWordChar(chunk.chars[end]));
}

}  // namespace

bool Find(IEditor& editor, std::string_view text, unsigned options) {
  const Document& page = editor.document();
  if (text.empty() || page.count() == 0) return false;
  const bool matchCase = options & kSearchMatchCase, down = options & kSearchDown;
  std::vector<char32_t> needle = CodePoints(text);
  for (char32_t& c : needle) c = Fold(c, matchCase);

  const Selection& sel = editor.selection();
  const bool backward = Before(sel.caret, sel.anchor);
  const Position& start = backward ? sel.caret : sel.anchor;
  const Position& end = backward ? sel.anchor : sel.caret;
  Scanner scanner(page, options & kSearchMultiItem);
  scanner.Read({start, end});
  const Key from = down ? scanner.KeyOf(1) : scanner.KeyOf(0);

  std::optional<std::pair<Position, Position>> hit;
  for (const Chunk& chunk : scanner.chunks()) {
    for (size_t at = 0; at < chunk.chars.size(); ++at) {
      if (!MatchesAt(chunk, at, needle, matchCase, options & kSearchWholeWord)) continue;
      const size_t last = at + needle.size();
      if (down && chunk.keys[at] >= from) return editor.SetSelection(chunk.places[at], chunk.places[last]);
      if (!down && chunk.keys[last] <= from) hit = std::make_pair(chunk.places[at], chunk.places[last]);
    }
  }
  return hit && editor.SetSelection(hit->first, hit->second);
}

std::optional<Selection> NextWord(const Document& page, const Position& from) {
  Scanner scanner(page, false);
  scanner.Read({from});
  const Key key = scanner.KeyOf(0);
  for (const Chunk& chunk : scanner.chunks())
    for (size_t at = 0; at < chunk.chars.size(); ++at) {
      if (!IsWordChar(chunk.chars[at]) || (at > 0 && IsWordChar(chunk.chars[at - 1])) || chunk.keys[at] < key) continue;
      size_t last = at;
      while (last < chunk.chars.size() && IsWordChar(chunk.chars[last])) ++last;
      return Selection{chunk.places[at], chunk.places[last]};
    }
  return std::nullopt;
}

}  // namespace vlm::editor
