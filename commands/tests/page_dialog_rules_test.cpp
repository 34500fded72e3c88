/*
 * Checks the rules behind the page dialogs through plain function calls, with no dialog open. A
 * text becomes a counted keyword list, a link target turns into its box text and back, and a
 * change of protection yields the name of the file it leaves behind. The tests share no state and
 * may run in any order. Captions and explanations are compared as whole strings, so a changed
 * wording has to change here too.
 */
#include <gtest/gtest.h>

#include "commands/core/pagedialogs/page_protection.h"
#include "commands/core/pagedialogs/page_target.h"
#include "commands/core/pagefiles/keyword_list.h"
#include "site/core/pages/protection/stale_protection_file.h"

namespace vlm {
namespace {

// Keeps the order BuildKeywordList returns, so one comparison covers counting, sorting and the
// caption's form.
std::vector<std::string> KeywordCaptions(const std::string& text, int minLength) {
  std::vector<std::string> captions;
  for (const KeywordCandidate& candidate : BuildKeywordList(text, minLength))
    captions.push_back(KeywordListCaption(candidate));
  return captions;
}

TEST(KeywordList, CountsWordsMostFrequentFirstAndLeavesShortOnesOut) {
  const struct {
    const char* text;
    // The shortest length still listed: at 8, "eighteen" stays and "seventy" with 7 letters goes.
    // Length is tested apart from frequency, so four times "an" does not get in at 3.
    int minLength;
    std::vector<std::string> expected;
  } cases[] = {
      // The dialog lower-cases the text; the last word counts too.
      {"tea, tea. tea coffee", 3, {"tea   (3)", "coffee   (1)"}},
      // Equal counts: the alphabetically later word first.
      {"apple|pear;plum", 3, {"plum   (1)", "pear   (1)", "apple   (1)"}},
      {"an an an an ant", 3, {"ant   (1)"}},
      {"eighteen seventy", 8, {"eighteen   (1)"}},
      {"über über", 4, {"über   (2)"}},  // letters, not bytes
      {" |\r\n", 2, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeywordCaptions(c.text, c.minLength), c.expected) << c.text;
  EXPECT_EQ(JoinKeywords({"tea", "coffee"}), "tea, coffee");
  EXPECT_EQ(JoinKeywords({}), "");
}

TEST(PageTarget, BoxTextAndStoredValue) {
  const struct {
    const char* frame;
    const char* box;
  } shown[] = {{"_top", "Whole page"}, {"_blank", "New Window"}, {"", " "}, {"_self", " "}, {"main", "main"}};
  // An empty frame and "_self" both show as a single blank. The way back from that blank gives an
  // empty value, so "_self" does not survive a round trip through the box.
  for (const auto& c : shown) EXPECT_EQ(PageTargetBoxText(c.frame), c.box) << c.frame;
  const struct {
    const char* box;
    const char* stored;
  } stored[] = {{"Whole page", "_top"}, {"New Window", "_blank"}, {" ", ""}, {" main ", "main"}};
  for (const auto& c : stored) EXPECT_EQ(PageTargetValue(c.box), c.stored) << c.box;
  EXPECT_FALSE(PageTypeTakesOutsideLink(110));
  EXPECT_TRUE(PageTypeTakesOutsideLink(0));
  EXPECT_FALSE(PageTypeTakesTarget(150));
  EXPECT_TRUE(PageTypeTakesTarget(133));
}

TEST(PageProtection, TheStaleFileOfAChangeAndTheExplanation) {
  const struct {
    bool nowProtected;
    const char* box;
    const char* generated;
    const char* deleted;
    bool needsPhp;
  } cases[] = {
      {true, "prices", "prices.php", "prices.html", false},
      {true, "prices.html", "prices.html", "", true},  // the user's name keeps the page a plain file
      {false, "prices", "prices.html", "prices.php", false},
      {false, "prices.php", "prices.php", "", false},
      {true, "", "index.html", "", false},  // never the page's own file
  };
  for (const auto& c : cases) {
    // The stale file is the same name with the other extension: protecting "prices" generates
    // prices.php and leaves prices.html to delete. Where the box itself fixes the extension, the
    // generated name does not change and nothing is deleted.
    const StaleProtectionFile stale = StaleFileOfProtectionChange(c.nowProtected, c.box, c.generated);
    EXPECT_EQ(stale.deleteName, c.deleted) << c.box;
    EXPECT_EQ(stale.needsPhpName, c.needsPhp) << c.box;
  }
  EXPECT_EQ(ProtectionChoicesFor(0).protectedText, "Protected");
  EXPECT_EQ(ProtectionChoicesFor(181).unprotectedText,
            "Unprotected, Admin section Controlled by Online Administration");
  EXPECT_EQ(ProtectionExplanation(0, true),
            "Page is only accessible for registered users.\nAccess to page is controlled by \"Online Administration\"."
            "\nAdditional users can be defined online on \"Online Administration\" panel");
  EXPECT_EQ(ProtectionExplanation(20, false),
            "Page is accessible to everyone.\nWrite Access (page editing) is controlled by Online Administration.");
}

}  // namespace
}  // namespace vlm
