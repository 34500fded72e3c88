// The template sample sites: each installed style of the batch list built
// into its own folder, without the project's own files.
#include <gtest/gtest.h>

#include "platform/testing/php_server.h"
#include "templates/core/apply/sample_sites.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Sets up a store with two installed styles of one template, a batch list and an open project,
// then lets BuildTemplateSampleSites make a site for each installed style. Every input file has to
// be written before that single call. The texts put into the files tell afterwards where a copy
// came from: the logos name their style, the project files their own path.
TEST(SampleSites, EachInstalledStyleGetsItsSite) {
  testing::TemplateStoreSandbox box;
  // Points the template server at a free port of this machine, so asking for a style that is not
  // installed fails locally and no real server is reached.
  box.root.Write("app/data/paths.ini",
                 "vlm_templateserver=http://127.0.0.1:" + std::to_string(testing::FreeLocalPort()) + "\r\n");
  const std::string project = box.OpenDemo();
  for (const char* style : {"v1", "v3"}) {
    const std::string folder = box.AddStyle("alpha", style);
    box.root.Write(box.Rel(folder + "images/logo.gif"), std::string("logo ") + style);
  }
  // The list names only the template and not its styles; the blank line after it must not count as
  // an entry.
  box.root.Write(box.Rel(box.Store() + "webtemplates_batch.txt"), "alpha|\r\n\r\n");
  for (const char* file : {"index.html", "jquery.js", "vlm_data/menu.php", "vlm_data/data.php", "images/cti_0_5.jpg",
                           "documents/textstyles_in.css", "documents/page.html"})
    box.root.Write(box.Rel(project + "web/" + file), file);

  // Counts the sites built, one each for v1 and v3, and not the styles that were tried.
  EXPECT_EQ(BuildTemplateSampleSites(), 2);
  const std::string site = box.App() + "sites/alpha/v3/nf/";
  EXPECT_TRUE(box.root.Exists(box.Rel(site + "index.html")));
  EXPECT_TRUE(box.root.Exists(box.Rel(site + "documents/page.html")));
  // The two logos differ, so this and the next check show that one style's pictures do not end up
  // in the other's site.
  EXPECT_EQ(box.root.Read(box.Rel(site + "images/logo.gif")), "logo v3");
  EXPECT_EQ(box.root.Read(box.Rel(box.App() + "sites/alpha/v1/nf/images/logo.gif")), "logo v1");
  EXPECT_EQ(box.root.Read(box.Rel(site + "vlm_data/menu.php")), "vlm_data/menu.php");
  // All four were written to the project's web folder above, so their absence means they were left
  // out on purpose.
  for (const char* gone : {"jquery.js", "vlm_data/data.php", "images/cti_0_5.jpg", "documents/textstyles_in.css"})
    EXPECT_FALSE(box.root.Exists(box.Rel(site + gone))) << gone;
  EXPECT_TRUE(box.messages.Contains("Template could not be downloaded")) << "the other styles were asked for";
}

}  // namespace
}  // namespace vlm
