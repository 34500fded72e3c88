// Pages made from the installation's content templates: where a template is
// looked for, and what a new page takes from it and its companions.
#include <gtest/gtest.h>

#include "foundation/core/files/paths/paths.h"
#include "site/core/pages/page_from_template.h"
#include "site/core/pages/page_types.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// Install() turns a path below the installation folder into the full path that
// FindContentTemplate() returns.
class PageFromTemplate : public ::testing::Test {
 protected:
  std::string Install(const std::string& relative) { return site.sandbox.App() + "install/" + relative; }
  testing::PageOperationsSite site;
};

TEST_F(PageFromTemplate, TheLanguageFolderComesFirstThenTheWizardThenThePageTemplates) {
  // The .r187 file is found in wizard/en for "en", but "de" has no copy of its own and falls back
  // to wizard. The third case shows that case is ignored and that the result carries the spelling
  // on disk, not the one asked for.
  const struct {
    const char *language, *name, *found;
  } cases[] = {
      {"en", "dummypaypal_IPN.r187", "wizard/en/dummypaypal_IPN.r187"},
      {"de", "dummypaypal_IPN.r187", "wizard/dummypaypal_IPN.r187"},
      {"en", "DUMMYPAYPAL_ipn.R182", "PageTemplates/dummypaypal_IPN.r182"},
      {"en", "missing.r00", nullptr},
      {"en", "", nullptr},
  };
  // A null found stands for "no template", which the function reports as an empty string.
  for (const auto& c : cases)
    EXPECT_EQ(FindContentTemplate(c.language, c.name), c.found ? Install(c.found) : std::string()) << c.name;
}

TEST_F(PageFromTemplate, ANewPageTakesContentSettingsScriptsAndCssFromItsTemplate) {
  PageTreeNode* parent = site.tree->FindNodeById(23);
  ASSERT_NE(parent, nullptr);
  // The counter is passed by reference and raised before use: it holds the last id given out, so
  // 700 makes page 701.
  int idCounter = 700;
  CreatePageFromTemplate(*site.tree, parent, "checkout", idCounter, "en", "shop", "Main", "English", 185, 2,
                         "dummypaypal_IPN.r185");

  EXPECT_EQ(idCounter, 701);
  EXPECT_EQ(site.CurrentId(), 701);
  EXPECT_NE(site.Text(701, "W_PAGE").find("<text>Checkout page</text>"), std::string::npos);
  // Scripts and CSS come from the template's companions and are stored with their tags and a
  // closing line break.
  EXPECT_EQ(site.Text(701, "W_PAGESCRIPTS"), "<script>var checkout = 1;</script>\r\n");
  EXPECT_EQ(site.Text(701, "W_PAGECSS"), "<css>.checkout{color:red}</css>\r\n");
  EXPECT_EQ(site.pageSettings.ReadPageSetting(701, "CHECKOUT_MODE", ""), "paypal");
  // Folder and menu level come from the arguments, not from the template.
  EXPECT_EQ(site.Text(701, "W_MENUIMAGE"), "shop");
  EXPECT_EQ(site.Text(701, "W_MENULEVEL"), "2");
  const PageTreeNode* node = site.tree->FindNodeById(701);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, parent);
  // The new page becomes both the current record and the selected node, so the caller can go on
  // with it directly.
  EXPECT_EQ(site.tree->View().Selected(), node);
}

TEST_F(PageFromTemplate, AMissingOrDamagedTemplateGivesAnEmptyPageAndADamagedOneIsReported) {
  // The text stops before its closing tags, so the file is found but cannot be read as a document.
  site.sandbox.root.Write("app/install/wizard/broken.r00", "<vdoc version=\"1\"><text>cut off");
  testing::RecordingSink messages;
  PageTreeNode* parent = site.tree->FindNodeById(23);
  int idCounter = 800;
  // The missing template makes page 801 and the damaged one page 802.
  for (const char* name : {"missing.r00", "broken.r00"})
    CreatePageFromTemplate(*site.tree, parent, name, idCounter, "en", "docs", "Main", "English", 0, 2, name);

  // "null" is the stored content of a page without a template.
  EXPECT_EQ(site.Text(801, "W_PAGE"), "null");
  EXPECT_EQ(site.Text(802, "W_PAGE"), "null");
  // Only the damaged file gives a message; a missing one passes silently. Page 802 still gets its
  // node.
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.Contains("damaged"));
  EXPECT_NE(site.tree->FindNodeById(802), nullptr);
}

TEST_F(PageFromTemplate, RequestPagesGetAnAddressSetting) {
  PageTreeNode* parent = site.tree->FindNodeById(23);
  int idCounter = 900;
  // The template name is empty, so the E-MAIL entry can only come from the page type.
  CreatePageFromTemplate(*site.tree, parent, "request", idCounter, "en", "docs", "Main", "English", page_type::kRequest,
                         2, "");
  EXPECT_NE(site.pageSettings.GetPageSettings(901).find("E-MAIL="), std::string::npos);
}

}  // namespace
}  // namespace vlm
