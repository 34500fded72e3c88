/*
 * Fills the sample calendar page from a style record and gives access to single parts of that
 * record by name. One table of parts drives both jobs: the getter and setter use it to reach a
 * field, and the preview walks it to place the edit links. The preview first completes the style
 * sheet, then inserts it into the page, and adds links last and only while editing.
 */
#include "specialpages/core/styles/calendar_preview.h"

#include "foundation/core/text/search/text_replace.h"
#include "specialpages/core/styles/layout_part_links.h"

namespace vlm {
namespace {

// Names are those of the sample page and can differ from the field's: "currday" stands for
// current_day and "calh1" for header1. Rows with nullptr, such as "week_st1" or "cat_color", still
// get links in the preview, but reading them gives "" and setting them does nothing.
constexpr CalendarPart kCalendarParts[] = {
    {"calendar", "edit calendar object", &Tcalcss::main_cal_body},
    {"event", "edit events body", &Tcalcss::event_body},
    {"day1", "edit day1 (day without events)", &Tcalcss::day1},
    {"day2", "edit day2 (day with events)", &Tcalcss::day2},
    {"day3", "edit day3 (days not available in current month)", &Tcalcss::day3},
    {"mday1", "edit mday1 (day without events)", &Tcalcss::mday1},
    {"mday2", "edit mday2 (day with events)", &Tcalcss::mday2},
    {"mday3", "edit mday3 (days not available in current month)", &Tcalcss::mday3},
    {"week_st1", "days (months mode)", nullptr},
    {"week_st2", "months (months mode)", &Tcalcss::week_st2},
    {"week_st3", "days (week mode)", &Tcalcss::week_st3},
    {"currday", "edit calendar object properties", &Tcalcss::current_day},
    {"mcurrday", "edit calendar object properties", &Tcalcss::mcurrent_day},
    {"cal_bg", "edit events body properties", &Tcalcss::main_cal_bg},
    {"cal_nav", "Calendar Navigation", &Tcalcss::cal_nav},
    {"calh1", "edit events body properties", &Tcalcss::header1},
    {"calh2", "edit calendar object properties", &Tcalcss::header2},
    {"month_h1", "edit events body properties", &Tcalcss::month_header1},
    {"month_h2", "edit calendar object properties", &Tcalcss::month_header2},
    {"iconsColor", "edit color for icons", &Tcalcss::iconsColor},
    {"iconsLargeColors", "edit color for large icons", &Tcalcss::iconsLargeColors},
    {"board", "edit board object properties", &Tcalcss::board},
    {"board_event", "edit board object properties", &Tcalcss::board_event},
    {"board_desc", "edit board object properties", &Tcalcss::board_desc},
    {"board_date", "edit board object properties", &Tcalcss::board_date},
    {"board_time", "edit board object properties", &Tcalcss::board_time},
    {"board_location", "edit board object properties", &Tcalcss::board_location},
    {"board_details", "edit board object properties", &Tcalcss::board_details},
    {"board_dateblock", "edit board object properties", &Tcalcss::board_dateblock},
    {"board_dateblock_month", "edit board object properties", &Tcalcss::board_dateblock_month},
    {"board_dateblock_day", "edit board object properties", &Tcalcss::board_dateblock_day},
    {"desc", "edit calendar object properties", &Tcalcss::description},
    {"date", "edit events body properties", &Tcalcss::date},
    {"details", "edit calendar object properties", &Tcalcss::details},
    {"calurl", "edit calendar object properties", &Tcalcss::cal_url},
    {"curday_url", "edit events body properties", nullptr},
    {"header1_url", "edit calendar object properties", nullptr},
    {"cat_color", "edit calendar object properties", nullptr},
    {"monthmode", "edit calendar object properties", &Tcalcss::month_mode},
};

// The name must match exactly, including case. The result points into the constant table, so it
// stays valid and needs no release.
const CalendarPart* FindCalendarPart(std::string_view name) {
  for (const CalendarPart& part : kCalendarParts)
    if (part.name == name) return &part;
  return nullptr;
}

}  // namespace

std::string GetCalendarPartCss(const Tcalcss& style, std::string_view part) {
  const CalendarPart* found = FindCalendarPart(part);
  // An empty result can mean an unknown name, a part without a field, or a field that is itself
  // empty.
  return found && found->field ? style.*(found->field) : std::string();
}

void SetCalendarPartCss(Tcalcss& style, std::string_view part, const std::string& css) {
  const CalendarPart* found = FindCalendarPart(part);
  if (found && found->field) style.*(found->field) = css;
}

std::string BuildCalendarPreview(const CalendarPreviewInput& input, const Tcalcss& style) {
  std::string page = WithBlinkScript(input.skeleton);
  page = ReplaceFirst(page, "%CHARSET%", input.charsetName);
  // ApplyCalendarStyle has already filled the first height macro with a whole min-height
  // declaration or with nothing; the bare number 140 goes to those that remain, in any letter
  // case.
  const std::string css = ReplaceAllNoCase(ApplyCalendarStyle(input.styleTemplate, style), "%EVENTS_HEIGHT%", "140");
  // The sheet must be filled before it goes in. It uses macros such as "%day1%" that are also the
  // page's link markers, and an unfilled one could receive the links in place of its CSS.
  page = ReplaceFirst(page, "%CSS%", css);
  // Runs after the sheet is inserted, so it covers the macro in the page and in the sheet alike.
  page = ReplaceAll(page, "%CELLSPACING%", std::to_string(style.td_spacing));
  if (!input.editing) return WithoutButtonBlocks(std::move(page));
  // The percent signs on both sides keep "day1" from matching inside "%mday1%". One marker is
  // replaced per part.
  for (const CalendarPart& part : kCalendarParts)
    page = ReplaceFirst(page, "%" + std::string(part.name) + "%", LayoutPartLinks(part.name, part.title));
  return page;
}

}  // namespace vlm
