// A calendar page as a visitor gets it: the view, hints, reservations and
// suggested events follow the settings of the page's tab.
#include <gtest/gtest.h>

#include <regex>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/tests/engine_site.h"

namespace vlm {
namespace {

constexpr const char* kCalendarPage = "/vlm_calendar/40_calendar.php";
constexpr const char* kEvents = "40_cal_events";

// Counts overlapping hits, since each search resumes one character after the last hit: "aa" is
// found twice in "aaa". With no hit the result is 0.
int TimesIn(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The answer to the form's question "How much is A + B?".
std::string QuestionAnswer(const std::string& page) {
  // The match results point into the page text, so they may be used only while that string lives,
  // as it does here. Each operand must be a single digit: "How much is 3 + 4?" gives "7". A page
  // without the question gives an empty answer, which callers post as it is.
  std::smatch sum;
  if (!std::regex_search(page, sum, std::regex(R"(How much is (\d) \+ (\d)\?)"))) return "";
  return std::to_string(std::stoi(sum[1]) + std::stoi(sum[2]));
}

// One site serves all the cases. The event is added once, and each Rebuild changes only the
// settings, so the same stored event has to show up in every view that covers its date.
TEST(CalendarEngine, TheDefaultViewDecidesWhatAVisitorSeesFirst) {
  struct Case {
    const char* defview;
    const char* query;
    std::vector<const char*> present, absent;
    // How many calendar tables the view draws: 1 for a month or week grid, 3 for the view of three
    // months, 0 for the view that is a plain list. The last two cases differ only in the month, so
    // the empty June has to bring up the message instead of the event.
    int grids;
  } cases[] = {
      {"1", "?month=2030-05", {"class=\"day1 event_day\"", "<ul class=\"cal_board board\">", "Ride out"}, {}, 1},
      {"2", "?month=2030-05", {"May 2030", "June 2030", "July 2030"}, {"August 2030"}, 3},
      {"6", "?month=2030-05", {"calendar_month", "<a class=\"cal_event\""}, {"cal_board"}, 1},
      {"7", "?day=2030-05-10", {"calendar_week", "2030-05-10", "Ride out"}, {"cal_board"}, 1},
      {"8", "?month=2030-05", {"<ul class=\"cal_board board\">", "Ride out"}, {}, 0},
      {"8", "?month=2030-06", {"Nothing planned"}, {"Ride out"}, 0},
  };
  testing::EngineSite calendar(40, "");
  calendar.Add(kEvents, "['date' => '2030-05-10', 'title' => 'Ride out', 'text' => 'To the lake', 'approved' => true]");
  for (const Case& c : cases) {
    // Setting values are stored percent-encoded. The message goes in with %20 and is looked for on
    // the page with a real space.
    calendar.Rebuild(std::string("DEFVIEW=") + c.defview + "\r\nNOEVENTS_MSG=Nothing%20planned\r\n");
    const testing::HttpAnswer answer = calendar.Visitor().Get(std::string(kCalendarPage) + c.query);
    // Stops the test at the first page that fails to load, since the text checks below would say
    // nothing useful about an error page.
    ASSERT_EQ(answer.status, 200) << answer.body;
    for (const char* part : c.present) EXPECT_TRUE(Contains(answer.body, part)) << c.defview << ": " << part;
    for (const char* part : c.absent) EXPECT_FALSE(Contains(answer.body, part)) << c.defview << ": " << part;
    // The searched text ends before the closing quote of the class, so a table whose class merely
    // begins with "calendar", such as calendar_month, would count as well.
    EXPECT_EQ(TimesIn(answer.body, "<table class=\"calendar"), c.grids) << c.defview;
  }
}

// A day's hint is a title attribute with one line per event, "title: text", or the title alone
// when the text is empty. The first case shows both forms: "Ride out: To the lake", a line break,
// then "Secret meeting". The other cases turn off one part at a time and check that the rest
// stays.
TEST(CalendarEngine, HintsFollowTheTooltipSwitches) {
  struct Case {
    std::string settings;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"", {"title=\"Ride out: To the lake\nSecret meeting\""}, {}},
      {"MW_HINTS_INC_EVENT=false\r\n", {"title=\"Ride out\nSecret meeting\""}, {": To the lake"}},
      {"MW_HINTS_AS_CAL=false\r\n", {"To the lake"}, {"title=\"Ride out"}},
      {"HINT_FOR_INVISIBLES=FALSE\r\n", {"title=\"Ride out: To the lake\""}, {"Secret meeting"}},
      {"DEFVIEW=6\r\n", {"title=\"Ride out: To the lake\">Ride out</a>"}, {"Secret meeting</a>"}},
      {"DEFVIEW=6\r\nMW_HINTS_AS_OL=false\r\n", {"class=\"cal_event\" href=\"40_calendar.php?event=1\">Ride out"}, {}},
      // Spacing and padding come from the page's style sheet, not from attributes HTML dropped.
      {"CAL_COLORS=<main_cal_body></main_cal_body><td_padding>7</td_padding>\r\n",
       {"<table class=\"calendar\"><tr>"},
       {"cellpadding", "cellspacing"}},
  };
  testing::EngineSite calendar(40, "");
  calendar.Add(kEvents, "['date' => '2030-05-10', 'title' => 'Ride out', 'text' => 'To the lake', 'approved' => true]");
  // This event shares the day with the visible one, so both compete for the same hint. Its empty
  // text also proves that no stray colon follows a title without text.
  calendar.Add(kEvents, "['date' => '2030-05-10', 'title' => 'Secret meeting', 'text' => '', 'invisible' => true]");
  for (const Case& c : cases) {
    calendar.Rebuild(c.settings);
    const std::string page = calendar.Visitor().Get(std::string(kCalendarPage) + "?month=2030-05").body;
    for (const std::string& part : c.present) EXPECT_TRUE(Contains(page, part)) << c.settings << ": " << part;
    for (const std::string& part : c.absent) EXPECT_FALSE(Contains(page, part)) << c.settings << ": " << part;
    // An upper bound rather than an exact count, because the cases differ: the default settings
    // put the title in the hint once, while HINT_FOR_INVISIBLES=FALSE removes it altogether. A
    // second occurrence would mean that the event also got into the list.
    EXPECT_LE(TimesIn(page, "Secret meeting"), 1) << "an invisible event is never listed, at most a hint";
  }
}

// Follows one event with a single place through a wrong answer, a successful reservation and a
// fully booked state. The steps build on each other: Ann's stored reservation is what later makes
// Bob's post fail, so they can't be reordered.
TEST(CalendarEngine, AReservationIsGuardedCountedAndShownWithItsAttendee) {
  testing::EngineSite calendar(40,
                               "RESERVATIONS_ENABLED=TRUE\r\nRESERVATIONS_CAPTCHA=TRUE\r\nEM_SHOW_ATTENDEES=TRUE\r\n"
                               "EM_OWNER_EMAIL=owner%40example.com\r\nNOTIFICATION_SUBJECT=New%20%25TYPE%25\r\n");
  calendar.Add(kEvents,
               "['date' => '2030-05-10', 'title' => 'Ride out', 'text' => '', 'places' => 1, 'approved' => true]");
  // The first event added gets id 1. The same id is used in both addresses and in the count of
  // stored reservations at the end.
  const std::string event = std::string(kCalendarPage) + "?event=1";
  const std::string reserve = std::string(kCalendarPage) + "?action=reserve&event=1";
  const testing::SiteBrowser ann = calendar.Visitor("ann");
  std::string page = ann.Get(event).body;
  EXPECT_TRUE(Contains(page, "Places left: <span>1</span> / 1")) << page;

  // A wrong answer to the question reserves nothing.
  page =
      ann.Post(
             reserve,
             {{"name", "Robot"}, {"email", "r@example.com"}, {"question", "99"}, {"csrf", testing::CsrfTokenIn(page)}})
          .body;
  EXPECT_TRUE(Contains(page, "The answer to the question is wrong.")) << page;
  // The message alone would not prove the refusal, so the stored records are read too. The name is
  // one that occurs nowhere else in the test.
  EXPECT_FALSE(Contains(calendar.Records("40_cal_registered"), "Robot"));

  // The event page is loaded again so that the question and the token both come from the form Ann
  // would now fill in, not from the reply to her failed attempt.
  page = ann.Get(event).body;
  // The answer and the token are read from the old page while the arguments are built, before the
  // reply replaces it in the same variable.
  page = ann.Post(reserve, {{"name", "Ann Rider"},
                            {"email", "ann@example.com"},
                            {"question", QuestionAnswer(page)},
                            {"csrf", testing::CsrfTokenIn(page)}})
             .body;
  EXPECT_TRUE(Contains(page, "Your place is reserved.")) << page;
  EXPECT_TRUE(Contains(page, "Places left: <span>0</span> / 1"));
  EXPECT_TRUE(Contains(page, "<ul class=\"cal_attendees\"><li>Ann Rider</li></ul>"));
  // The reply is saved to a file so that tidy can check it as a whole document. Tidy exits with 1
  // for warnings and 2 for errors, so the limit below lets warnings pass and fails on broken
  // markup.
  const std::string shown = calendar.site.sandbox.root.Write("event.html", page);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + shown + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  EXPECT_TRUE(Contains(calendar.Mails(), "generated by Ann Rider")) << calendar.Mails();
  // The subject is sent as a MIME encoded word, base64 over UTF-8, so the test has to look for the
  // encoded form and not for readable text.
  EXPECT_TRUE(Contains(calendar.Mails(), "Subject: =?UTF-8?B?TmV3IHJlc2VydmF0aW9u?=")) << calendar.Mails();

  // The last place is taken: no form, and a post anyway is refused.
  const testing::SiteBrowser bob = calendar.Visitor("bob");
  page = bob.Get(event).body;
  EXPECT_FALSE(Contains(page, "Reserve a place"));
  // The new settings leave out EM_SHOW_ATTENDEES, which must hide Ann's name, and
  // RESERVATIONS_CAPTCHA, so that Bob's post needs no answer and can fail only for want of a
  // place. EM_ENABLED puts the suggestion form on the calendar page. Bob takes his token from
  // there, because the booked event offers him no reservation form.
  calendar.Rebuild("RESERVATIONS_ENABLED=TRUE\r\nEM_ENABLED=TRUE\r\n");
  EXPECT_FALSE(Contains(bob.Get(event).body, "Ann Rider")) << "attendees are shown only when the page says so";
  page = bob.Get(kCalendarPage).body;  // a form of the page gives Bob his token
  page = bob.Post(reserve, {{"name", "Bob"}, {"email", "bob@example.com"}, {"csrf", testing::CsrfTokenIn(page)}}).body;
  EXPECT_TRUE(Contains(page, "Sorry, this event is fully booked.")) << page;
  // Of the three posts only Ann's may have left a record. The count also shows that the
  // reservation survived the Rebuild above.
  EXPECT_EQ(TimesIn(calendar.Records("40_cal_registered"), "'event_id' => '1'"), 1);
}

// An event's comment form as the login switches of the tab say: hidden from
// visitors without a login with Hide form when not logged, a note in its
// place with Must Be Logged; a logged-in user always has it.
TEST(CalendarEngine, TheCommentFormFollowsTheLoginSwitches) {
  // Each row gives the switches and what a visitor without a login then sees. The last row settles
  // the conflict: with both switches on, hiding wins and not even the note is shown.
  const struct {
    const char* settings;
    bool visitorForm, visitorNote;
  } cases[] = {
      {"", true, false},
      {"HIDE_NOT_LOGGED=TRUE\r\n", false, false},
      {"MUST_BE_LOGGED=TRUE\r\n", false, true},
      {"MUST_BE_LOGGED=TRUE\r\nHIDE_NOT_LOGGED=TRUE\r\n", false, false},
  };
  testing::EngineSite calendar(40, "");
  calendar.Add(kEvents, "['date' => '2030-05-10', 'title' => 'Ride out', 'text' => '', 'approved' => true]");
  const std::string event = std::string(kCalendarPage) + "?event=1";
  // The form is recognised by its target address. The ampersand is written as an entity because
  // the search runs over HTML source.
  const std::string form = "action=comment&amp;event=1";
  for (const auto& c : cases) {
    calendar.Rebuild(std::string("ENABLE_COMMENTS=TRUE\r\n") + c.settings);
    const std::string visitor = calendar.Visitor().Get(event).body;
    // Comparing two truth values checks both directions at once: a form that is missing and a form
    // that should not be there fail alike.
    EXPECT_EQ(Contains(visitor, form), c.visitorForm) << c.settings << visitor;
    EXPECT_EQ(Contains(visitor, "Please log in to post."), c.visitorNote) << c.settings << visitor;
    EXPECT_TRUE(Contains(calendar.LoggedIn("rider", "u7").Get(event).body, form)) << c.settings;
  }
}

TEST(CalendarEngine, VisitorsSuggestEventsOnlyThroughTheEventsManager) {
  for (const bool manager : {false, true}) {
    // Each round gets a site of its own, so a suggestion stored in one can't be found in the
    // other. No event is added beforehand, so a record with approved false can come only from the
    // post below.
    testing::EngineSite calendar(40, std::string("EM_ENABLED=") + (manager ? "TRUE" : "FALSE") + "\r\n");
    const testing::SiteBrowser visitor = calendar.Visitor();
    const std::string page = visitor.Get(std::string(kCalendarPage) + "?month=2030-05").body;
    EXPECT_EQ(Contains(page, "Suggest an event"), manager);
    // The post is sent in both rounds, even when the page offers no form, because hiding the form
    // alone would not keep a suggestion out of the records.
    visitor.Post(std::string(kCalendarPage) + "?action=suggest", {{"date", "2030-05-12"},
                                                                  {"title", "Picnic"},
                                                                  {"text", ""},
                                                                  {"name", "Cy"},
                                                                  {"email", "cy@example.com"},
                                                                  {"csrf", testing::CsrfTokenIn(page)}});
    EXPECT_EQ(Contains(calendar.Records(kEvents), "'approved' => false"), manager);
    EXPECT_FALSE(Contains(visitor.Get(std::string(kCalendarPage) + "?month=2030-05").body, "Picnic"))
        << "a suggestion waits for the administrator";
  }
}

}  // namespace
}  // namespace vlm
