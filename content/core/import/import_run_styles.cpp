// Text styles, paragraph styles and the containers that scope them.
#include <array>

#include "content/core/import/import_run.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

using richdoc::ParaAlignment;

namespace {

// Index i holds the points of HTML font size i + 1, so size 3 is 12 points. FontTag relies on the
// values rising.
constexpr std::array<int, 7> kHtmlFontPoints = {8, 10, 12, 14, 18, 24, 36};

}  // namespace

// Copies the style's font and vertical shift into the working state that tags then change. It
// leaves currentStyle_ alone, so a caller sets that itself or lets MatchTextStyle find the number.
void ImportRun::LoadWorkFont(int style) {
  const richdoc::TextStyle& text = sheet().Text(style);
  font_ = {text.fontName, text.size, text.color, text.bold, text.italic, text.underline, text.strikeOut};
  vShift_ = text.vShift;
}

// Turns the working font into a style number: the first style in the sheet that equals it, or else
// a new one appended to the sheet. With push the style in force goes on the container's stack for
// a later return. Without push the top entry is only dropped, because the font itself decides the
// style. While no document takes text nothing changes, the stack included.
void ImportRun::MatchTextStyle(bool push) {
  if (!current_) return;
  std::vector<int>& stack = top().styleStack;
  if (push) {
    stack.push_back(currentStyle_);
  } else if (!stack.empty()) {
    stack.pop_back();
  }
  auto& styles = sheet().textStyles;
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const richdoc::TextStyle& s = styles[i];
    // The link state is part of the comparison, so the same font inside and outside a link ends up
    // as two styles.
    if (s.size == font_.size && s.color == font_.color && s.jump == inLink_ && s.fontName == font_.name &&
        s.bold == font_.bold && s.italic == font_.italic && s.underline == font_.underline &&
        s.strikeOut == font_.strikeOut && s.vShift == vShift_) {
      currentStyle_ = static_cast<int>(i);
      return;
    }
  }
  richdoc::TextStyle added;
  added.fontName = font_.name;
  added.size = font_.size;
  added.color = font_.color;
  added.bold = font_.bold;
  added.italic = font_.italic;
  added.underline = font_.underline;
  added.strikeOut = font_.strikeOut;
  added.vShift = vShift_;
  added.jump = inLink_;
  // The flag comes from text style 0, so the sheet must hold at least one text style here.
  added.unicode = styles.front().unicode;
  added.standard = false;
  styles.push_back(std::move(added));
  currentStyle_ = static_cast<int>(styles.size()) - 1;
}

// Goes back to the style on top of the given stack and reloads the working font from it. An empty
// stack, as after a closing tag too many, changes nothing.
void ImportRun::RestoreStyle(std::vector<int>& stack, bool withShift) {
  if (stack.empty()) return;
  const int shift = vShift_;
  currentStyle_ = stack.back();
  stack.pop_back();
  LoadWorkFont(currentStyle_);
  // LoadWorkFont has just overwritten the shift. Without withShift the one in force before is put
  // back, so only the font returns.
  if (!withShift) vShift_ = shift;
}

// Returns the first paragraph style with this alignment, whatever its other properties. If there
// is none, a copy of paragraph style 0 with the alignment is appended: in a sheet of three styles
// it becomes number 3. The sheet must hold at least one paragraph style.
int ImportRun::FindAlignedPara(ParaAlignment alignment) {
  auto& paras = sheet().paraStyles;
  for (std::size_t i = 0; i < paras.size(); ++i)
    if (paras[i].alignment == alignment) return static_cast<int>(i);
  richdoc::ParaStyle added = paras.front();
  added.alignment = alignment;
  added.standard = false;
  paras.push_back(std::move(added));
  return static_cast<int>(paras.size()) - 1;
}

// Ends the innermost alignment of the container. The entry OpenContainer pushed stays, so surplus
// closing tags fall back on the container's own alignment and back() stays valid. Both stacks run
// in parallel and must be pushed and popped together.
void ImportRun::PopAlignment() {
  Container& container = top();
  if (container.alignments.size() > 1) {
    container.alignments.pop_back();
    container.paraEntries.pop_back();
  }
  // An entry of -1 names no paragraph style of its own, so the style is looked up by alignment
  // instead.
  const int entry = container.paraEntries.back();
  container.paraStyle = entry >= 0 ? entry : FindAlignedPara(container.alignments.back());
}

void ImportRun::OpenContainer(ContainerKind kind, ParaAlignment alignment) {
  // The style number is kept in the parent, which CloseContainer reads once the child is gone.
  // This has to precede the push_back, after which top() is the child.
  top().savedStyle = currentStyle_;
  const Container& parent = top();
  Container child;
  child.kind = kind;
  child.background = parent.background;
  // A row takes the vertical alignment of its table and a cell that of its row. Under other
  // parents it starts at the middle again, so a table inside a cell does not inherit it.
  const bool inherits = parent.kind == ContainerKind::Table || parent.kind == ContainerKind::Row;
  child.vAlign = inherits ? parent.vAlign : richdoc::CellVAlign::Middle;
  child.document = parent.document;
  child.alignments.push_back(alignment);
  child.paraEntries.push_back(-1);
  containers_.push_back(std::move(child));
  top().paraStyle = FindAlignedPara(alignment);
  // No paragraph style equals -1, so the next text starts a paragraph of its own.
  openPara_ = -1;
  list_ = -1;
  listDepth_ = 0;
  currentStyle_ = 0;
  LoadWorkFont(0);
}

// Closes whatever is still open inside the container of this kind, then that container. The order
// of ContainerKind carries the nesting: kinds that compare greater count as lying inside. A
// container of a smaller kind stops the search, and the bottom container is not popped.
void ImportRun::CloseContainer(ContainerKind kind) {
  const auto pop = [this] {
    // A table left open inside goes into its document rather than being lost.
    if (top().pendingTable) {
      richdoc::Item item(richdoc::ItemKind::Table);
      item.table = richdoc::TableHolder(std::move(top().pendingTable));
      top().document->Append(std::move(item));
    }
    containers_.pop_back();
  };
  while (containers_.size() > 1 && top().kind > kind) pop();
  if (containers_.size() > 1 && top().kind == kind) pop();
  openPara_ = -1;
  // Runs even if nothing was popped. savedStyle is what OpenContainer stored in the container that
  // is now on top.
  currentStyle_ = top().savedStyle;
  LoadWorkFont(currentStyle_);
}

// Level must be 1 to 6, as it indexes both tables unchecked. Level 1 asks for paragraph style 6
// and text style 33.
void ImportRun::Heading(int level) {
  static constexpr std::array<int, 6> kParaStyles = {6, 7, 8, 9, 10, 11};
  static constexpr std::array<int, 6> kTextStyles = {33, 25, 17, 1, 9, 8};
  EndParagraph();
  const int para = kParaStyles[static_cast<std::size_t>(level - 1)];
  const int text = kTextStyles[static_cast<std::size_t>(level - 1)];
  // Sheets without the heading styles get a bold style in the container's paragraph.
  if (para < static_cast<int>(sheet().paraStyles.size())) top().paraStyle = para;
  if (text >= static_cast<int>(sheet().textStyles.size())) {
    font_.bold = true;
    return MatchTextStyle(true);
  }
  LoadWorkFont(text);
  if (!current_) return;
  // Like MatchTextStyle(true) on the other way out, this pushes one entry, so either way leaves
  // the same for a later pop.
  top().styleStack.push_back(currentStyle_);
  // A map longer than its first entry means the sheet brought text classes, and the number is then
  // looked up as a class. With the map {0, 5}, text style 1 becomes 5, while 33 lies past the end
  // and stays 33.
  const auto& map = styleContext_.textClassMap;
  currentStyle_ =
      map.size() > 1 && static_cast<std::size_t>(text) < map.size() ? map[static_cast<std::size_t>(text)] : text;
}

void ImportRun::FontTag() {
  const std::string face = parser_.GetAttr("face");
  // Only the first name of a list counts: "Arial, Helvetica" gives "Arial".
  if (const std::string name = Text(face.substr(0, face.find(','))); !name.empty()) font_.name = name;
  if (const std::string size = parser_.GetAttr("size"); !size.empty()) {
    // Relative sizes need the current HTML size, which is the smallest one whose points reach the
    // current font. 11 points count as size 3, and anything above 24 points stays at 7.
    int htmlSize = 7;
    for (int i = 0; i < 6; ++i)
      if (kHtmlFontPoints[static_cast<std::size_t>(i)] >= font_.size) {
        htmlSize = i + 1;
        break;
      }
    if (size[0] == '+' || size[0] == '-') {
      const int step = ParseInt(size.substr(1), 0);
      htmlSize += size[0] == '+' ? step : -step;
    } else {
      htmlSize = ParseInt(size, 3);
    }
    // The clamp keeps the index inside the table. From 12 points "+1" gives size 4, 14 points, and
    // "-9" ends at size 1, 8 points.
    font_.size = kHtmlFontPoints[static_cast<std::size_t>(std::clamp(htmlSize, 1, 7) - 1)];
  }
  if (const std::string color = parser_.GetAttr("color"); !color.empty()) font_.color = HtmlColorToColor(color);
  MatchTextStyle(true);
}

// Switches to the text style of a class such as "rvts7", whose number is an entry of textClassMap
// and not a style number. The style is already known, so it is set directly without a
// MatchTextStyle search. A number outside the map leaves font and stack as they are.
void ImportRun::SpanTag() {
  const std::string cls = parser_.GetAttr("class");
  if (cls.size() < 5 || !StartsTextAscii(cls, "rvts")) return;
  const int entry = ParseInt(cls.substr(4), -1);
  const auto& map = styleContext_.textClassMap;
  if (entry < 0 || static_cast<std::size_t>(entry) >= map.size()) return;
  const int style = map[static_cast<std::size_t>(entry)];
  LoadWorkFont(style);
  if (!current_) return;
  top().styleStack.push_back(currentStyle_);
  currentStyle_ = style;
}

void ImportRun::ParagraphTag() {
  // Waiting text is dropped here, not written, so text that is to be kept must be flushed before
  // this call.
  pending_.clear();
  const std::string cls = parser_.GetAttr("class");
  const int number = StartsTextAscii(cls, "rvps") ? ParseInt(cls.substr(4), -1) : -1;
  // Unlike text classes, the class number is used directly as the index of the paragraph style.
  // Unknown or unreadable numbers give style 0.
  top().paraStyle = number >= 0 && number < static_cast<int>(sheet().paraStyles.size()) ? number : 0;
  EndParagraph();
}

void ImportRun::BodyTag() {
  richdoc::Document& document = *importer_.document_;
  if (const std::string value = parser_.GetAttr("bgcolor"); !value.empty()) document.color = HtmlColorToColor(value);
  if (const std::string value = parser_.GetAttr("text"); !value.empty())
    sheet().textStyles.front().color = HtmlColorToColor(value);
  if (const std::string value = parser_.GetAttr("link"); !value.empty()) linkColor_ = HtmlColorToColor(value);
  // A picture the style sheet has already loaded wins over the tag's attribute.
  if (importer_.ignorePictures || styleContext_.sheetSetBackground) return;
  const std::string address = Text(parser_.GetAttr("background"));
  if (address.empty()) return;
  auto graphic = LoadImportImage(address, 0, 0, nullptr);
  // The document keeps only the file name and the context keeps the picture. If loading fails the
  // name is emptied, so it does not name a picture that is not there.
  document.backgroundPicture = graphic ? FileNameOf(ToSlashPath(address)) : "";
  if (graphic) {
    document.backgroundStyle = richdoc::kBackgroundTiled;
    styleContext_.backgroundGraphic = std::move(graphic);
  }
}

}  // namespace vlm
