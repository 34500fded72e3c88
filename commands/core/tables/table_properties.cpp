/*
 * Converts table settings between the table object, the "key=value" text of its item tag and the
 * form a dialog edits. ReadTablePropertiesForm fills the form from table and tag;
 * ApplyTablePropertiesForm and TableParamsOf write it back to them, so a new setting needs a
 * change on both the reading and the writing side. EditTableProperties runs the round trip on a
 * clone and puts the result into the document as one undo group. TableLayoutKeys and
 * ApplyTableLayoutKeys are a separate pair that stores the table's looks as plain numbers.
 */
#include "commands/core/tables/table_properties.h"

#include <cstdlib>

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/panels/tag_params.h"

namespace vlm {
namespace {

// The order is that of rolloverType, and fields count from 1: type 2 takes field 3, "TC".
// ReadTablePropertiesForm maps the names back by hand and has to keep the same order.
constexpr const char* kRolloverTypes = "TR|TD|TC|TRTC|";

// Looks for the plain text "key=" and does not check what stands before it, so a new key should
// not end in the name of another one.
std::string TableKey(const std::string& params, const std::string& key, const std::string& fallback = "") {
  return ExtractBetween(params, key + "=", "&", fallback);
}

bool TableFlag(const std::string& params, const std::string& key) { return ParseBoolExpr(TableKey(params, key)); }

// The table keeps outset, inset, solid, dashed and dotted as 0 to 4.
int TableBorderStyleOf(const std::string& css) {
  if (css == "dashed") return 3;
  if (css == "dotted") return 4;
  if (css == "inset") return 1;
  if (css == "outset") return 0;
  return 2;
}

std::string CssBorderStyleOf(int style) {
  switch (style) {
    case 0: return "outset";
    case 1: return "inset";
    case 3: return "dashed";
    case 4: return "dotted";
  }
  // Style 2 and any number outside 0 to 4 come out as "solid", matching TableBorderStyleOf, which
  // turns every unknown name into 2.
  return "solid";
}

std::string ColourText(TColor colour) { return colour == clNone ? "none" : ColorToHtml(colour); }

TColor ColourOf(const std::string& text) {
  const std::string t = Trim(text);
  // An empty field means no colour, just like "none".
  return t.empty() || t == "none" ? clNone : HtmlToColor(t);
}

// A width as the editor keeps it: pixels, or percent as a negative number;
// a text that is no number counts as 100.
int BestWidthOf(const std::string& text) {
  // "50%" gives -50, "640px" and "640" both give 640, and "auto" gives 100. Only an empty text
  // gives 0, the automatic width.
  const std::string t = Trim(text);
  if (t.empty()) return 0;
  const bool percent = Contains(t, "%");
  const int value = ParseInt(Trim(ReplaceAll(ReplaceAll(t, "%", ""), "px", "")), 100);
  return percent ? -value : value;
}

// The reverse of BestWidthOf, with the unit always written: a width entered as "640" is shown as
// "640px" the next time.
std::string WidthText(int best) {
  if (best == 0) return {};
  return std::to_string(std::abs(best)) + (best < 0 ? "%" : "px");
}

std::string AddPixelUnit(const std::string& size) {
  const std::string t = Trim(size);
  return Contains(t, "%") || Contains(t, "px") || Contains(t, "em") ? t : t + "px";
}

// The row style blocks from "csscode=[" through the end of the last block;
// the keys written after them are the table's own.
std::string RowStylesOf(const std::string& params) {
  // The blocks are bounded by their brackets and not by "&", so an "&" inside a block does not cut
  // them short. Skipping the 8 characters of "csscode=" keeps the first bracket:
  // "csscode=[a]x[/a]&pc_on=TRUE" gives "[a]x[/a]". Without a closing block the rest of the text
  // is taken.
  const size_t start = params.find("csscode=[");
  if (start == std::string::npos) return {};
  const size_t lastClose = params.rfind("[/");
  const size_t end =
      lastClose == std::string::npos || lastClose < start ? std::string::npos : params.find(']', lastClose);
  return params.substr(start + 8, end == std::string::npos ? std::string::npos : end + 1 - (start + 8));
}

}  // namespace

TablePropertiesForm ReadTablePropertiesForm(const std::string& params, const richdoc::Table& table,
                                            const std::function<int(const std::string& boxName)>& boxPositionOf) {
  TablePropertiesForm f;
  f.scrollable = TableFlag(params, "scrollable");
  f.scrollHeight = TableKey(params, "scr_height", "150px");
  f.scrollWidth = TableKey(params, "scr_width", "100%");

  if (TableFlag(params, "customborder")) {
    const int type = ParseInt(TableKey(params, "bordertype"), 0);
    // Stored types 0 to 2 are the built-in boxes at positions 1 to 3. From 3 on the name decides
    // and the stored number is ignored, so a preset is still found after the list has changed its
    // order.
    if (type < 3) {
      f.boxPosition = type + 1;
    } else {
      f.boxName = ReplaceAll(TableKey(params, "bordername"), "%20", " ");
      f.boxPosition = boxPositionOf ? boxPositionOf(f.boxName) : 0;
    }
    // "open" counts only together with "effects"; TableParamsOf writes both keys from this one
    // number.
    if (TableFlag(params, "effects")) f.boxEffect = TableFlag(params, "open") ? 2 : 1;
  }
  f.caption = UrlDecode(TableKey(params, "caption"));
  f.captionAlign = ParseInt(TableKey(params, "captionalign"), 0);

  // The attributes are kept twice: tagParams is what TableParamsOf writes back, while tableTag is
  // a working copy from which the height can be taken below. Reading and building have to use the
  // same options.
  const props::TagParamTexts tags = props::ReadTagParams(params, {0, true});
  f.tagParams = props::BuildTagParams(tags, {0, true});
  f.tableTag = tags.attributes;
  f.addCss = TableFlag(params, "addcss");
  f.firstRowHeader = TableFlag(params, "1strH");
  f.firstColumnHeader = TableFlag(params, "1stcH");

  // TableParamsOf writes "morecss=" even without a height, so the key's presence alone decides
  // here. Only a tag without it has its height taken from the attributes: style="height:50px;"
  // gives "50px", and the style attribute left empty is removed as well.
  if (Contains(params, "morecss")) {
    const std::string more = UrlDecode(TableKey(params, "morecss"));
    f.height = ExtractBetween(more, "height:", ";");
  } else if (Contains(f.tableTag, "height:")) {
    f.height = ExtractBetween(f.tableTag, "height:", ";");
    f.tableTag = ReplaceFirst(ReplaceFirst(f.tableTag, "height:" + f.height + ";", ""), "style=\"\"", "");
  }
  f.rowStyles = RowStylesOf(params);
  f.useCssLayout = !f.rowStyles.empty();

  f.backgroundCss = UrlDecode(TableKey(params, "backgroundcss"));
  f.backgroundImage = UrlDecode(TableKey(params, "background"));
  f.backgroundRepeat = TableKey(params, "background-repeat");
  f.backgroundPosition = ReplaceAll(TableKey(params, "background-position"), "%20", " ");
  f.backgroundColour = ColourText(table.color);
  f.radiusCss = Trim(ReplaceAll(TableKey(params, "border_radius"), "%20", " "));
  f.collapseBorders = Contains(params, "border_collapse=true");

  f.rollover = TableFlag(params, "rollover");
  if (f.rollover) {
    const std::string type = TableKey(params, "ro_type");
    f.rolloverType = type == "TD" ? 1 : type == "TC" ? 2 : type == "TRTC" ? 3 : 0;
    f.rolloverColour = TableKey(params, "ro_color");
    // TableParamsOf writes "ro_disfr=" with "R0" or with nothing, so the value has to be tested
    // and not the presence of the key. The column key works the same way.
    f.rolloverSkipFirstRow = !TableKey(params, "ro_disfr").empty();
    f.rolloverSkipFirstColumn = !TableKey(params, "co_disfr").empty();
  }

  f.borderCss = UrlDecode(TableKey(params, "bordercss"));
  f.borderWidth = std::to_string(table.borderWidth);
  f.borderStyle = CssBorderStyleOf(table.borderStyle);
  f.borderColour = ColourText(table.borderColor);
  f.cellBorderWidth = table.cellBorderWidth;
  f.cellBorderStyle = table.cellBorderStyle;
  f.cellBorderColour = ColourText(table.cellBorderColor);
  f.padding = table.cellPadding;
  // The form has one spacing, read from the vertical one. ApplyTablePropertiesForm writes it to
  // both directions, so a differing horizontal spacing is replaced.
  f.spacing = table.cellVSpacing;
  f.width = WidthText(table.bestWidth);
  // A tag without "pc_on" counts as shown; only a stored value that is not true hides the
  // settings.
  f.settingsShown = !Contains(params, "pc_on=") || TableFlag(params, "pc_on");
  return f;
}

std::string TableParamsOf(const TablePropertiesForm& f) {
  std::string text = "&bordercss=" + f.borderCss;
  if (f.scrollable)
    text += "&scrollable=true&scr_height=" + AddPixelUnit(f.scrollHeight) + "&scr_width=" + AddPixelUnit(f.scrollWidth);
  if (f.boxPosition > 0) {
    text += "&customborder=TRUE&caption=" + EscapeNonWordChars(f.caption, "%");
    text += std::string("&effects=") + (f.boxEffect > 0 ? "TRUE" : "FALSE");
    text += std::string("&open=") + (f.boxEffect == 2 ? "TRUE" : "FALSE");
    // The reverse of the reading: position 2 is stored as type 1. Positions above 3 also need the
    // name, since the reader finds presets by it.
    text += "&bordertype=" + std::to_string(f.boxPosition - 1) + "&captionalign=" + std::to_string(f.captionAlign);
    if (f.boxPosition > 2) text += "&bordername=" + f.boxName;
  }
  text += f.tagParams;
  if (f.rollover) {
    text += "&rollover=true&ro_type=" + GetField(kRolloverTypes, f.rolloverType + 1);
    text += "&ro_color=" + f.rolloverColour;
    // The off colour has no field of its own but follows the table's background, with "ffffff"
    // where there is none.
    const std::string off = Trim(f.backgroundColour);
    text += "&ro_color_off=" + (off.empty() || off == "none" ? std::string("ffffff") : off);
    text += std::string("&ro_disfr=") + (f.rolloverSkipFirstRow ? "R0" : "");
    text += std::string("&co_disfr=") + (f.rolloverSkipFirstColumn ? "C0" : "");
  }
  // The first "&" is the one before "bordercss", so the type moves to the front: "&bordercss="
  // becomes "&type=div&bordercss=".
  if (f.tableTag == "type=sp" || f.tableTag == "type=div") text = ReplaceFirst(text, "&", "&" + f.tableTag + "&");
  if (f.addCss) text += "&addcss=true";
  if (f.firstRowHeader) text += "&1strH=true";
  if (f.firstColumnHeader) text += "&1stcH=true";
  if (!f.backgroundImage.empty())
    text += "&background=" + EscapeNonWordChars(f.backgroundImage, "%") + "&background-repeat=" + f.backgroundRepeat +
            "&background-position=" + f.backgroundPosition;
  text += "&backgroundcss=" + f.backgroundCss;
  // The empty check is needed because AddPixelUnit would turn an empty height into a bare "px".
  text += "&morecss=" + (Trim(f.height).empty() ? std::string() : "height:" + AddPixelUnit(f.height) + ";");
  if (!f.radiusCss.empty()) text += "&border_radius=" + f.radiusCss;
  if (f.collapseBorders) text += "&border_collapse=true";
  // Switching the CSS layout off drops the row styles from the tag, even though the form still
  // holds them. Keys may follow the blocks because RowStylesOf stops at the last closing one.
  if (f.useCssLayout && !f.rowStyles.empty()) text += "&csscode=" + f.rowStyles;
  text += std::string("&pc_on=") + (f.settingsShown ? "TRUE" : "FALSE");
  return text;
}

void ApplyTablePropertiesForm(const TablePropertiesForm& f, richdoc::Table& table) {
  table.color = ColourOf(f.backgroundColour);
  table.borderStyle = TableBorderStyleOf(Trim(f.borderStyle));
  // A text that is no number gives a border width of 0, unlike the table width, where BestWidthOf
  // falls back to 100.
  table.borderWidth = ParseInt(Trim(f.borderWidth), 0);
  table.borderColor = ColourOf(f.borderColour);
  table.cellBorderWidth = f.cellBorderWidth;
  table.cellBorderStyle = f.cellBorderStyle;
  table.cellBorderColor = table.cellBorderLightColor = ColourOf(f.cellBorderColour);
  table.cellPadding = f.padding;
  table.cellVSpacing = table.cellHSpacing = f.spacing;
  table.bestWidth = BestWidthOf(f.width);
}

const richdoc::Table* TableAtPosition(const editor::IEditor& editor, const editor::Position& at) {
  const richdoc::Document* doc = &editor.document();
  // Each step goes from an item of the current document into one cell of its table. Item indexes
  // past the end and items that are no table give null, but row and column are used as given and
  // must lie inside the table. The answer points into the document and is not the caller's to
  // free.
  for (const editor::CellStep& step : at.path) {
    if (step.item >= doc->count() || !doc->item(step.item).table) return nullptr;
    doc = doc->item(step.item).table->cell(step.row, step.col).document.get();
  }
  return at.item < doc->count() ? doc->item(at.item).table.get() : nullptr;
}

std::string TableLayoutKeys(const richdoc::Table& t) {
  // Colours and sizes alike are written as decimal numbers, which ApplyTableLayoutKeys casts back.
  const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
  return "&xcolor=" + number(t.color) + "&xborderstyle=" + number(t.borderStyle) +
         "&xborderwidth=" + number(t.borderWidth) + "&xbordercolor=" + number(t.borderColor) +
         "&xcellborderwidth=" + number(t.cellBorderWidth) + "&xcellborderstyle=" + number(t.cellBorderStyle) +
         "&xcellbordercolor=" + number(t.cellBorderColor) + "&xcellborderlightcolor=" + number(t.borderLightColor) +
         "&xcellpadding=" + number(t.cellPadding) + "&xcellspacing=" + number(t.cellVSpacing);
}

void ApplyTableLayoutKeys(const std::string& keys, richdoc::Table& t) {
  const auto number = [&](const char* key) {
    // The added "&" closes the last key, which TableLayoutKeys leaves open. The leading "x" of the
    // keys keeps "xbordercolor=" from matching inside "xcellbordercolor=".
    return ParseInt(ExtractBetween(keys + "&", std::string(key) + "=", "&"), 0);
  };
  t.color = static_cast<TColor>(number("xcolor"));
  t.borderStyle = number("xborderstyle");
  t.borderWidth = number("xborderwidth");
  t.borderColor = static_cast<TColor>(number("xbordercolor"));
  t.cellBorderWidth = number("xcellborderwidth");
  t.cellBorderStyle = number("xcellborderstyle");
  t.cellBorderColor = static_cast<TColor>(number("xcellbordercolor"));
  t.borderLightColor = static_cast<TColor>(number("xcellborderlightcolor"));
  t.cellPadding = number("xcellpadding");
  // Only the vertical spacing is stored, so it sets both directions.
  t.cellVSpacing = t.cellHSpacing = number("xcellspacing");
}

bool EditTableProperties(editor::IEditor& editor, const TablePropertiesAsker& ask) {
  const std::optional<editor::Position> at = editor.CommandTable();
  const richdoc::Table* table = at ? TableAtPosition(editor, *at) : nullptr;
  if (!table || !ask) return false;
  // The dialog and the changes work on a clone, so cancelling leaves the document as it was.
  std::unique_ptr<richdoc::Table> copy = table->Clone();
  const std::string tag = editor.ItemTag(*at).value_or("");
  const std::optional<TablePropertiesForm> form = ask(*copy, tag);
  if (!form) return false;
  ApplyTablePropertiesForm(*form, *copy);
  // A layout block's per-column settings stay behind the table's own.
  const size_t columns = tag.find("<c_");
  // Everything from the first "<c_" to the end of the tag is carried over as it stands, because
  // the form does not hold it and TableParamsOf would lose it.
  const std::string tail = columns == std::string::npos ? "" : tag.substr(columns);
  // Opened only after the last early return, so a cancelled dialog starts no undo group.
  editor::UndoGroupGuard group(editor, "table properties");
  // The copy is given away here, so anything still needed from it has to be read before.
  editor.ReplaceTable(*at, std::move(copy));
  editor.SetItemTag(*at, richdoc::ParamsToItemTag("%" + TableParamsOf(*form) + (tail.empty() ? "" : "&" + tail)));
  return true;
}

}  // namespace vlm
