/*
 * Checks how unused files of a project are found and deleted, in three layers: the pattern that
 * pulls file names out of page text, the cache of names kept per page, and whole optimizer runs.
 * The runs work on real files in a temporary folder: SetUp writes one page and four files, a test
 * adds its own files and settings, Run lets an optimizer delete, and Has looks at what is left.
 * The optimizer leaves optimization.txt in the project folder, the cache that a later run reads
 * back. Deletions that need an answer go through the program-wide DeletionConfirmer, which a test
 * replaces for a while.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "platform/testing/temp_folder.h"
#include "site/core/optimizer/file_reference_pattern.h"
#include "site/core/optimizer/optimization_cache.h"
#include "site/core/optimizer/project_optimizer.h"

namespace vlm {
namespace {

using testing::TempFolder;

struct PatternCase {
  const char* text;
  std::vector<std::string> expected;
};

TEST(FileReferencePattern, FindsNamesBetweenTheDelimiters) {
  const PatternCase cases[] = {
      {R"(<img src="images/photo%20one.jpg">)", {"images/photo%20one.jpg"}},
      {R"(<a href="doc.pdf#top">)", {"doc.pdf"}},
      {R"(<a href='doc.pdf'>)", {"'doc.pdf"}},  // after "=", a single quote is a name character
      {R"(background:url(back.gif);)", {"back.gif"}},
      {R"(x.swf?file=a/b.mp3&autostart=1)", {"a/b.mp3"}},
      {R"(|one.png|two.jpeg|)", {"one.png", "two.jpeg"}},
      {R"(<img src="Big.JPG">)", {}},    // upper-case extensions are not matched
      {R"(<img src="a.toolong">)", {}},  // more than four characters
      {R"(src="c:x.gif")", {}},          // ":" is not a name character
      {R"(<img src=plain.gif>)", {}},    // nothing that may end a name follows
      {R"(="a.gif" ="b.gif")", {"a.gif", "b.gif"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindFileReferences(c.text), c.expected) << c.text;
}

TEST(OptimizationCache, ReadsBackWhatItWritesAndMatchesOnlyTheSameTime) {
  OptimizationCache cache;
  cache.Replace("/p/web/a.html", 45352.4375, {"images/x.jpg", "y.gif"});
  cache.Replace("/p/web/b.html", 45000.1, {"z.png"});
  // A second Replace for the same path drops the earlier entry together with its time, so
  // 45352.4375 must find nothing below.
  cache.Replace("/p/web/a.html", 45353.5, {"w.gif"});
  OptimizationCache read;
  read.Load(cache.Text());
  ASSERT_NE(read.Find("/p/web/a.html", 45353.5), nullptr);
  EXPECT_EQ(*read.Find("/p/web/a.html", 45353.5), std::vector<std::string>{"w.gif"});
  EXPECT_EQ(read.Find("/p/web/a.html", 45352.4375), nullptr);
  // The time has been through text here, so the written form must keep enough digits of 45000.1
  // for Find to match it again.
  EXPECT_EQ(*read.Find("/p/web/b.html", 45000.1), std::vector<std::string>{"z.png"});
  EXPECT_EQ(read.Text(), cache.Text());
}

// A project with one site folder, web/docs/.
class OptimizerSite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page spells its picture with capitals and %20, while the file on disk is "photo
    // one.jpg". The optimizer has to bridge both differences to keep it.
    site.Write("web/docs/page.html", R"(<img src="images/Photo%20One.JPG"><img src="pic.jpg">)");
    for (const char* name : {"photo one.jpg", "pic.jpeg", "unused.gif", "flash_intro.jpg"})
      site.Write(std::string("web/docs/") + name, "x");
  }

  OptimizerSettings Settings() const {
    OptimizerSettings s;
    s.projectFolder = site.path();
    s.programFolder = site.path() + "app/";
    // Takes the place of the project's own folder list. FindField gives 0 for a name that is not
    // in the field list, so folders named in extra are left out. The web path is captured by
    // value, so the function does not depend on the fixture object.
    s.listWebFolders = [web = site.path() + "web/"](const std::string& extra) {
      std::vector<std::string> names;
      for (const auto& name : SplitTextLines(ListSubfolders(web, "", "")))
        if (FindField(extra, name) == 0) names.push_back(name);
      return names;
    };
    return s;
  }

  // Each run gets a new optimizer, so the cache test relies on optimization.txt to carry the
  // page's names from one run to the next.
  void Run(OptimizerSettings s) { TProjectOptimizer(std::move(s)).Optimize(); }
  bool Has(const std::string& relative) const { return site.Exists(relative); }

  TempFolder site;
};

TEST_F(OptimizerSite, DeletesUnusedFilesAndKeepsReferredOnes) {
  Run(Settings());
  EXPECT_TRUE(Has("web/docs/photo one.jpg"));
  EXPECT_TRUE(Has("web/docs/pic.jpeg"));  // pic.jpg names it
  EXPECT_FALSE(Has("web/docs/unused.gif"));
  EXPECT_FALSE(Has("web/docs/flash_intro.jpg"));
  // The used list holds the name both as the page encodes it and decoded, in lower case, so either
  // spelling can be looked up.
  const auto used = SplitTextLines(site.Read("used_images.txt"));
  EXPECT_NE(std::find(used.begin(), used.end(), "photo%20one.jpg"), used.end());
  EXPECT_NE(std::find(used.begin(), used.end(), "photo one.jpg"), used.end());
  EXPECT_NE(site.Read("optimization.txt").find(site.path() + "web/docs/page.html"), std::string::npos);
}

TEST_F(OptimizerSite, SecondRunTakesAnUnchangedPageFromTheCache) {
  Run(Settings());
  // Make the cache say the page names only keep.gif: a scan would say otherwise.
  OptimizationCache cache;
  cache.Load(site.Read("optimization.txt"));
  const std::string page = site.path() + "web/docs/page.html";
  // The entry must carry the page's present file time. With another time the cache would not match
  // and the page would be scanned again.
  cache.Replace(page, GetFileDateTime(page), {"keep.gif"});
  site.Write("optimization.txt", cache.Text());
  site.Write("web/docs/keep.gif", "x");
  Run(Settings());
  // Both results contradict the page text: it does not name keep.gif, and it still names pic.jpg,
  // which protected pic.jpeg in the first run.
  EXPECT_TRUE(Has("web/docs/keep.gif"));
  EXPECT_FALSE(Has("web/docs/pic.jpeg"));
}

TEST_F(OptimizerSite, ExcludedFolderKeepsEverything) {
  auto s = Settings();
  // The setting is a field list, each folder name closed by "|". It protects even flash_intro.jpg,
  // which goes without a question in an ordinary run.
  s.optimizationExclude = "docs|";
  Run(s);
  for (const char* name : {"photo one.jpg", "pic.jpeg", "unused.gif", "flash_intro.jpg"})
    EXPECT_TRUE(Has(std::string("web/docs/") + name)) << name;
}

class ScriptedConfirmer final : public DeletionConfirmer {
 public:
  // Installs itself and remembers the confirmer it replaces, which the destructor puts back.
  // Objects of this class must therefore end in the reverse order of their creation, as scopes do.
  explicit ScriptedConfirmer(bool ok) : ok_(ok) { previous_ = setDeletionConfirmer(this); }
  ~ScriptedConfirmer() override { setDeletionConfirmer(previous_); }
  bool ConfirmDeletions(std::vector<DeleteEntry>& entries) override {
    // The copy is taken before any mark changes, so a test sees the entries as the optimizer
    // proposed them.
    shown = entries;
    for (auto& e : entries)
      if (e.path.ends_with("keepme.gif")) e.marked = false;
    return ok_;
  }
  std::vector<DeleteEntry> shown;

 private:
  bool ok_;
  DeletionConfirmer* previous_;
};

TEST_F(OptimizerSite, DialogDeletesOnlyWhatStaysMarkedAndCancelDeletesNothing) {
  site.Write("web/docs/keepme.gif", "x");
  auto s = Settings();
  s.optimizationDialog = true;
  {
    // The block ends this confirmer before the next one is installed. Cancelling holds back the
    // files in the list, but flash_intro.jpg is not among them and is gone anyway.
    ScriptedConfirmer cancel(false);
    Run(s);
    EXPECT_EQ(cancel.shown.size(), 2u);  // unused.gif, keepme.gif; flash_intro.jpg went at once
    EXPECT_TRUE(Has("web/docs/unused.gif"));
    EXPECT_FALSE(Has("web/docs/flash_intro.jpg"));
  }
  ScriptedConfirmer ok(true);
  // unused.gif is still there from the cancelled run and stays marked, so it goes now. keepme.gif
  // was unmarked by the confirmer and stays, although the answer was yes.
  Run(s);
  EXPECT_FALSE(Has("web/docs/unused.gif"));
  EXPECT_TRUE(Has("web/docs/keepme.gif"));
}

TEST_F(OptimizerSite, NeverDeletesThroughSymbolicLinks) {
  TempFolder outside;
  outside.Write("shared/unused.gif", "x");
  outside.Write("shared/nf2.html", "x");
  outside.Write("shared/flash_old/movie.swf", "x");
  outside.Write("lone.gif", "x");
  // One link stands for a whole web folder and one for a single file inside a real folder. Names
  // such as unused.gif and flash_old are ones that other tests see deleted when they lie in the
  // site itself.
  std::filesystem::create_directory_symlink(outside.path() + "shared", site.path() + "web/linked");
  std::filesystem::create_symlink(outside.path() + "lone.gif", site.path() + "web/docs/lone.gif");
  Run(Settings());
  EXPECT_TRUE(outside.Exists("shared/unused.gif"));
  EXPECT_TRUE(outside.Exists("shared/nf2.html"));
  EXPECT_TRUE(outside.Exists("shared/flash_old/movie.swf"));
  EXPECT_TRUE(outside.Exists("lone.gif"));
  EXPECT_TRUE(std::filesystem::is_symlink(site.path() + "web/docs/lone.gif"));
}

TEST_F(OptimizerSite, RootPagesAndStyleSheetsProtectFilesEverywhere) {
  site.Write("web/index.html", R"(<img src="docs/unused.gif">)");
  // The style sheet points to ../images/, but the file lies in docs/: the bare file name decides,
  // not the path. The empty url() must not upset the reading of the others.
  site.Write("web/docs/style.css", "body{background:url(\"../images/quoted.png\")} p{background:url()}");
  site.Write("web/docs/quoted.png", "x");
  // The path is exact here, and still the file goes: a page in a subfolder protects files of its
  // own folder, while web/index.html protects them in other folders too.
  site.Write("web/other/page.html", R"(<img src="../docs/only_other.png">)");
  site.Write("web/docs/only_other.png", "x");
  Run(Settings());
  EXPECT_TRUE(Has("web/docs/unused.gif"));
  EXPECT_TRUE(Has("web/docs/quoted.png"));
  EXPECT_FALSE(Has("web/docs/only_other.png"));  // another folder's page does not protect it
}

TEST_F(OptimizerSite, FlashObjectsKeepTheirMoviesFoldersAndParameterFiles) {
  // Two ways to name Flash content: the movie parameter, whose "?file=a" has to be cut off to give
  // player.swf, and the subdir in FlashVars, which keeps the folder flash_gallery/.
  site.Write("web/index.html",
             "<object type=\"application/x-shockwave-flash\" data=\"m\">"
             "<param name=\"movie\" value=\"../extdocs/player.swf?file=a\">"
             "<param name=\"FlashVars\" value=\"subdir=flash_gallery/\"></object>");
  // The parameter file of a folder in use is read for names as well: "image=slide1.jpg" protects a
  // picture in docs/ that no page mentions.
  site.Write("web/flash_gallery/params.txt", "&image=slide1.jpg&speed=3&");
  site.Write("web/docs/slide1.jpg", "x");
  site.Write("web/flash_old/movie.swf", "x");
  site.Write("web/extdocs/player.swf", "x");
  site.Write("web/extdocs/old.swf", "x");
  Run(Settings());
  EXPECT_TRUE(Has("web/flash_gallery/params.txt"));
  // A flash_ folder that nothing names goes as a whole, with the movie in it. In extdocs/ the
  // single unused file goes and the folder's other file stays.
  EXPECT_FALSE(Has("web/flash_old"));
  EXPECT_TRUE(Has("web/docs/slide1.jpg"));  // named by the gallery's parameters
  EXPECT_TRUE(Has("web/extdocs/player.swf"));
  EXPECT_FALSE(Has("web/extdocs/old.swf"));
}

}  // namespace
}  // namespace vlm
