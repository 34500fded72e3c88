// Lists ("ol", "ul", "li") and block quotations, as list styles and markers.
#include "content/core/import/import_run.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Deeper lists and quotations reuse the deepest level.
constexpr int kMaxLevels = 32;

// Marker kinds of HTML lists: 0 none, 1 disc, 2 circle, 3 square, 4 decimal,
// 5 lower alpha, 6 upper alpha, 7 lower roman, 8 upper roman.
void SetMarker(richdoc::ListLevel& level, int markerKind) {
  // Kinds 1 to 3 replace the format string with a symbol, while 4 to 8 leave it alone, so a caller
  // that wants "1." must set "%s." before the call. Kind 0 clears it, which leaves a level that
  // only indents.
  switch (markerKind) {
    case 1:
      level.listType = 0;
      level.fontName = "Symbol";
      level.formatString = "\xC2\xB7";  // U+00B7
      break;
    case 2:
      level.listType = 0;
      level.fontName = "Courier New";
      level.formatString = "o";
      break;
    case 3:
      level.listType = 0;
      level.fontName = "Wingdings";
      level.formatString = "\xC2\xA7";  // U+00A7
      break;
    case 4: level.listType = 3; break;
    case 5: level.listType = 4; break;
    case 6: level.listType = 5; break;
    case 7: level.listType = 6; break;
    case 8: level.listType = 7; break;
    default: level.formatString.clear(); break;
  }
}

int NewListStyle(richdoc::StyleSheet& sheet) {
  richdoc::ListStyle list;
  list.standard = false;
  sheet.listStyles.push_back(std::move(list));
  return static_cast<int>(sheet.listStyles.size()) - 1;
}

}  // namespace

// Appends one level to the current list style, creating the style for an outermost list. The
// indents come from listDepth_, so callers update it first: depth 0 gives 24 and 48, depth 2 gives
// 72 and 96. The start value waits in pendingStart_ for the next ListItem.
void ImportRun::AddListLevel(int markerKind, int start) {
  if (list_ < 0) list_ = NewListStyle(sheet());
  richdoc::ListLevel level;
  level.id = sheet().NewLevelId();
  level.firstIndent = 0;
  level.markerIndent = listDepth_ * 24 + 24;
  level.leftIndent = listDepth_ * 24 + 48;
  level.formatString = "%s.";
  level.fontSize = importer_.defaultFontSize;
  SetMarker(level, markerKind);
  sheet().listStyles[static_cast<std::size_t>(list_)].levels.push_back(std::move(level));
  pendingStart_ = start;
}

void ImportRun::OrderedList() {
  const bool whiteSpacePending = !pending_.empty() && TrimView(pending_).empty();
  AddEmptyParagraph();
  if (whiteSpacePending) AddEmptyParagraph();
  if (!current_) return;
  const int start = ParseInt(parser_.GetAttr("start"), 1);
  const std::string type = parser_.GetAttr("type");
  // The comparison is case-sensitive because "a" and "A" are different markers; an absent or
  // unknown type counts as decimal.
  const int kind = type == "a" ? 5 : type == "A" ? 6 : type == "i" ? 7 : type == "I" ? 8 : 4;
  if (list_ < 0) {
    listDepth_ = 0;
    return AddListLevel(kind, start);
  }
  ++listDepth_;
  const auto levels = static_cast<int>(sheet().listStyles[static_cast<std::size_t>(list_)].levels.size());
  // With one level present, a list at depth 1 adds the second. A later list at a depth that
  // already has its level reuses it, and past kMaxLevels none is added.
  if (listDepth_ >= levels && levels < kMaxLevels) AddListLevel(kind, start);
}

void ImportRun::UnorderedList() {
  if (!current_) return;
  // listDepth_ is still that of the enclosing list here, so the outermost list gets a disc, one
  // directly inside it a circle and deeper ones a square. A valid type attribute overrides this.
  int kind = list_ < 0 ? 1 : listDepth_ == 0 ? 2 : 3;
  const std::string type = LowerAscii(parser_.GetAttr("type"));
  if (type == "disc") kind = 1;
  if (type == "circle") kind = 2;
  if (type == "square") kind = 3;
  listDepth_ = list_ < 0 ? 0 : listDepth_ + 1;
  const auto levels =
      list_ < 0 ? 0 : static_cast<int>(sheet().listStyles[static_cast<std::size_t>(list_)].levels.size());
  if (levels < kMaxLevels) AddListLevel(kind, 0);
}

// Closing an inner list steps back one level. Closing the outermost forgets the style, so the next
// list starts a new one; a stray end tag does nothing.
void ImportRun::EndList() {
  if (list_ < 0 || !current_) return;
  if (listDepth_ > 0) {
    --listDepth_;
  } else {
    list_ = -1;
  }
}

void ImportRun::ListItem() {
  if (list_ < 0) return;
  const auto levels = static_cast<int>(sheet().listStyles[static_cast<std::size_t>(list_)].levels.size());
  richdoc::Item marker(richdoc::ItemKind::ListMarker);
  marker.listNo = list_;
  // listDepth_ keeps counting past the last level, so it is clamped: depth 40 with 32 levels uses
  // level 31. The inner max keeps the upper bound from falling below 0.
  marker.listLevel = std::clamp(listDepth_, 0, std::max(levels - 1, 0));
  marker.paraStyle = top().paraStyle;
  marker.startFrom = pendingStart_ >= 0 ? pendingStart_ : 1;
  marker.resetNumbering = pendingStart_ >= 0;
  // The start value serves one item only. With start="5" the first item resets the numbering to 5,
  // and the following ones carry no reset and count on.
  pendingStart_ = -1;
  AddItem(std::move(marker));
  // The item's text continues the marker's paragraph.
  openPara_ = top().paraStyle;
}

void ImportRun::OpenIndent() {
  EndParagraph();
  Container& container = top();
  // Counted even when no level is added, so that CloseIndent can pair the end tags.
  ++container.openIndents;
  if (importer_.enforceListLevels) {
    if (container.indentList < 0) container.indentList = NewListStyle(sheet());
    auto& levels = sheet().listStyles[static_cast<std::size_t>(container.indentList)].levels;
    // One level is added per new depth, up to kMaxLevels; a quotation reopened at a known depth
    // finds its level already there. The first level has indents 24 and 48.
    if (static_cast<int>(levels.size()) < std::min(container.openIndents, kMaxLevels)) {
      const int depth = static_cast<int>(levels.size()) + 1;
      richdoc::ListLevel level;
      level.id = sheet().NewLevelId();
      level.markerIndent = depth * 24;
      level.leftIndent = depth * 24 + 24;
      level.fontSize = importer_.defaultFontSize;
      SetMarker(level, 0);
      levels.push_back(std::move(level));
    }
  } else if (!sheet().listStyles.empty()) {
    // Without enforced levels the quotation borrows the document's first list style, whatever
    // levels that has.
    container.indentList = 0;
  }
}

void ImportRun::CloseIndent() {
  EndParagraph();
  Container& container = top();
  if (container.openIndents == 0) return;
  // Forgetting the style once the last quotation closes keeps later paragraphs from being treated
  // as quoted.
  if (--container.openIndents == 0) container.indentList = -1;
}

void ImportRun::AddIndentMarker() {
  Container& container = top();
  // OpenIndent leaves indentList at -1 when levels are not enforced and the document has no list
  // style. The style has to be created before the reference below is taken, since adding to
  // listStyles can move its elements.
  if (container.indentList < 0) container.indentList = NewListStyle(sheet());
  auto& levels = sheet().listStyles[static_cast<std::size_t>(container.indentList)].levels;
  // A borrowed style may have no levels, and the clamp below needs at least one to have a valid
  // upper bound.
  if (levels.empty()) {
    richdoc::ListLevel level;
    level.id = sheet().NewLevelId();
    level.fontSize = importer_.defaultFontSize;
    SetMarker(level, 0);
    levels.push_back(std::move(level));
  }
  richdoc::Item marker(richdoc::ItemKind::ListMarker);
  marker.listNo = container.indentList;
  // Three open quotations on a style with two levels use level 1, the deepest there is.
  marker.listLevel = std::clamp(container.openIndents - 1, 0, static_cast<int>(levels.size()) - 1);
  marker.startFrom = 0;
  marker.resetNumbering = true;
  marker.paraStyle = container.paraStyle;
  AddItem(std::move(marker));
}

}  // namespace vlm
