// Copying a page with its assets: which references are rewritten, where the
// assets come from, and what happens with missing input.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "foundation/core/web/page_copy.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The page lies two folders below site, so its references can climb to real folders above it.
const std::string kPage = VLM_FIXTURES_DIR "pagecopy/site/sub/sub2/page.html";

// A missing folder gives an empty set instead of an exception, so a failed comparison shows which
// names were expected.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
  return names;
}

TEST(CopyHtmlWithAssets, WritesTheGoldenPageAndCopiesItsAssets) {
  TempFolder out;
  // The asset folder is given with a backslash, yet the references in the text and the folder on
  // disk must come out as page/.
  const std::string text = CopyHtmlWithAssets(kPage, out / "export/", "page.html", "page\\");
  const std::string written = out.Read("export/page.html");
  EXPECT_EQ(written, testing::ReadFileBytes(VLM_FIXTURES_DIR "pagecopy/page.golden.html"));
  // Comparing the whole set also catches a file copied by mistake, not just a missing one.
  EXPECT_EQ(FilesIn(out / "export/page"), (std::set<std::string>{"a b.jpg", "p.gif", "style.css", "bg.png"}));
  EXPECT_EQ(out.Read("export/page/style.css"), "body { color: blue; }\n") << "the customised .usr version wins";
  EXPECT_EQ(out.Read("export/page/p.gif"), "GIF89a p");
  EXPECT_NE(text.find("src=\"page/a b.jpg\""), std::string::npos) << "the text is returned too";
  EXPECT_EQ(text.find("<!--MENUPR--->"), std::string::npos);
}

TEST(CopyHtmlWithAssets, PageFolderOnlyCopiesNothingFromAbove) {
  TempFolder out;
  // The last argument confines copying to the page's own folder. p.gif, which the previous test
  // copies from ../images, must therefore be absent.
  const std::string text = CopyHtmlWithAssets(kPage, out / "confined/", "page.html", "page/", false, true);
  EXPECT_EQ(FilesIn(out / "confined/page"), (std::set<std::string>{"a b.jpg", "style.css", "bg.png"}));
  EXPECT_NE(text.find("'../images/p.gif'"), std::string::npos) << "a reference out of the folder stays as it was";
  const AssetCopyTarget target{kPage, out / "", "a/", true};
  struct Row {
    std::string value, expected;
  };
  // The second value begins inside the page's folder but climbs out: from sub2/images three steps
  // up lead to site, so it ends in site/sub2/img. Looking only for leading dots would miss it.
  const Row rows[] = {
      {"../../../secret.png", "../../../secret.png"},
      {"images/../../../sub2/img/bg.png", "images/../../../sub2/img/bg.png"},
      {"/etc/x.png", "a/x.png"},  // read inside the page's folder, where it is missing
  };
  for (const Row& r : rows)
    EXPECT_EQ(RewritePageAssets("<img src=\"" + r.value + "\">", target), "<img src=\"" + r.expected + "\">");
  // The reference to x.png was rewritten, but with no source to copy not even the asset folder may
  // appear.
  EXPECT_FALSE(out.Exists("a"));
}

TEST(CopyHtmlWithAssets, LeavesForeignReferencesAlone) {
  TempFolder out;
  const AssetCopyTarget target{kPage, out / "", "a/"};
  // Several of these end in .png or .js, so the extension alone must not decide; a scheme or a
  // leading // marks a foreign address. other.html is local, but it is a page and not an asset.
  for (const std::string value :
       {"https://cdn.example.com/lib.js", "//cdn.example.com/x.png", "data:image/png;base64,AAAA.png",
        "mailto:me@example.com?subject=logo.png", "javascript:load('x.js')", "other.html", "http://x/p.png"}) {
    const std::string tag = "<img src=\"" + value + "\">";
    EXPECT_EQ(RewritePageAssets(tag, target), tag) << value;
  }
  EXPECT_FALSE(out.Exists("a"));
}

TEST(CopyHtmlWithAssets, RewritesEachValueInPlace) {
  TempFolder out;
  out.Write("src/a.png", "png");
  const AssetCopyTarget target{out / "src/page.html", out / "dst/", "assets/"};
  struct Row {
    std::string in, expected;
  };
  // b.png does not exist in src and its reference is still rewritten, so rewriting does not depend
  // on a successful copy. In the last row the a.png outside the tag is plain text and stays.
  const Row rows[] = {
      {"<img src=\"a.png\"><img src=\"a.png\">", "<img src=\"assets/a.png\"><img src=\"assets/a.png\">"},
      {"<p style=\"background:url('a.png');list-style:url(b.png)\">",
       "<p style=\"background:url('assets/a.png');list-style:url(assets/b.png)\">"},
      {"<a onclick=\"show('a.png', 'x')\">", "<a onclick=\"show('assets/a.png', 'x')\">"},
      {"a.png <b title='a.png'>", "a.png <b title='assets/a.png'>"},
  };
  for (const Row& r : rows) EXPECT_EQ(RewritePageAssets(r.in, target), r.expected) << r.in;
  // Several rows name a.png, yet one copy results, and the missing b.png leaves no file behind.
  EXPECT_EQ(FilesIn(out / "dst/assets"), std::set<std::string>{"a.png"});
}

TEST(CopyHtmlWithAssets, MissingSourceOrNoSaveWritesNoPage) {
  TempFolder out;
  // Nothing below passes this object on; it has to be alive before the calls so that the final
  // check can see what they report.
  testing::RecordingSink sink;
  // A missing source returns an empty text and must not create the destination folder either.
  EXPECT_EQ(CopyHtmlWithAssets(out / "missing.html", out / "dest/", "x.html", "x/"), "");
  EXPECT_FALSE(out.Exists("dest"));

  // The fifth argument suppresses writing the page only; the rewritten text is still returned.
  const std::string text = CopyHtmlWithAssets(kPage, out / "dest/", "page.html", "page/", true);
  EXPECT_FALSE(text.empty());
  EXPECT_FALSE(out.Exists("dest/page.html"));
  EXPECT_TRUE(out.Exists("dest/page/bg.png")) << "assets are still copied";

  // A plain file now occupies the destination's name, so the folder cannot be made. The call must
  // return an empty text and report a message instead of throwing.
  out.Write("file", "a file where the folder should be");
  EXPECT_EQ(CopyHtmlWithAssets(kPage, out / "file/", "page.html", "page/"), "");
  EXPECT_FALSE(sink.messages.empty());
}

}  // namespace
}  // namespace vlm
