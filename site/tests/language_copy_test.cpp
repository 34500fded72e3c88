// Duplicating a language: fresh ids that keep companions at their distance,
// the new language in the settings, and fresh form ids in the copies.
#include <gtest/gtest.h>

#include <set>

#include "foundation/core/text/shaping/char_filters.h"
#include "document/core/vdoc.h"
#include "site/core/operations/language_copy.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// The few columns of a page record that the comparisons need, copied out so they stay valid when
// the cursor moves.
struct Copy {
  int id, type;
  std::string specialId;
};

// The records of a language in W_ID order.
std::vector<Copy> RecordsOf(testing::PageOperationsSite& site, const std::string& language) {
  std::vector<Copy> records;
  Dataset look;
  // A separate cursor takes the index and the movement, so the current record of the site's own
  // page table is not disturbed.
  look.CloneCursor(site.pages());
  look.SetIndexFieldNames("W_ID");
  for (look.First(); !look.Eof(); look.Next())
    if (look.FieldByName("W_LANGUAGE").AsString() == language)
      records.push_back({look.FieldByName("W_ID").AsInteger(), look.FieldByName("W_PAGETYPE").AsInteger(),
                         look.FieldByName("W_SPECIALPAGEID").AsString()});
  return records;
}

TEST(DuplicateLanguage, CopiesGetFreshIdsAtTheirOldDistancesAndTheirFormsFreshIds) {
  testing::PageOperationsSite site;
  // Page 24 holds a visual form whose HTML lives in forms/5.html.
  richdoc::Document document;
  richdoc::Item form = richdoc::PictureItem("forms.gif");
  form.tag =
      "%VISUALFORMS&type=PLUGIN&ImageName=forms.gif&settings=" + EscapeNonWordChars("mode=-1\r\nID=5\r\n", "%") + "&%";
  document.Append(form);
  site.Go(24);
  site.pages().Edit();
  site.pages().FieldByName("W_PAGE").SetString(richdoc::SaveVdoc(document));
  site.pages().Post();
  site.sandbox.root.Write("app/data/Site/forms/5.html", "<form/>");
  // The counter matches the form already in use, so the copied page's form must get id 6 and its
  // own 6.html.
  site.settings->FORMS_ID = 5;
  // The call is not told which language to copy. With page 23 selected it is the English records
  // that are duplicated.
  site.tree->SelectPageById(23);
  site.names.answers = {{"Espanol"}};
  std::string newNames;

  ASSERT_TRUE(DuplicateLanguage(nullptr, newNames));

  EXPECT_EQ(newNames, "Espanol\r\n");
  EXPECT_EQ(site.names.titles, std::vector<std::string>{"New Language?"});
  const std::vector<Copy> originals = RecordsOf(site, "English");
  const std::vector<Copy> copies = RecordsOf(site, "Espanol");
  ASSERT_EQ(copies.size(), originals.size());
  std::set<int> ids;
  Dataset all;
  all.CloneCursor(site.pages());
  for (all.First(); !all.Eof(); all.Next()) ids.insert(all.FieldByName("W_ID").AsInteger());
  // A set drops repeats, so equal sizes prove that ids are unique over all languages, not just
  // among the copies.
  EXPECT_EQ(ids.size(), static_cast<size_t>(all.RecordCount()));  // no id twice
  std::map<int, int> idOfType;
  for (const Copy& copy : copies) {
    EXPECT_GT(copy.id, 109) << copy.id;
    EXPECT_EQ(copy.specialId, "") << copy.id;
    // A type that occurs more than once keeps only its last id here, so the distances below are
    // meaningful only for types with a single record.
    idOfType[copy.type] = copy.id;
  }
  EXPECT_EQ(idOfType[117] - idOfType[18], 1);
  // These companions lie above the type 181 record in reverse order: type 182 is 6 ids away, type
  // 187 just 1.
  for (int type = 182; type <= 187; ++type) EXPECT_EQ(idOfType[type] - idOfType[181], 188 - type) << type;

  EXPECT_EQ(site.settings->SITELANGUAGES, "English|Nederlands|Espanol|");
  EXPECT_NE(site.tree->FindLanguageNode("Espanol"), nullptr);
  EXPECT_EQ(site.settings->FORMS_ID, 6);
  EXPECT_EQ(site.sandbox.root.Read("app/data/Site/forms/6.html"), "<form/>");
  // The flag on the data module must be off again after the copying, or later inserts would still
  // run as part of a batch.
  EXPECT_FALSE(site.module.BatchInsert);
}

TEST(DuplicateLanguage, NoNameNoCopy) {
  testing::PageOperationsSite site;
  std::string newNames;
  const int before = site.pages().RecordCount();
  // No answer is scripted for the name question, so the call returns false and must leave the
  // record count and the names untouched.
  EXPECT_FALSE(DuplicateLanguage(nullptr, newNames));
  EXPECT_EQ(site.pages().RecordCount(), before);
  EXPECT_EQ(newNames, "");
}

}  // namespace
}  // namespace vlm
