// The online editor's installation: each archive layout lands in the
// project's web/tiny_mce/, the shipped language packs follow the current
// layout, and an archive of no known layout installs nothing.
#include <gtest/gtest.h>

#include "foundation/core/archives/zip_compress.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "shell/core/editor_commands/tinymce_install.h"

namespace vlm {
namespace {

// A zip of the given files (path below the archive's root, content).
std::string Zip(const testing::TempFolder& root, const std::string& name,
                const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string staging = "stage_" + name + "/";
  for (const auto& [path, bytes] : files) root.Write(staging + path, bytes);
  const std::string archive = root.path() + name;
  EXPECT_TRUE(ZipAddFiles(archive, root.path() + staging + "|*|", "", true));
  return archive;
}

TEST(TinyMceInstall, KnownLayoutsInstallAndOthersDoNot) {
  testing::FakeClock clock;  // zipping waits for its progress display
  testing::TempFolder root;
  TinyMceSources sources{.programFolder = root.path() + "program/", .projectFolder = root.path() + "site/"};
  Zip(root, "langs.zip", {{"langs/de.js", "de"}});
  root.Write("program/webtemplates/___shared/tiny_mce/tinymce_languages.zip", root.Read("langs.zip"));

  sources.archive = Zip(root, "none.zip", {{"readme.txt", "no editor here"}});
  std::string message;
  EXPECT_EQ(InstallTinyMce(sources, message), kTinyMceNotInstalled);
  EXPECT_EQ(message, "TinyMce is not installed. Try Again!");

  sources.archive = Zip(root, "current.zip", {{"js/tinymce/tinymce.min.js", "tiny"}, {"js/tinymce/skins/a.css", "s"}});
  bool languagesAdded = false;
  EXPECT_EQ(InstallTinyMce(sources, message, &languagesAdded), kTinyMceCurrent);
  EXPECT_TRUE(languagesAdded);
  EXPECT_EQ(root.Read("site/web/tiny_mce/tinymce.min.js"), "tiny");
  EXPECT_TRUE(root.Exists("site/web/tiny_mce/skins/a.css"));
  EXPECT_EQ(root.Read("site/web/tiny_mce/langs/de.js"), "de");
  EXPECT_FALSE(root.Exists("program/downloads/temp/js"));

  sources.archive = Zip(root, "classic.zip", {{"tinymce/jscripts/tiny_mce/tiny_mce.js", "classic"}});
  EXPECT_EQ(InstallTinyMce(sources, message), kTinyMceClassic);
  EXPECT_EQ(root.Read("site/web/tiny_mce/tiny_mce.js"), "classic");

  EXPECT_TRUE(InstallTinyMceLanguages(sources, Zip(root, "fr.zip", {{"langs/fr.js", "fr"}}), message));
  EXPECT_EQ(root.Read("site/web/tiny_mce/langs/fr.js"), "fr");
  EXPECT_EQ(message, "TinyMce language packs succesfully installed.");
}

}  // namespace
}  // namespace vlm
