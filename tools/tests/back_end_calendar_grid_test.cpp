// A calendar page's month grid as a visitor sees it over PHP's built-in
// server: its columns are named by the weekdays of the page's language, from
// the page's First Day on.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;

// The grid's head row of day names as the engine writes it.
std::string DayRow(const std::vector<std::string>& names) {
  std::string row = "<tr>";
  for (const std::string& name : names) row += "<th scope=\"col\" class=\"calh2\">" + name + "</th>";
  return row + "</tr>";
}

TEST(BackEndCalendarGrid, TheGridNamesTheWeekdaysInThePagesLanguageFromItsFirstDay) {
  const struct {
    int id;
    const char* language;
    const char* folder;
    const char* firstDay;  // FIRST_DAY_WEEK as the tab writes it; "" never saved
    std::string row;
  } kCases[] = {
      {90, "English", "en", "", DayRow({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})},
      {91, "English", "en", "2", DayRow({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})},
      {92, "Deutsch", "de", "1", DayRow({"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"})},
      {93, "Deutsch", "de", "2", DayRow({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"})},
  };
  std::vector<testing::AddedPage> pages;
  std::string settings;
  for (const auto& c : kCases) {
    pages.push_back({.id = c.id,
                     .type = 136,
                     .name = "Dates",
                     .text = {"%CALENDAR_OBJECT%"},
                     .folder = c.folder,
                     .language = c.language});
    if (*c.firstDay != '\0')
      settings += "<ID:" + std::to_string(c.id) + ">\r\nFIRST_DAY_WEEK=" + c.firstDay +
                  "\r\n</ID:" + std::to_string(c.id) + ">\r\n";
  }
  BackEndSite site(pages, settings);
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  auto visitor = site.Visitor();
  for (const auto& c : kCases) {
    const std::string page =
        visitor.Get("/" + std::string(c.folder) + "/" + std::to_string(c.id) + "_calendar.php").body;
    EXPECT_TRUE(Contains(page, "</th></tr>" + c.row + "<tr>")) << c.id << " " << c.language << ":\n" << page;
  }
}

}  // namespace
}  // namespace vlm
