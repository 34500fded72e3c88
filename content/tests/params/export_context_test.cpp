/*
 * Dirties an export context, then begins a page or a whole export and expects the counters, flags
 * and rule list to be back at their starting values. Page state is reset by BeginPage and run
 * state by BeginExport. The second test covers the list of page rules, whose entries are addressed
 * by their index.
 */
#include <gtest/gtest.h>

#include "content/core/export/export_context.h"

namespace vlm {
namespace {

TEST(ContentParamsContext, PagesAndExportsStartFromFreshCounters) {
  ExportContext context;
  context.page.listCounter = 7;
  context.page.accordionCssWritten = true;
  context.AddPageRule(".a:hover{x}\r\n");

  ExportPage footer;
  footer.id = 0;
  // A footer numbers its containers from 1000 and an ordinary page from 0, as the second BeginPage
  // below shows.
  context.BeginPage(footer, PageKind::Footer);
  EXPECT_EQ(context.page.containerCounter, 1000);
  EXPECT_EQ(context.page.listCounter, 0);
  EXPECT_FALSE(context.page.accordionCssWritten);
  EXPECT_TRUE(context.PageRules().empty());

  ExportPage page;
  page.id = 23;
  page.bidiMode = 1;
  page.htmlLanguage = "he";
  context.BeginPage(page);
  EXPECT_EQ(context.page.containerCounter, 0);
  EXPECT_TRUE(context.IsPageRightToLeft());
  EXPECT_EQ(context.GetPageHtmlLanguage(), "he");

  context.run.lightboxCounter = 9;
  context.run.tableCounter = 4;
  context.run.slideshowId = "s1";
  // Run counters restart at 1, unlike the page counters, which restart at 0.
  context.BeginExport();
  EXPECT_EQ(context.run.lightboxCounter, 1);
  EXPECT_EQ(context.run.tableCounter, 1);
  EXPECT_EQ(context.run.slideshowId, "");
  EXPECT_EQ(ExportProject{}.HtmlOutput(), "HTML5");
}

TEST(ContentParamsContext, PageRulesAreDistinctAndKeepTheirIndex) {
  ExportContext context;
  EXPECT_EQ(context.IndexOfPageRule("a"), -1);
  EXPECT_EQ(context.AddPageRule("a"), 0);
  EXPECT_EQ(context.AddPageRule("b"), 1);
  EXPECT_EQ(context.AddPageRule("a"), 0);  // an equal entry answers with its own index
  EXPECT_EQ(context.AddPageRule("A"), 2);  // compared exactly
  EXPECT_EQ(context.PageRules().size(), 3u);
  EXPECT_EQ(context.IndexOfPageRule("b"), 1);
}

}  // namespace
}  // namespace vlm
