/*
 * Checks the two halves of a file search: splitting a path into folder and mask, and testing a
 * name against the mask.
 */
#include <gtest/gtest.h>

#include "foundation/core/files/paths/wildcard.h"

namespace vlm {
namespace {

TEST(Wildcard, MatchesWithWindowsRules) {
  struct Row {
    const char* name;
    const char* mask;
    bool matches;
  };
  // A closing ".*" also matches a name with no dot, so "temp-*.*" takes "temp-1". Otherwise the
  // mask must cover the whole name, without regard to case: "*.bup" refuses "x.bupx". '*' may
  // match nothing, while each '?' here takes one character.
  for (const Row& r : {
           Row{"page.html", "*.*", true},
           Row{"README", "*.*", true},
           Row{"README", "*", true},
           Row{"BTN_home.PNG", "btn_*.png", true},
           Row{"btn_home.gif", "btn_*.png", false},
           Row{"a_blog.php", "*_blog.php", true},
           Row{"blog.php", "*_blog.php", false},
           Row{"temp-1", "temp-*.*", true},
           Row{"temp-1.jpg", "temp-*.*", true},
           Row{"tmp-1", "temp-*.*", false},
           Row{"cti_0_12.jpg", "cti_0_*.jpg", true},
           Row{"a.b", "?.?", true},
           Row{"ab.b", "?.?", false},
           Row{"x.bup", "*.bup", true},
           Row{"x.bupx", "*.bup", false},
           Row{"", "*", true},
           Row{"i_page.html", "i_*.html", true},
           Row{"aXbXc", "*x*c", true},
           Row{"abc", "a*d", false},
       }) {
    EXPECT_EQ(MatchesMask(r.name, r.mask), r.matches) << r.name << " / " << r.mask;
  }
}

// The cut comes after the last slash, so folder and mask joined give the path back.
TEST(Wildcard, SplitsFolderAndMask) {
  const FolderMask a = SplitFolderMask("/web/images/btn_*.png");
  EXPECT_EQ(a.folder, "/web/images/");
  EXPECT_EQ(a.mask, "btn_*.png");
  const FolderMask b = SplitFolderMask("*.ini");
  EXPECT_EQ(b.folder, "");
  EXPECT_EQ(b.mask, "*.ini");
}

}  // namespace
}  // namespace vlm
