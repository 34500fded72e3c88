// Typing, breaks and inserted items.
#include "editor/core/edit/editor_core.h"

#include <optional>

#include "document/core/vdoc.h"
#include "document/core/vdoc_names.h"
#include "editor/core/fragment/fragment_styles.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"
#include "editor/core/text/word_chars.h"

namespace vlm::editor {

using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

namespace {

// The code point before the caret inside its run, 0 when none.
char32_t CharBeforeCaret(const Document& doc, const Position& caret) {
  // Looks only inside the caret's own run, so the start of a run counts as having no character
  // before it, even when another run precedes.
  if (caret.item >= doc.count() || caret.offset == 0) return 0;
  const Item& item = doc.item(caret.item);
  if (!HoldsText(item)) return 0;
  return CodePointAt(item.text, ByteOffset(item.text, caret.offset - 1));
}

// A list item holding nothing but its marker (and empty runs).
bool IsEmptyListItem(const Document& doc, int start) {
  if (doc.item(start).kind != ItemKind::ListMarker) return false;
  // A picture or any other item that is not text makes the list item non-empty, as does a run with
  // characters.
  for (int i = start + 1; i < doc.count() && doc.item(i).continuesPara; ++i)
    if (doc.item(i).kind != ItemKind::Text || !doc.item(i).text.empty()) return false;
  return true;
}

}  // namespace

bool EditorCore::InsertText(const std::string& utf8) {
  if (readOnly_ || utf8.empty()) return false;
  const std::string text = SanitizedUtf8(utf8);
  Operation op(*this, "typing");
  // A step per word: a word character after a non-word one starts a new step.
  const bool newWord = IsWordChar(CodePointAt(text, 0)) && !IsWordChar(CharBeforeCaret(currentDocument(), sel_.caret));
  // A letter after a letter, or a space after a letter, may go on with the earlier step; a letter
  // after a space may not, nor may typing over a selection. This must be tested before the
  // selection is deleted below.
  if (sel_.empty() && !newWord) undo_.ReopenTyping(sel_);
  undo_.MarkTyping();
  DeleteSelectionInternal();
  return InsertTextAtCaret(text);
}

// Empty text makes this a plain deletion that still returns true, and with nothing selected it is
// a plain insertion.
bool EditorCore::ReplaceSelection(const std::string& utf8) {
  if (readOnly_) return false;
  Operation op(*this, "replace");
  DeleteSelectionInternal();
  return utf8.empty() || InsertTextAtCaret(SanitizedUtf8(utf8));
}

// Puts the text into an existing run where the style allows it, and otherwise adds a run of its
// own. The caret ends after the text, counted in code points and not bytes.
bool EditorCore::InsertTextAtCaret(const std::string& text) {
  const int style = CurrentTextStyle();
  const Position caret = sel_.caret;
  const Document& doc = *Doc(caret.path);
  const int length = CodePointCount(text);
  // An empty document has no run to extend or to take paragraph data from.
  if (doc.count() == 0) {
    std::vector<Item> items;
    items.push_back(richdoc::TextItem(text, style));
    ReplaceItems(caret.path, 0, 0, std::move(items));
    SetSelectionInternal(Selection{Position{caret.path, 0, length}, Position{caret.path, 0, length}});
    return true;
  }
  Stretch stretch = Take(caret.path, caret.item - 1, caret.item + 1);
  auto& items = stretch.items;
  Place at{caret.item - stretch.first, caret.offset};
  Item& here = items[static_cast<size_t>(at.item)];
  // The run left of the caret takes the text when it has the typing style.
  Place left{-1, 0};
  // At a paragraph's start no run on the left qualifies, since the one before belongs to another
  // paragraph. At a seam within a paragraph the previous run does, so typing goes on in its style.
  if (here.kind == ItemKind::Text && at.offset > 0)
    left = at;
  else if (at.offset == 0 && here.continuesPara && at.item > 0 &&
           items[static_cast<size_t>(at.item - 1)].kind == ItemKind::Text)
    left = Place{at.item - 1, ItemLength(items[static_cast<size_t>(at.item - 1)])};
  // With the caret after "ab" in "abc" and the same style, typing "X" gives "abXc" in one run,
  // with the caret at offset 3.
  if (left.item >= 0 && items[static_cast<size_t>(left.item)].textStyle == style) {
    editor::InsertText(items[static_cast<size_t>(left.item)], left.offset, text);
    at = Place{left.item, left.offset + length};
  } else if (here.kind == ItemKind::Text && here.text.empty()) {
    // An empty run is reused and takes the typing style. Its tag and style name are cleared
    // because they went with the old style.
    here.text = text;
    here.textStyle = style;
    here.tag.clear();
    here.styleName.clear();
    at.offset = length;
  } else {
    Item run = richdoc::TextItem(text, style, here.paraStyle, true);
    // Right after the caret's item, which is between the halves when the run is split: "ab|cd"
    // becomes "ab", the new run, "cd".
    int index = at.item + 1;
    const bool split = SplitRun(items, at.item, at.offset, {});
    if (!split && at.offset == 0) {
      // The caret stands before an item that was not split, so the run goes in front of it and
      // takes over the start of the paragraph. The item then continues that paragraph, unless it
      // must be a paragraph by itself; in that case it only gives up its page break, which belongs
      // before the new run.
      index = at.item;
      Item& next = items[static_cast<size_t>(at.item)];
      TakeParagraphStart(run, next);
      if (OwnParagraph(next))
        next.pageBreakBefore = false;
      else
        MakeContinuation(next, next.paraStyle);
    } else if (!split && OwnParagraph(items[static_cast<size_t>(at.item)])) {
      // Text typed after an item that is a paragraph by itself cannot continue it, so it opens a
      // new one.
      run.continuesPara = false;
    }
    items.insert(items.begin() + index, std::move(run));
    at = Place{index, length};
  }
  // The place is relative to the stretch and is handed to Put by address, so it must be read only
  // after this call.
  Put(stretch, {&at});
  const Position now{caret.path, at.item, at.offset};
  SetSelectionInternal(Selection{now, now});
  return true;
}

bool EditorCore::InsertLineBreak() { return InsertBreak(BreakKind::Line, CurrentParaStyle()); }

bool EditorCore::InsertPageBreak() { return InsertBreak(BreakKind::Page, CurrentParaStyle()); }

bool EditorCore::InsertParagraphBreak(int newParaStyle) {
  // The style number is checked before anything changes, because InsertBreak uses it without a
  // test.
  if (newParaStyle < 0 || newParaStyle >= static_cast<int>(styles_->paraStyles.size())) return false;
  // Enter on an empty list item ends the list there.
  const Document& doc = currentDocument();
  // With a selection, Enter replaces what is selected and the list stays.
  if (!HasSelection() && doc.count() > 0 && IsEmptyListItem(doc, ParagraphStart(doc, sel_.caret.item)))
    return RemoveList();
  return InsertBreak(BreakKind::Paragraph, newParaStyle);
}

// Splits the paragraph at the caret and decides what opens the right-hand side: the item already
// there, a new empty run, or a list marker. A line break stays within the paragraph, while
// paragraph and page breaks start a new one.
bool EditorCore::InsertBreak(BreakKind kind, int newParaStyle) {
  if (readOnly_) return false;
  Operation op(*this, "break");
  DeleteSelectionInternal();
  const Position caret = sel_.caret;
  const Document& doc = *Doc(caret.path);
  const int style = CurrentTextStyle();
  Item empty(ItemKind::Text);
  empty.textStyle = style;
  if (doc.count() == 0) {
    // A break needs something on both sides, so an empty document gets two empty runs, with the
    // caret in the second.
    std::vector<Item> items(2, empty);
    items[1].paraStyle = newParaStyle;
    items[1].continuesPara = kind == BreakKind::Line;
    items[1].lineBreak = kind == BreakKind::Line;
    items[1].pageBreakBefore = kind == BreakKind::Page;
    ReplaceItems(caret.path, 0, 0, std::move(items));
    SetCaret(Position{caret.path, 1, 0});
    return true;
  }
  // A paragraph break after a list item's marker starts the list's next item.
  const int paraStart = ParagraphStart(doc, caret.item);
  std::optional<Item> nextMarker;
  if (kind == BreakKind::Paragraph && doc.item(paraStart).kind == ItemKind::ListMarker &&
      (caret.item > paraStart || caret.offset > 0)) {
    // Made only when the caret is past the start of the marker. In front of the marker, the break
    // puts an empty paragraph before the list item instead.
    nextMarker.emplace(ItemKind::ListMarker);
    nextMarker->listNo = doc.item(paraStart).listNo;
    nextMarker->listLevel = doc.item(paraStart).listLevel;
  }
  // Reaches past the end of the paragraph, because its remaining runs all take the new paragraph
  // style below.
  Stretch stretch = Take(caret.path, caret.item - 1, ParagraphEnd(doc, caret.item) + 1);
  auto& items = stretch.items;
  Place at{caret.item - stretch.first, caret.offset};
  SplitRun(items, at.item, at.offset, {});
  // The first item right of the caret. At offset 0 this is the caret's own item; otherwise it is
  // the one after it, which is the second half if the run was split.
  const int r = at.offset == 0 ? at.item : at.item + 1;
  const bool leftEmpty = at.offset == 0 && !items[static_cast<size_t>(at.item)].continuesPara;
  // The caret stands after the paragraph's last content: either no item follows or the next one
  // starts another paragraph. An empty run is then needed to hold the caret.
  const bool rightEmpty =
      at.offset != 0 && (r >= static_cast<int>(items.size()) || !items[static_cast<size_t>(r)].continuesPara);
  auto startOfRight = [&](Item& item) {
    item.continuesPara = kind == BreakKind::Line;
    item.lineBreak = kind == BreakKind::Line;
    item.pageBreakBefore = kind == BreakKind::Page;
  };
  int caretItem = r;
  if (leftEmpty) {
    // At a paragraph's start: an empty paragraph goes in before it.
    Item& first = items[static_cast<size_t>(r)];
    if (first.kind == ItemKind::Text) empty.textStyle = first.textStyle;
    // Must come before startOfRight, which overwrites the flags being taken over. A page break
    // before the old paragraph thus stays with the empty one now in front.
    TakeParagraphStart(empty, first);
    startOfRight(first);
    items.insert(items.begin() + r, std::move(empty));
    caretItem = r + 1;
  } else if (rightEmpty) {
    startOfRight(empty);
    items.insert(items.begin() + r, std::move(empty));
  } else {
    startOfRight(items[static_cast<size_t>(r)]);
  }
  if (nextMarker) {
    Item& first = items[static_cast<size_t>(caretItem)];
    // The marker takes the paragraph start while the first item still has it; only then is that
    // item made a continuation.
    TakeParagraphStart(*nextMarker, first);
    MakeContinuation(first, first.paraStyle);
    items.insert(items.begin() + caretItem, std::move(*nextMarker));
    ++caretItem;  // typing goes after the marker
  }
  // A line break keeps the paragraph's style. Otherwise the first item is restyled without a test,
  // since it may open the paragraph, and the rest up to the next paragraph start follow.
  if (kind != BreakKind::Line)
    for (int i = caretItem;
         i < static_cast<int>(items.size()) && (i == caretItem || items[static_cast<size_t>(i)].continuesPara); ++i)
      items[static_cast<size_t>(i)].paraStyle = newParaStyle;
  Place now{caretItem, 0};
  Put(stretch, {&now});
  SetSelectionInternal(
      Selection{Position{caret.path, now.item, now.offset}, Position{caret.path, now.item, now.offset}});
  return true;
}

// Wraps the item in a one-item document to share InsertFragment. The Command origin means the
// hyperlink event is not raised for it.
bool EditorCore::InsertItem(Item item) {
  if (item.kind == ItemKind::Table && !item.table) return false;
  Document fragment(styles_);
  fragment.Append(std::move(item));
  return InsertFragment(fragment, LinkOrigin::Command);
}

bool EditorCore::IsLink(const Item& item) const {
  if (item.kind == ItemKind::Picture) return item.hot;
  return HoldsText(item) && styles_->Text(item.textStyle).jump;
}

// The handler works on a LinkReading, and only usable answers are copied back: empty text or a
// style number out of range leaves the run as it was. A picture is given no text and style -1, and
// only its tag is read back.
void EditorCore::ReadLink(Item& item, LinkOrigin origin) const {
  if (!events_.onReadHyperlink) return;
  const bool picture = item.kind == ItemKind::Picture;
  LinkReading link{item.tag, picture ? "" : item.text, picture ? -1 : item.textStyle, item.tag, origin};
  events_.onReadHyperlink(link);
  if (!picture) {
    if (!link.text.empty()) item.text = link.text;
    if (link.textStyle >= 0 && link.textStyle < static_cast<int>(styles_->textStyles.size())) {
      if (link.textStyle != item.textStyle && !item.styleName.empty())
        item.styleName = styles_->Text(link.textStyle).styleName;
      item.textStyle = link.textStyle;
    }
  }
  // A link the handler has dealt with keeps no tag, and an item without a tag stops being hot.
  item.tag = link.handled ? std::string() : link.tag;
  if (item.tag.empty()) item.hot = false;
}

// Depth is the deepest of the items, since they stand side by side, while their cells add up. With
// a caret two steps deep, an item of depth 1 needs a limit of at least 3. Items without tables
// pass at once.
bool EditorCore::FitsLimits(const std::vector<Item>& items) const {
  int depth = 0;
  long cells = 0;
  for (const Item& item : items) {
    depth = std::max(depth, TableDepth(item));
    cells += CellCount(item);
  }
  if (depth == 0) return true;
  return static_cast<int>(sel_.caret.path.size()) + depth <= richdoc::vdoc::kMaxTableDepth &&
         CellCount(doc_) + cells <= richdoc::vdoc::kMaxCells;
}

bool EditorCore::InsertFragment(const Document& fragment, LinkOrigin origin) {
  if (readOnly_ || fragment.count() == 0) return false;
  std::vector<Item> items = fragment.items();
  // Refused before any style is mapped, any link handler runs or the selection is deleted.
  if (!FitsLimits(items)) return false;
  MapFragmentStyles(items, *fragment.styles(), *styles_);
  for (Item& top : items) {
    // Walk belongs to Document, so each item is lent to a one-item document and moved back
    // afterwards.
    Document holder(styles_);
    holder.Append(std::move(top));
    holder.Walk([&](Document&, Item& item, int) {
      if (origin != LinkOrigin::Command && IsLink(item)) ReadLink(item, origin);
    });
    top = std::move(holder.item(0));
  }
  Operation op(*this, "insert");
  DeleteSelectionInternal();
  return InsertItems(std::move(items));
}

// Expects at least one item, as front and back are read without a test, and the selection already
// deleted.
bool EditorCore::InsertItems(std::vector<Item> inserted) {
  const Position caret = sel_.caret;
  const Document& doc = *Doc(caret.path);
  const int n = static_cast<int>(inserted.size());
  if (doc.count() == 0) {
    // Copied because the vector is moved away on the next line and the length of its last item is
    // still needed.
    Item last = inserted.back();
    ReplaceItems(caret.path, 0, 0, std::move(inserted));
    Stretch stretch = Take(caret.path, 0, n - 1);
    Place end{n - 1, ItemLength(last)};
    Put(stretch, {&end});
    const Position now{caret.path, end.item, end.offset};
    SetSelectionInternal(Selection{now, now});
    return true;
  }
  Stretch stretch = Take(caret.path, caret.item - 1, caret.item + 1);
  auto& items = stretch.items;
  Place at{caret.item - stretch.first, caret.offset};
  SplitRun(items, at.item, at.offset, {});
  const int r = at.offset == 0 ? at.item : at.item + 1;
  const bool leftEmpty = at.offset == 0 && !items[static_cast<size_t>(at.item)].continuesPara;
  Item& first = inserted.front();
  // In the middle of a paragraph, or after its end, the first inserted item carries that paragraph
  // on. At its start it opens the paragraph itself.
  if (!leftEmpty) MakeContinuation(first, items[static_cast<size_t>(at.item)].paraStyle);
  if (r < static_cast<int>(items.size()) && (leftEmpty || items[static_cast<size_t>(r)].continuesPara)) {
    int lastStyle = 0;
    for (const Item& item : inserted)
      if (!item.continuesPara) lastStyle = item.paraStyle;
    Item& next = items[static_cast<size_t>(r)];
    // The page break moves to the new first item, and has to be read before the item it stood on
    // is made a continuation.
    if (leftEmpty) first.pageBreakBefore = first.pageBreakBefore || next.pageBreakBefore;
    // An item that must be a paragraph by itself is left alone; anything else goes on from the
    // inserted content.
    if (!OwnParagraph(next)) MakeContinuation(next, lastStyle);
  }
  // Worked out before the items are moved from. Three items put in at index 2 end in item 4.
  Place end{r + n - 1, ItemLength(inserted.back())};
  items.insert(items.begin() + r, std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
  Put(stretch, {&end});
  const Position now{caret.path, end.item, end.offset};
  SetSelectionInternal(Selection{now, now});
  return true;
}

}  // namespace vlm::editor
