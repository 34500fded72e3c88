// Page packages as files: what a document names travels beside it, comes
// back into the project by plain names only, and asks before it replaces a
// different file of the project.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/core/pagefiles/page_package.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Builds three items: a picture with its description behind the "|", a picture whose name climbs
// out of the project, and a link. The link's HTML value decodes to an img tag for
// ../extimages/wave.jpg, so that picture is found only by decoding the tag.
richdoc::Document PackagedPage() {
  richdoc::Document page;
  richdoc::Item picture;
  picture.kind = richdoc::ItemKind::Picture;
  picture.text = "bike.png|A bike";
  page.Append(picture);
  richdoc::Item outside = picture;
  outside.text = "../../x.png";
  page.Append(outside);
  richdoc::Item linked;
  linked.text = "More";
  linked.tag = "x.html&HTML=%3Cimg%20src%3D%22..%2Fextimages%2Fwave.jpg%22%3E&";
  page.Append(linked);
  return page;
}

// The folder has to be made first, as the fixtures start from an empty temporary folder.
void WritePackageFixture(const std::string& file, const std::string& bytes) {
  EnsureFileFolder(file);
  SaveBinaryFileIfChanged(file, bytes);
}

TEST(PagePackage, ResourcesTravelBesideTheDocumentAndComeBackByPlainNamesOnly) {
  testing::TempFolder root;
  const std::string project = root.path() + "project/";
  WritePackageFixture(project + "images/bike.png", "bike");
  WritePackageFixture(project + "web/extimages/wave.jpg", "wave");
  // Seen from project/images, "../../x.png" leads exactly to this file. It exists, so its absence
  // from the package comes from the rule on names and not from a failed copy.
  WritePackageFixture(root.path() + "x.png", "outside");

  const PackageResources resources = CollectPackageResources(PackagedPage());
  EXPECT_EQ(resources.images, std::vector<std::string>{"bike.png"}) << "a name leading elsewhere is left out";
  EXPECT_EQ(resources.extimages, std::vector<std::string>{"wave.jpg"});

  const std::string folder = root.path() + "preset/";
  WritePagePackage({"<vdoc/>", "<script></script>", " ", "KEY=1\r\n"}, resources, folder, "Shop.r00", project);
  EXPECT_TRUE(std::filesystem::exists(folder + "images/bike.png"));
  EXPECT_TRUE(std::filesystem::exists(folder + "extimages/wave.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder + "Shop.r00.css")) << "a blank companion is not written";
  const PagePackage read = ReadPagePackage(folder + "Shop.r00");
  EXPECT_EQ(read.document, "<vdoc/>");
  EXPECT_EQ(read.scripts, "<script></script>");
  EXPECT_EQ(read.settings, "KEY=1\r\n");

  // Into another project: the same names arrive; a differing picture there
  // is a conflict the user decides once.
  const std::string other = root.path() + "other/";
  WritePackageFixture(other + "images/bike.png", "my own bike");
  PackageResources asked = resources;
  // The climbing name is put back by hand to show that the import filters names itself: three are
  // asked for, two copies result.
  asked.images.push_back("../../x.png");
  const std::vector<PackageCopy> copies = PackageResourceCopies(folder + "Shop.r00", asked, other);
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_EQ(ConflictingCopies(copies).size(), 1u);
  // With true the project's differing picture is kept while wave.jpg, which is no conflict, still
  // arrives. This call has to come before the one with false, which replaces the picture and so
  // ends the conflict.
  CopyPackageResources(copies, true);
  EXPECT_EQ(LoadBinaryFile(other + "images/bike.png"), "my own bike");
  EXPECT_EQ(LoadBinaryFile(other + "web/extimages/wave.jpg"), "wave");
  CopyPackageResources(copies, false);
  EXPECT_EQ(LoadBinaryFile(other + "images/bike.png"), "bike");
}

TEST(PagePackage, PlayListsSlideshowsAndCellBackgroundsTravelToo) {
  testing::TempFolder root;
  const std::string project = root.path() + "project/";
  // Each file holds its own path as its content, so the comparisons below tell which source a copy
  // came from.
  for (const char* file : {"web/extdocs/player.swf", "web/documents/mp3/song one.mp3", "web/extimages/slide.jpg",
                           "web/extimages/cell.png", "web/en/mp3/beside.mp3"})
    WritePackageFixture(project + file, file);
  richdoc::Document page;
  richdoc::Item player(richdoc::ItemKind::Picture);
  player.text = "player.gif";
  // The song names are separated by commas and encoded one by one. "..%2Fsecret.mp3" shows its
  // path only after decoding, so the test for plain names has to come after that step.
  player.tag = "%FLASH&src=player.swf&mp3List=song%20one.mp3,..%2Fsecret.mp3,beside.mp3&";
  page.Append(player);
  richdoc::Item slideshow(richdoc::ItemKind::Picture);
  slideshow.text = "show.jpg";
  // This value is encoded twice: %253C becomes %3C and then "<". One decoding would leave no img
  // tag to find.
  slideshow.tag = "x&SLIDEIMAGES=%253Cimg%2520src%253D%2522..%252Fextimages%252Fslide.jpg%2522%253E&";
  page.Append(slideshow);
  richdoc::Item table = richdoc::TableItem(1, 1, page.styles());
  table.table->cell(0, 0).backgroundImageFileName = "cell.png";
  page.Append(std::move(table));

  const PackageResources resources = CollectPackageResources(page);
  EXPECT_EQ(resources.media, std::vector<std::string>{"player.swf"});
  EXPECT_EQ(resources.songs, (std::vector<std::string>{"song one.mp3", "beside.mp3"}))
      << "a song leading elsewhere is left out";
  // The names follow the order of the items: the slideshow stands before the table with the cell
  // background.
  EXPECT_EQ(resources.extimages, (std::vector<std::string>{"slide.jpg", "cell.png"}));

  const std::string folder = root.path() + "export/";
  // The last argument is the page's folder below web. It is needed to find beside.mp3, which is
  // missing from the shared song folder; inside the package both songs lie together in extdocs.
  WritePagePackage({"<vdoc/>", "", "", ""}, resources, folder, "page.rvf", project, "en/");
  EXPECT_EQ(LoadBinaryFile(folder + "extdocs/song one.mp3"), "web/documents/mp3/song one.mp3");
  EXPECT_EQ(LoadBinaryFile(folder + "extdocs/beside.mp3"), "web/en/mp3/beside.mp3") << "a song beside the page";
  EXPECT_EQ(LoadBinaryFile(folder + "extdocs/player.swf"), "web/extdocs/player.swf");

  const std::string other = root.path() + "other/";
  // The receiving page lies in another folder, "de/", so the songs must follow that page and not
  // the "en/" they came from.
  CopyPackageResources(PackageResourceCopies(folder + "page.rvf", resources, other, "de/"), false);
  EXPECT_EQ(LoadBinaryFile(other + "web/extdocs/player.swf"), "web/extdocs/player.swf");
  // Songs reach the shared folder and the one beside the page.
  for (const char* songs : {"web/documents/mp3/", "web/de/mp3/"}) {
    EXPECT_EQ(LoadBinaryFile(other + songs + "song one.mp3"), "web/documents/mp3/song one.mp3") << songs;
    EXPECT_EQ(LoadBinaryFile(other + songs + "beside.mp3"), "web/en/mp3/beside.mp3") << songs;
  }
  EXPECT_EQ(LoadBinaryFile(other + "web/extimages/slide.jpg"), "web/extimages/slide.jpg");
  EXPECT_EQ(LoadBinaryFile(other + "web/extimages/cell.png"), "web/extimages/cell.png");
}

}  // namespace
}  // namespace vlm
