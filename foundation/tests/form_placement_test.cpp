/*
 * Checks window placements stored as name=left|top|width|height|state| lines, and the choice of
 * where a window then goes. Saving and reading meet only in the text of the settings file and
 * match names differently: saving compares case, reading does not. DecidePlacement touches no
 * file; it combines a stored entry with the designed box, the screen size and the window's limits.
 */
#include "foundation/core/settings/form_placement.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

TEST(FormPlacementStore, SaveReplacesItsOwnLineMatchingCaseAndKeepsOthers) {
  TempFolder dir;
  const std::string ini = dir.Write("screen.ini", "other=1|2|3|4||\r\nFORM1=9|9|9|9||\r\nForm10=5|5|5|5||\r\n");
  // No line is spelled Form1 yet, so this save appends one. The third save overwrites that line
  // where it stands, ahead of main, and leaves FORM1 and the longer name Form10 untouched.
  ASSERT_TRUE(SaveFormPlacement(100, 120, 500, 300, ini, "Form1", ""));
  ASSERT_TRUE(SaveFormPlacement(-8, 0, 1024, 768, ini, "main", "max"));
  ASSERT_TRUE(SaveFormPlacement(101, 121, 501, 301, ini, "Form1", ""));
  EXPECT_EQ(dir.Read("screen.ini"),
            "other=1|2|3|4||\r\nFORM1=9|9|9|9||\r\nForm10=5|5|5|5||\r\nForm1=101|121|501|301||\r\n"
            "main=-8|0|1024|768|max|\r\n");
}

TEST(FormPlacementStore, ReadFindsTheFirstLineIgnoringCaseAndDefaultsGarbledNumbers) {
  TempFolder dir;
  // Asking for Form1 yields 7, 8, 300, 200 from the FORM1 line, although a later line matches
  // exactly. In garbled each field falls back by itself: x gives 40, the padded 12 is read, +5 is
  // refused and gives 600, and the absent height gives 400.
  const std::string ini = dir.Write("screen.ini",
                                    "FORM1=7|8|300|200||\r\nForm1=1|1|1|1||\r\nForm10=5|6|7|8|max|\r\n"
                                    "garbled=x|  12 |+5|\r\nempty=\r\n");
  struct Case {
    std::string name;
    bool found;
    int left, top, width, height;
    std::string state;
  } cases[] = {
      {"Form1", true, 7, 8, 300, 200, ""},      {"Form10", true, 5, 6, 7, 8, "max"},
      {"garbled", true, 40, 12, 600, 400, ""},  {"empty", false, 40, 80, 600, 400, ""},
      {"missing", false, 40, 80, 600, 400, ""},
  };
  for (const Case& c : cases) {
    // A fresh entry for each case, so the values seen for empty and missing names are defaults and
    // not left over from the case before.
    FormPlacement p;
    EXPECT_EQ(ReadFormPlacement(p, ini, c.name), c.found) << c.name;
    EXPECT_EQ(std::tie(p.left, p.top, p.width, p.height, p.state), std::tie(c.left, c.top, c.width, c.height, c.state))
        << c.name;
  }
  FormPlacement p;
  EXPECT_FALSE(ReadFormPlacement(p, dir / "no-such-file.ini", "Form1"));
}

TEST(FormPlacementStore, AnUnusableFileIsReportedAsFalseNotThrown) {
  TempFolder dir;
  dir.Write("screen.ini/inside", "");  // screen.ini is a folder
  FormPlacement p;
  EXPECT_FALSE(ReadFormPlacement(p, dir / "screen.ini", "Form1"));
  // A failed read leaves the default width in the entry, so a caller can still use it.
  EXPECT_EQ(p.width, 600);
  EXPECT_FALSE(SaveFormPlacement(1, 2, 3, 4, dir / "screen.ini", "Form1", ""));
  // Saving does not create the missing parent folder; it reports false.
  EXPECT_FALSE(SaveFormPlacement(1, 2, 3, 4, dir / "missing/screen.ini", "Form1", ""));
}

TEST(FormPlacementStore, DecidePlacementAppliesTheStoredBoxWhereItFits) {
  // The screen is 1920 by 1024 in each table row. The far edge row fits exactly, as 1280 + 640 =
  // 1920 and 724 + 300 = 1024. A box starting at 5000 does not fit, so only its size is taken. A
  // fixed border does the reverse and takes only the position.
  const WindowBox designed{300, 200, 403, 265};
  auto stored = [](int l, int t, int w, int h, std::string state = "") { return FormPlacement{l, t, w, h, state}; };
  struct Case {
    const char* what;
    bool found;
    FormPlacement entry;
    bool resizable;
    int minHeight;
    WindowBox expected;
    bool maximised;
  } cases[] = {
      {"fits", true, stored(100, 120, 500, 300), true, 0, {100, 120, 500, 300}, false},
      {"off screen keeps position, takes size",
       true,
       stored(5000, 5000, 640, 480),
       true,
       0,
       {300, 200, 640, 480},
       false},
      {"negative edges pass", true, stored(-20, -10, 500, 300), true, 0, {-20, -10, 500, 300}, false},
      {"far edge exactly on the screen", true, stored(1280, 724, 640, 300), true, 0, {1280, 724, 640, 300}, false},
      {"fixed border keeps its size", true, stored(100, 120, 500, 300), false, 0, {100, 120, 403, 265}, false},
      {"max moves nothing", true, stored(1, 2, 3, 4, "max"), true, 0, designed, true},
      {"no entry goes to 40, 80", false, {}, true, 0, {40, 80, 403, 265}, false},
      {"min height raises", true, stored(100, 120, 500, 300), true, 350, {100, 120, 500, 350}, false},
  };
  for (const Case& c : cases) {
    // For a max entry the box must stay the designed one and only the maximised flag changes; the
    // stored 1, 2, 3, 4 are ignored.
    const PlacementDecision d = DecidePlacement(designed, c.found, c.entry, 1920, 1024, c.resizable, c.minHeight);
    EXPECT_EQ(d.box, c.expected) << c.what;
    EXPECT_EQ(d.maximised, c.maximised) << c.what;
  }
  // No monitor: nothing fits, so nothing moves.
  EXPECT_EQ(DecidePlacement(designed, false, {}, 0, 0, true, 0).box, designed);
}

}  // namespace
}  // namespace vlm
