/*
 * Takes the in-memory settings store through reading with defaults, writing, merging and deleting,
 * with a second page proving that pages stay separate.
 */
#include "site/core/ports/page_settings_store.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(PageSettingsStore, ReadWriteMergeAndDelete) {
  InMemoryPageSettingsStore store;
  EXPECT_EQ(store.ReadPageSetting(5, "TITLE", "none"), "none");
  store.PutPageSettings(5, "TITLE= News \r\nEMPTY=\r\nLISTER_FIELDS=a|b|\r\n");
  // Keys match in any case and values lose surrounding blanks. An empty value reads like a missing
  // one and yields the default.
  EXPECT_EQ(store.ReadPageSetting(5, "title", "none"), "News");
  EXPECT_EQ(store.ReadPageSetting(5, "EMPTY", "d"), "d");

  // A known key is replaced in place and a new one is appended, so line order is stable.
  store.WritePageSettings(5, {"TITLE", "NEW"}, {"Blog", "1"});
  EXPECT_EQ(store.GetPageSettings(5), "TITLE=Blog\r\nEMPTY=\r\nLISTER_FIELDS=a|b|\r\nNEW=1\r\n");

  // Keys in the last list keep their present value, so LISTER_FIELDS stays a|b| while EMPTY is
  // filled.
  store.MergePageSettings(5, "LISTER_FIELDS=x|\r\nEMPTY=filled\r\nMORE=2\r\n", "LISTER_FIELDS|");
  EXPECT_EQ(store.GetPageSettings(5), "TITLE=Blog\r\nEMPTY=filled\r\nLISTER_FIELDS=a|b|\r\nNEW=1\r\nMORE=2\r\n");
  // Page 6 has no A to keep yet, so the incoming value is taken.
  store.MergePageSettings(6, "A=1\r\n", "A|");
  EXPECT_EQ(store.GetPageSettings(6), "A=1\r\n");

  store.DeletePageSettings(5);
  EXPECT_EQ(store.GetPageSettings(5), "");
  EXPECT_EQ(store.GetPageSettings(6), "A=1\r\n");
}

}  // namespace
}  // namespace vlm
