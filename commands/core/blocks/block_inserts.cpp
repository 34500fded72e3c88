/*
 * Builds the tables that stand for list, accordion, scroller, tab, vertical tab and div blocks,
 * and inserts such a table into the editor. For each kind, a function composes a parameter text
 * that starts with %type=, NewBlockTable stores it as the item's tag and applies it to a new
 * table, and the Make function then sets sizes, colours and sample text on that table. Colours
 * follow the page background and widths follow the BlockPlace, so a block in a cell is sized from
 * the cell. The builders share no state; the editor is touched in the last step, when
 * InsertBlockTable takes the finished item.
 */
#include "commands/core/blocks/block_inserts.h"

#include <algorithm>
#include <cmath>

#include "document/core/item_tag.h"
#include "document/core/vdoc.h"
#include "editor/core/api/editor.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// Table options as the editor keeps them.
constexpr int kOptEditing = 1, kOptRowSizing = 2, kOptColSizing = 4;
constexpr int kOptIgnoreContentWidth = 8, kOptIgnoreContentHeight = 16;
// The options are single bits, so each set is a sum: sliding blocks get 1+2+8+16 = 27, div blocks
// 1+2+4+16 = 23 and lists 1+4 = 5.
constexpr int kSlidingBlockOptions = kOptEditing | kOptRowSizing | kOptIgnoreContentWidth | kOptIgnoreContentHeight;
constexpr int kDivBlockOptions = kOptEditing | kOptRowSizing | kOptColSizing | kOptIgnoreContentHeight;
constexpr int kListBlockOptions = kOptEditing | kOptColSizing;
constexpr int kColourBorderStyle = 2;

// Goes into the first content cell when there are at least two slides, since the text explains how
// to reach slide 2.
constexpr char kSlidePlaceholder[] =
    "Slide 1 content area (replace this text with your own), to select and "
    "edit slide 2, click in cell with text "
    "slide2";
constexpr char kTabPlaceholder[] =
    "tab 1 content area (replace this text with your own), to select and edit "
    "tab 2, click in cell with text tab2";

// One colour of a block's scheme: fixed greys on a black or a white (or no)
// page, else the page colour mixed towards white (the fallback amount when
// the first mix gives black).
std::string SchemeColour(TColor page, const char* onBlack, const char* onWhite, int amount, int fallback) {
  // The result is hex digits without a leading #, so the CSS templates put the # before their
  // placeholders, and HtmlToColor takes the same form back.
  if (page == clBlack) return onBlack;
  if (page == clWhite || page == clNone) return onWhite;
  return ColorToHtml(MixWithWhite(page, amount, fallback));
}

// Inside a cell a block takes the cell's width, less a margin when there is
// room.
int WidthIn(const BlockPlace& place, int outside) {
  // An empty cellWidth means the block does not stand in a cell, and the caller's own width is
  // used. In a cell 200 wide the result is 180, while a cell of 40 or less is used in full.
  if (!place.cellWidth) return outside;
  return *place.cellWidth > 40 ? *place.cellWidth - 20 : *place.cellWidth;
}

// An editor 800 wide gives 760; in a cell the editor's width plays no part.
int EditorWidthLess40(const BlockPlace& place) { return WidthIn(place, place.editorWidth - 40); }

richdoc::Item NewBlockTable(int rows, int cols, int options, const std::string& params,
                            const richdoc::SharedStyleSheet& styles) {
  // Raising both counts to at least 1 means cell (0, 0) exists for every caller. MakeListBlock
  // relies on this, as it passes its row count on unchecked.
  richdoc::Item item = richdoc::TableItem(std::max(rows, 1), std::max(cols, 1), styles);
  richdoc::Table& t = *item.table;
  t.options = options;
  t.borderStyle = t.cellBorderStyle = kColourBorderStyle;
  t.color = clNone;
  item.tag = richdoc::ParamsToItemTag(params);
  // Applied after the defaults above, so what the tag sets replaces them. The builders set their
  // sizes after this call, and those in turn replace what came from the tag.
  richdoc::ApplyTableTag(t, item.tag, nullptr);
  return item;
}

// Adds to what the cell already holds instead of replacing it. Row and column must lie within the
// table.
void PutText(richdoc::Table& t, int row, int col, const std::string& text) {
  t.cell(row, col).document->Append(richdoc::TextItem(text));
}

}  // namespace

// Picks three colours and fills them into a fixed template. A page without a colour counts as
// white: header e2e2e2, elements c0c0c0, header bottom border ffffff.
std::string NewListParams(TColor background) {
  std::string header, element, headerBottom;
  if (background == clBlack) {
    header = "242424", element = "c0c0c0", headerBottom = "242424";
  } else if (background == clWhite || background == clNone) {
    header = "e2e2e2", element = "c0c0c0", headerBottom = "ffffff";
  } else {
    // On a coloured page the elements and the header's bottom border share one mix, while on black
    // and white pages they differ.
    header = ColorToHtml(MixWithWhite(background, -250, 150));
    element = headerBottom = ColorToHtml(MixWithWhite(background, -100, 70));
  }
  // Adjacent literals are joined, so a placeholder may be split over two source lines, as
  // %HEADER_COLOR% is here. Searching the source for the full name can miss it.
  std::string params =
      "%type=ul&[0]&bg_color=none&div_specifywidth=TRUE&div_width=250&div_"
      "widthpx=px&div_specifyheight=FALSE&div_"
      "height=100&div_heightpx=px&div_specifylineheight=FALSE&div_lineheight="
      "100&div_display=default&padding=TRUE&"
      "margin=TRUE&overflowx=visible&float=none&accordion=false&id=&title=&"
      "idforli=FALSE&[/0]&&[1]&bg_color=%HEADER_"
      "COLOR%&border_style=solid&div_specifywidth=FALSE&div_width=100&div_"
      "widthpx=px&div_specifyheight=true&div_"
      "height=20&div_heightpx=px&div_specifylineheight=FALSE&div_lineheight="
      "100&div_display=default&border_t=FALSE&"
      "border_b=TRUE&border_b_style=solid&border_b_width=1&border_b_color=%"
      "HEADER_BOT_BORDER%&padding=FALSE&margin="
      "FALSE&overflowx=visible&float=none&applyto=4&[/"
      "1]&[2]&bg_color=%EL_COLOR%&div_specifywidth=FALSE&div_width="
      "100&div_widthpx=px&div_specifyheight=FALSE&div_height=100&div_heightpx="
      "px&div_specifylineheight=FALSE&div_"
      "lineheight=100&div_display=default&padding=FALSE&margin=FALSE&overflowx="
      "visible&float=none&applyto=3&[/2]&[3]"
      "&bg_color=ff0000&div_specifywidth=FALSE&div_width=100&div_widthpx=px&"
      "div_specifyheight=TRUE&div_height=10&div_"
      "heightpx=px&div_specifylineheight=FALSE&div_lineheight=100&div_display="
      "default&padding=FALSE&margin=FALSE&"
      "overflowx=visible&float=none&applyto=0&[/3]";
  params = ReplaceAll(params, "%HEADER_BOT_BORDER%", headerBottom);
  params = ReplaceAll(params, "%HEADER_COLOR%", header);
  return ReplaceAll(params, "%EL_COLOR%", element);
}

// The id becomes part of the block's own id, so 7 gives acc_7. A background of clNone is written
// as white, so that the CSS rule names a real colour.
std::string NewAccordionParams(int width, int id, TColor background) {
  return "%type=hul&[0]&div_height=225&div_width=" + std::to_string(width) + "&overflowx=visible&id=acc_" +
         std::to_string(id) +
         "&title=&idforli=FALSE&[/0]&[1]&overflowx=visible&[/"
         "1]&[2]&paddingcss=padding:0 2px;" +
         "&backgroundcss=background:#" + ColorToHtml(background == clNone ? clWhite : background) +
         ";&overflowx=visible&[/2]";
}

std::string NewScrollerParams(int width, TColor) {
  // The slide width leaves room for the two navigation buttons of 40 pixels each, the same 80 as
  // nav_size: a width of 400 gives slides of 320. The background argument is ignored, so the CSS
  // colours here are fixed.
  return "%type=scr&visiblecount=1&scrollby=0&infinite=1&ani_on=TRUE&tab_dur="
         "4000&showsl=0&nav_size=80&slide_width=" +
         std::to_string(width - 80) +
         "&<c_page><end>&<c_cont>padding: 7px 0px;background: #ffffff;border: "
         "1px solid #c0c0c0;<end>&<c_prevnav>"
         "width:40px;height:63px;top:72px;background: url(extimages/nav.gif) "
         "no-repeat -80px 0px;<end>&<c_prevnav_"
         "hover>background-position: -40px "
         "0px;<end>&<c_prevnav_disabled><end>&<c_nextnav>width:40px;height:"
         "63px;"
         "top:72px;right:0px;background: url(extimages/nav.gif) no-repeat "
         "-120px 0px;<end>&<c_nextnav_hover>"
         "background-position: -160px 0px;<end>&<c_nextnav_disabled><end>";
}

// The active tab's bottom border takes the background colour instead of the border colour, so the
// tab looks joined to the page area below it.
std::string NewTabsParams(TColor background) {
  const std::string border = SchemeColour(background, "c0c0c0", "c0c0c0", -250, 150);
  const std::string bg = SchemeColour(background, "242424", "e2e2e2", -100, 50);
  std::string params =
      "%type=tab&tabwidth=&tabheight=&contheight=0&id=&title=&bidi=0&mo_on="
      "FALSE&ani_on=FALSE&dur=1000&tab_dur=3000&"
      "stop_on=click&<c_tab>padding: 4px 8px;background-repeat: "
      "repeat;font-size:10px;text-transform:uppercase;<left_"
      "bg>background-repeat: no-repeat;padding: 0 0 0 "
      "0;</left_bg><end>&<c_acttab>background: #%BG%;border-left: 1px "
      "solid #%BOR%;border-right: 1px solid #%BOR%;border-bottom: 1px solid "
      "#%BGBOT%;border-top: 1px solid #%BOR%;"
      "<left_bg>background-repeat: "
      "no-repeat;</"
      "left_bg><end>&<c_cont><end><c_page>left:0px;top:21px;position:"
      "absolute;padding: 4px;background: #%BG%;border: 1px solid "
      "#%BOR%;overflow:auto;<end>";
  params = ReplaceAll(params, "%BOR%", border);
  // The closing % keeps %BG% from matching inside %BGBOT%, so the order of these replacements does
  // not matter.
  params = ReplaceAll(params, "%BGBOT%", bg);
  return ReplaceAll(params, "%BG%", bg);
}

std::string NewVTabsParams(TColor background) {
  const std::string border = SchemeColour(background, "c0c0c0", "c0c0c0", -250, 150);
  // Unlike the horizontal tabs, which use e2e2e2, the content area is plain white on a white page
  // or one without a colour.
  const std::string bg = SchemeColour(background, "242424", "ffffff", -100, 50);
  const std::string tab = SchemeColour(background, "3d3e45", "c0c0c0", -150, 75);
  // Light enough on a light page for the page's dark text to read on it.
  const std::string actTab = SchemeColour(background, "515151", "a0a0a0", -50, 25);
  std::string params =
      "%type=vtab&tabwidth=&tabheight=80&contheight=275&id=&title=&bidi=0&mo_"
      "on=TRUE&ani_on=TRUE&dur=1000&tab_dur="
      "3000&stop_on=click&quirkswidth=12&<c_tab>padding: 4px;background: "
      "#%TAB%;border-bottom: 1px solid #c0c0c0;"
      "<end>&<c_acttab>background: "
      "#%ACTTAB%;<end>&<c_cont>position:relative;padding: 2px;background: "
      "#%BG%;border: "
      "5px solid #%BOR%;overflow:hidden;<end>";
  params = ReplaceAll(params, "%BOR%", border);
  params = ReplaceAll(params, "%BG%", bg);
  params = ReplaceAll(params, "%TAB%", tab);
  return ReplaceAll(params, "%ACTTAB%", actTab);
}

std::string NewDivParams(bool overflowVisible) {
  return overflowVisible ? "%type=div&overflowx=visible&paddingcss=padding:10px;&"
                         : "%type=div&overflowx=&paddingcss=padding:10px;&";
}

richdoc::Item MakeListBlock(int rows, const BlockPlace& place, const richdoc::SharedStyleSheet& styles) {
  // Outside a cell this is 250, the same number as div_width in the list's parameters.
  const int width = WidthIn(place, 250);
  richdoc::Item item = NewBlockTable(rows, 1, kListBlockOptions, NewListParams(place.background), styles);
  item.table->bestWidth = width;
  item.table->cell(0, 0).bestWidth = width;
  return item;
}

richdoc::Item MakeAccordionBlock(int columns, int id, const BlockPlace& place,
                                 const richdoc::SharedStyleSheet& styles) {
  columns = std::max(columns, 1);
  const int width = EditorWidthLess40(place);
  richdoc::Item item =
      NewBlockTable(2, columns, kSlidingBlockOptions, NewAccordionParams(width, id, place.background), styles);
  richdoc::Table& t = *item.table;
  t.bestWidth = width;
  // A background of clNone stays "no colour" on the table, although the parameters write it as
  // white.
  t.color = place.background;
  t.borderWidth = 1;
  for (int c = 0; c < columns; ++c) {
    // The rows of 25 and 200 add up to the div_height of 225 in the accordion's parameters.
    t.cell(0, c).bestHeight = 25;
    t.cell(1, c).bestHeight = 200;
    // Percentages are stored as negative numbers, so 4 columns give -25 each. The division drops
    // fractions: 3 columns give -33.
    t.cell(1, c).bestWidth = -(100 / columns);
  }
  // Titles and slides pair up from the right: tab(n) then slide(n).
  int counter = columns / 2;
  // With 4 columns the counter starts at 2 and the cells are filled as slide(2), tab(2), slide(1),
  // tab(1) from right to left. It drops after a tab, because the tab is the left half of its pair.
  for (int c = columns - 1; c >= 0; --c) {
    if (c % 2 == 1) {
      PutText(t, 0, c, "slide(" + std::to_string(counter) + ")");
    } else {
      PutText(t, 0, c, "tab(" + std::to_string(counter) + ")");
      --counter;
    }
  }
  return item;
}

richdoc::Item MakeScrollerBlock(int slides, const BlockPlace& place, const richdoc::SharedStyleSheet& styles) {
  slides = std::max(slides, 1);
  const int width = WidthIn(place, slides == 1 ? 400 : place.editorWidth - 40);
  // This is the height of both rows together. The title row's 25 is taken off below, leaving 275
  // for the content, or 125 inside a cell.
  const int contentHeight = place.cellWidth ? 150 : 300;
  richdoc::Item item =
      NewBlockTable(2, slides, kSlidingBlockOptions, NewScrollerParams(width, place.background), styles);
  richdoc::Table& t = *item.table;
  t.bestWidth = width;
  t.borderWidth = 1;
  // The scroller's parameters ignore the page colour, so border and fill are set to follow it on
  // the table itself. A white page gives c0c0c0 and e2e2e2.
  t.borderColor = HtmlToColor(SchemeColour(place.background, "c0c0c0", "c0c0c0", -250, 150));
  t.color = HtmlToColor(SchemeColour(place.background, "242424", "e2e2e2", -100, 50));
  for (int c = 0; c < slides; ++c) {
    t.cell(0, c).bestHeight = 25;
    t.cell(1, c).bestHeight = contentHeight - 25;
    t.cell(1, c).bestWidth = -(100 / slides);
    PutText(t, 0, c, "slide " + std::to_string(c + 1));
  }
  if (slides > 1) PutText(t, 1, 0, kSlidePlaceholder);
  return item;
}

richdoc::Item MakeTabsBlock(int tabs, const BlockPlace& place, const richdoc::SharedStyleSheet& styles) {
  tabs = std::max(tabs, 1);
  const int width = WidthIn(place, tabs == 1 ? 400 : place.editorWidth - 40);
  // Content height alone, without the title row: 125 in a cell, as the scroller ends up with, and
  // 0 elsewhere, matching contheight=0 in the parameters.
  const int contentHeight = place.cellWidth ? 125 : 0;
  richdoc::Item item = NewBlockTable(2, tabs, kSlidingBlockOptions, NewTabsParams(place.background), styles);
  richdoc::Table& t = *item.table;
  t.bestWidth = width;
  t.borderWidth = 1;
  // These two calls use the same arguments as NewTabsParams, so the table in the editor and the
  // CSS get equal colours. Change them together.
  t.borderColor = HtmlToColor(SchemeColour(place.background, "c0c0c0", "c0c0c0", -250, 150));
  t.color = HtmlToColor(SchemeColour(place.background, "242424", "e2e2e2", -100, 50));
  for (int c = 0; c < tabs; ++c) {
    t.cell(0, c).bestHeight = 25;
    t.cell(1, c).bestHeight = contentHeight;
    t.cell(1, c).bestWidth = -(100 / tabs);
    PutText(t, 0, c, "tab " + std::to_string(c + 1));
  }
  if (tabs > 1) PutText(t, 1, 0, kTabPlaceholder);
  return item;
}

// Each tab is a row here, not a column: content on the left, label on the right. The table's
// colour stays clNone, as NewBlockTable set it.
richdoc::Item MakeVTabsBlock(int tabs, const BlockPlace& place, const richdoc::SharedStyleSheet& styles) {
  tabs = std::max(tabs, 1);
  const int width = WidthIn(place, 500);
  richdoc::Item item = NewBlockTable(tabs, 2, kSlidingBlockOptions, NewVTabsParams(place.background), styles);
  richdoc::Table& t = *item.table;
  t.bestWidth = width;
  t.borderWidth = 1;
  t.borderColor = HtmlToColor(SchemeColour(place.background, "c0c0c0", "c0c0c0", -250, 150));
  for (int r = 0; r < tabs; ++r) {
    t.cell(r, 0).bestHeight = 100;
    // The label column has a fixed width of 100 and the content takes the rest, so the 500 used
    // outside a cell splits into 400 and 100.
    t.cell(r, 0).bestWidth = width - 100;
    t.cell(r, 1).bestHeight = -(100 / tabs);
    t.cell(r, 1).bestWidth = 100;
    PutText(t, r, 1, "tab " + std::to_string(r + 1));
  }
  if (tabs > 1) PutText(t, 0, 0, kTabPlaceholder);
  return item;
}

// Widths come from one of three places: the preset text if presetSizes is set, the full width for
// a single column, or a split of the available width. Without presetSizes, presetParams is not
// read.
richdoc::Item MakeDivBlock(int columns, bool overflowVisible, const BlockPlace& place, bool presetSizes,
                           const std::string& presetParams, const richdoc::SharedStyleSheet& styles) {
  columns = std::max(columns, 1);
  richdoc::Item item = NewBlockTable(1, columns, kDivBlockOptions, NewDivParams(overflowVisible), styles);
  richdoc::Table& t = *item.table;
  t.cellPadding = 10;
  int height = 0;
  if (presetSizes) {
    // The marker div_width= is also the tail of s1_div_width= and its siblings, so the position of
    // the table's own entry in the preset text matters.
    t.bestWidth = ParseInt(ExtractBetween(presetParams, "div_width=", "&"), 400);
    height = ParseInt(ExtractBetween(presetParams, "div_height=", "&"), 0);
    for (int c = 0; c < columns; ++c)
      t.cell(0, c).bestWidth =
          ParseInt(ExtractBetween(presetParams, "s" + std::to_string(c + 1) + "_div_width=", "&"), 100);
  } else if (columns == 1) {
    // The 0 is never used, because WidthIn returns it just when there is no cell width, and that
    // case takes -98 here.
    t.bestWidth = place.cellWidth ? WidthIn(place, 0) : -98;
    t.cell(0, 0).bestWidth = -100;
  } else {
    const int width = EditorWidthLess40(place);
    t.bestWidth = width;
    // Two columns split about 70 to 30, more columns evenly. The first column takes the rounding
    // remainder so that the cells add up to the table: 760 gives 532 and 228, or 254, 253 and 253.
    const int later = columns == 2 ? static_cast<int>(std::lround(width * 0.3)) : width / columns;
    t.cell(0, 0).bestWidth = width - (columns - 1) * later;
    for (int c = 1; c < columns; ++c) t.cell(0, c).bestWidth = later;
  }
  // A height of 0 means none was given, and the cells keep theirs. This is the case for every
  // block built without preset sizes.
  if (height > 0)
    for (richdoc::Cell& cell : t.rows[0].cells) cell.bestHeight = height;
  return item;
}

int DivPresetColumns(std::string_view presetParams) {
  // The added & lets the key be found at the very start of the text and keeps a longer key that
  // ends in col_count from matching. "col_count=3&" gives 3; zero and negative counts become 1.
  return std::max(1, ParseInt(ExtractBetween("&" + std::string(presetParams), "&col_count=", "&"), 1));
}

richdoc::Item MakeDivPresetBlock(const std::string& presetParams, const BlockPlace& place,
                                 const richdoc::SharedStyleSheet& styles) {
  // Sizes are worked out from the place, not the preset, since presetSizes is false. The tag made
  // here is temporary and replaced below.
  richdoc::Item item = MakeDivBlock(DivPresetColumns(presetParams), true, place, false, presetParams, styles);
  // Drops a leading & so that the joined text has no empty entry, and the next line closes the
  // last value: "&col_count=2" becomes "%type=div&col_count=2&".
  std::string params = "%type=div&" + (presetParams.starts_with('&') ? presetParams.substr(1) : presetParams);
  if (!params.ends_with('&')) params += '&';
  item.tag = richdoc::ParamsToItemTag(params);
  // The tag has changed since NewBlockTable applied one, so the table must be updated again. What
  // the preset sets now replaces the sizes chosen from the place.
  richdoc::ApplyTableTag(*item.table, item.tag, nullptr);
  return item;
}

std::optional<editor::Position> InsertBlockTable(editor::IEditor& editor, richdoc::Item block) {
  // Declared first so that it outlives the steps below: cutting the selection, inserting the table
  // and filling its cell belong to one undo group.
  editor::UndoGroupGuard group(editor, "insert block");
  // The selection is taken out before the table goes in, so its content can move into the new
  // table's first cell.
  const richdoc::Document moved = editor.HasSelection() ? editor.CutSelection() : richdoc::Document();
  if (!editor.InsertItem(std::move(block))) return std::nullopt;
  const editor::Position& caret = editor.selection().caret;
  // Copies the path and item index at once, because caret refers to the editor's live selection,
  // which the calls below can change. It relies on the caret being at the new table right after
  // the insert.
  const editor::Position table{caret.path, caret.item, 0};
  if (moved.count() > 0) editor.InsertFragmentIntoCell(table, 0, 0, moved, editor::LinkOrigin::Command);
  // Comes last, so that the first cell ends up selected whether or not content was moved into it.
  editor.SelectCells(table, 0, 0, 0, 0);
  return table;
}

}  // namespace vlm
