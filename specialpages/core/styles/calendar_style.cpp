/*
 * Converts the calendar's style record to and from its tagged text and fills the style sheet
 * template from it. One table of tags and fields drives both reading and writing, so a CSS field
 * added there is covered in both directions, while the numbers are handled by hand on each side.
 * Filling the sheet uses separate macro tables, because macro names differ from the tags, and
 * treats the date, details, padding and height apart, since their text is split or computed.
 */
#include "specialpages/core/styles/calendar_style.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "plugins/core/settings/tagged_settings.h"
#include "specialpages/core/styles/css_chunks.h"

namespace vlm {

namespace {

struct CssField {
  // Part of the stored format: renaming a tag would leave the value in existing texts unread.
  const char* tag;
  std::string Tcalcss::*field;
};

// The CSS fields in the order the stored text lists them.
constexpr CssField kCssFields[] = {
    {"main_cal_body", &Tcalcss::main_cal_body},
    {"event_body", &Tcalcss::event_body},
    {"day1", &Tcalcss::day1},
    {"day2", &Tcalcss::day2},
    {"day3", &Tcalcss::day3},
    {"mday1", &Tcalcss::mday1},
    {"mday2", &Tcalcss::mday2},
    {"mday3", &Tcalcss::mday3},
    {"week_st2", &Tcalcss::week_st2},
    {"week_st3", &Tcalcss::week_st3},
    {"mcurrent_day", &Tcalcss::mcurrent_day},
    {"current_day", &Tcalcss::current_day},
    {"main_cal_bg", &Tcalcss::main_cal_bg},
    {"cal_nav", &Tcalcss::cal_nav},
    {"header1", &Tcalcss::header1},
    {"header2", &Tcalcss::header2},
    {"month_header1", &Tcalcss::month_header1},
    {"month_header2", &Tcalcss::month_header2},
    {"iconsColor", &Tcalcss::iconsColor},
    {"iconsLargeColors", &Tcalcss::iconsLargeColors},
    {"board", &Tcalcss::board},
    {"board_event", &Tcalcss::board_event},
    {"board_desc", &Tcalcss::board_desc},
    {"board_date", &Tcalcss::board_date},
    {"board_time", &Tcalcss::board_time},
    {"board_location", &Tcalcss::board_location},
    {"board_details", &Tcalcss::board_details},
    {"board_dateblock", &Tcalcss::board_dateblock},
    {"board_dateblock_month", &Tcalcss::board_dateblock_month},
    {"board_dateblock_day", &Tcalcss::board_dateblock_day},
    {"description", &Tcalcss::description},
    {"date", &Tcalcss::date},
    {"details", &Tcalcss::details},
    {"cal_url", &Tcalcss::cal_url},
    {"month_mode", &Tcalcss::month_mode},
};

// Macros that take a field as it is, the first occurrence only, in the order
// the sheet is filled.
struct MacroField {
  // Written with both percent signs, since the text is searched for as it stands.
  const char* macro;
  std::string Tcalcss::*field;
};

// A macro may be named differently from its field and stored tag: "%calh1%" takes header1 and
// "%currday%" takes current_day.
constexpr MacroField kGridMacros[] = {
    {"%day1%", &Tcalcss::day1},
    {"%day2%", &Tcalcss::day2},
    {"%day3%", &Tcalcss::day3},
    {"%mday1%", &Tcalcss::mday1},
    {"%mday2%", &Tcalcss::mday2},
    {"%mday3%", &Tcalcss::mday3},
    {"%week_st2%", &Tcalcss::week_st2},
    {"%week_st3%", &Tcalcss::week_st3},
    {"%mcurrday%", &Tcalcss::mcurrent_day},
    {"%currday%", &Tcalcss::current_day},
    {"%cal_bg%", &Tcalcss::main_cal_bg},
    {"%cal_nav%", &Tcalcss::cal_nav},
    {"%calh1%", &Tcalcss::header1},
    {"%calh2%", &Tcalcss::header2},
    {"%month_h1%", &Tcalcss::month_header1},
    {"%month_h2%", &Tcalcss::month_header2},
};

// The closing percent sign keeps "%board%" from matching the start of "%board_event%", so the
// shorter name can come first.
constexpr MacroField kBoardMacros[] = {
    {"%iconsColor%", &Tcalcss::iconsColor},
    {"%iconsLargeColors%", &Tcalcss::iconsLargeColors},
    {"%board%", &Tcalcss::board},
    {"%board_event%", &Tcalcss::board_event},
    {"%board_desc%", &Tcalcss::board_desc},
    {"%board_date%", &Tcalcss::board_date},
    {"%board_time%", &Tcalcss::board_time},
    {"%board_location%", &Tcalcss::board_location},
    {"%board_details%", &Tcalcss::board_details},
    {"%board_dateblock%", &Tcalcss::board_dateblock},
    {"%board_dateblock_month%", &Tcalcss::board_dateblock_month},
    {"%board_dateblock_day%", &Tcalcss::board_dateblock_day},
    {"%desc%", &Tcalcss::description},
};

// Each step searches the result of the one before, so a macro name inside an inserted field would
// be replaced by a later step too.
std::string FillFirst(std::string text, const Tcalcss& style, const MacroField* begin, const MacroField* end) {
  for (const MacroField* m = begin; m != end; ++m) text = ReplaceFirst(text, m->macro, style.*(m->field));
  return text;
}

// Follows the CSS shorthand, vertical before horizontal: a td_padding of 4 with a td_padding_ver
// of 2 gives "2px 4px;", and 4 with 4 gives "4px;".
std::string CellPadding(const Tcalcss& style) {
  if (style.td_padding == style.td_padding_ver) return std::to_string(style.td_padding) + "px;";
  return std::to_string(style.td_padding_ver) + "px " + std::to_string(style.td_padding) + "px;";
}

}  // namespace

Tcalcss ParseCalendarStyle(const std::string& text) {
  Tcalcss style;
  for (const CssField& f : kCssFields) style.*(f.field) = ReadTagValue(text, f.tag);
  style.td_spacing = ParseInt(ReadTagValue(text, "td_spacing"), 0);
  style.td_padding = ParseInt(ReadTagValue(text, "td_padding"), 0);
  style.td_padding_ver = ParseInt(ReadTagValue(text, "td_padding_ver"), 0);
  // A vertical padding of 0, whether missing or stored, means "same as horizontal", so a text with
  // only td_padding of 4 gives 4 on all sides.
  if (style.td_padding_ver == 0) style.td_padding_ver = style.td_padding;
  // Here -1 marks a missing value, so a stored 0 is kept and later means no minimum height.
  style.ev_height2 = ParseInt(ReadTagValue(text, "ev_height2"), -1);
  // The fallback tag holds a height that is 100 larger: an ev_height of 240 gives 140. With
  // neither tag the result is -100, which ApplyCalendarStyle treats as no minimum height.
  if (style.ev_height2 == -1) style.ev_height2 = ParseInt(ReadTagValue(text, "ev_height"), 0) - 100;
  return style;
}

// Writes the fields in table order, then the numbers. The height goes out as ev_height2 alone, so
// a value derived from ev_height on reading is stored in its final form and not reduced by 100
// again.
std::string MakeCalendarStyle(const Tcalcss& style) {
  std::string text;
  for (const CssField& f : kCssFields) text += MakeTagValue(style.*(f.field), f.tag);
  text += MakeTagValue(std::to_string(style.td_spacing), "td_spacing");
  text += MakeTagValue(std::to_string(style.td_padding), "td_padding");
  text += MakeTagValue(std::to_string(style.td_padding_ver), "td_padding_ver");
  text += MakeTagValue(std::to_string(style.ev_height2), "ev_height2");
  return text;
}

std::string ApplyCalendarStyle(const std::string& templateText, const Tcalcss& style) {
  std::string css = ReplaceFirst(templateText, "%calendar%", style.main_cal_body);
  css = ReplaceFirst(css, "%event%", style.event_body);
  // Unlike the other macros here, the spacing is replaced wherever it occurs in the sheet.
  css = ReplaceAll(css, "%cell_spacing%", std::to_string(style.td_spacing));
  css = FillFirst(css, style, std::begin(kGridMacros), std::end(kGridMacros));
  css = FillFirst(css, style, std::begin(kBoardMacros), std::end(kBoardMacros));

  // The date and the details lines take their font (and the details their
  // colour) in a rule of their own.
  const std::string dateFont = FontDeclaration(style.date);
  css = ReplaceFirst(css, "%datefont%", dateFont);
  // The font already went to "%datefont%", so it is cut out here to keep it from appearing in both
  // rules.
  css = ReplaceFirst(css, "%date%", WithoutChunk(style.date, dateFont));
  const std::string detailsFont = FontDeclaration(style.details);
  const std::string detailsColor = ColorDeclaration(style.details);
  css = ReplaceFirst(css, "%detailsfont%", detailsFont + detailsColor);
  // Font and colour are both taken out, matching the two pieces joined for "%detailsfont%"; what
  // is left goes to the details' own rule.
  css = ReplaceFirst(css, "%details%", WithoutChunk(WithoutChunk(style.details, detailsFont), detailsColor));

  css = ReplaceFirst(css, "%calurl%", style.cal_url);
  css = ReplaceFirst(css, "%monthmode%", style.month_mode);
  css = ReplaceFirst(css, "%cell_padding%", CellPadding(style));
  // Inserts a whole declaration, so 200 gives "min-height:200px;" while 0 or less removes the
  // macro. Further occurrences are left in the text, and the preview fills those with its own
  // number.
  return ReplaceFirst(css, "%EVENTS_HEIGHT%",
                      style.ev_height2 > 0 ? "min-height:" + std::to_string(style.ev_height2) + "px;" : "");
}

}  // namespace vlm
