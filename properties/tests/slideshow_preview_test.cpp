// The slideshow dialog's preview page: each slideshow kind built by the page
// generator's slider with the scripts it runs on, the slides' pictures
// reached from where the preview is written, and the 3D slider's files put
// where its links point.
#include "properties/core/media/slideshow_preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "foundation/core/text/shaping/char_filters.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/media/slide_list.h"

namespace vlm::props {
namespace {

// A page with just the three placeholders the builder fills, so whatever else shows up in the
// result was put there by the builder.
constexpr const char* kSkeleton = "<html><head>%SLIDESCRIPT%<style>%CSS%</style></head><body>%SLIDESHOW%</body></html>";

// Makes the parameters of a two-slide show, the second slide with a link. The settings are set in
// directly before "fresh=1", so a text that is not empty must end in "&".
std::string ViewportParams(const std::string& settings) {
  const std::string slides = SlideListText(
      {"\"../extimages/one.png\",60,40,\"First~\"", "\"../extimages/two.png\",60,40,\"Second~\",\"http://x.org/\""});
  return "javascript:void(0)&TARGET=_blank&name=mainview1&EVENTS=onclick%3D%22mootools(1)%22&SLIDESHOW=TRUE"
         "&SLIDEIMAGES=" +
         slides + "&autorun=TRUE&usecaption=TRUE&" + settings + "fresh=1&";
}

// Gives each test an empty project folder and a program folder that holds just the two files of
// the 3D slider. The folders are members and thus exist before the constructor body writes into
// them. The tests then set the parameters, and where needed the kind, on the shared request.
class SlideshowPreview : public ::testing::Test {
 protected:
  SlideshowPreview() {
    program.Write("webtemplates/___shared/images/slicebox.css", ".sb-slider{}");
    program.Write("webtemplates/___shared/jquery.slicebox.js", "/* 3D */");
    request.projectFolder = project.path();
    request.programFolder = program.path();
    request.captions = true;
  }

  testing::TempFolder project, program;
  SlideshowPreviewRequest request;
};

TEST_F(SlideshowPreview, EachKindBuildsItsSliderWithItsScripts) {
  // Kind 3 builds the viewport slider, or the 3D one when the settings say 3D=TRUE; kind 12 builds
  // the gallery strip. The lacks lists make sure that one slider's scripts do not get into
  // another's page, and in the first row that no placeholder is left.
  const struct {
    const char* name;
    std::string settings;
    int kind;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  } cases[] = {
      {"viewport slider",
       "effect=fade&efdur=500&",
       3,
       {").nivoSlider({effect:'fade',animSpeed:500", "vlm_slider.js\"></script>", "vlm_slider.css\">",
        "jquery.js\"></script>", "#sshow_1{", "First"},
       {"%SLIDESHOW%", "%CSS%", "%SLIDESCRIPT%", "vlm_gallery"}},
      {"3D slider",
       "3D=TRUE&",
       3,
       {"sb-slider", "href=\"../slicebox.css\"", "src=\"../jquery.slicebox.js\"", "jquery.js\"></script>"},
       {"nivoSlider", "vlm_slider"}},
      {"gallery strip",
       "",
       12,
       {"class=\"fotorama\"", "vlm_gallery.js\"></script>", "jquery.js\"></script>"},
       {"nivoSlider", "sb-slider"}},
  };
  for (const auto& c : cases) {
    // The request is reused from case to case, so parameters and kind are both set again on each
    // pass.
    request.params = ViewportParams(c.settings);
    request.kind = c.kind;
    const std::string page = BuildSlideshowPreviewPage(kSkeleton, request);
    for (const std::string& part : c.holds) EXPECT_NE(page.find(part), std::string::npos) << c.name << ": " << part;
    for (const std::string& part : c.lacks) EXPECT_EQ(page.find(part), std::string::npos) << c.name << ": " << part;
  }
  // Building the 3D page also copies files. The style sheet comes from the images folder of the
  // program but lands directly in web, where the page's "../slicebox.css" looks for it.
  EXPECT_TRUE(project.Exists("web/slicebox.css"));
  EXPECT_TRUE(project.Exists("web/jquery.slicebox.js"));
}

TEST_F(SlideshowPreview, AddressesResolveFromThePreviewFileInTheRootAndInAFolder) {
  // The test looks for the linked files on disk, so the pictures and the slider's scripts have to
  // exist first. Their contents do not matter.
  for (const char* picture : {"one.png", "two.png"}) project.Write(std::string("web/extimages/") + picture, "png");
  program.Write("webtemplates/___shared/jquery.js", "");
  program.Write("webtemplates/___shared/vlm_slider.js", "");
  program.Write("webtemplates/___shared/vlm_slider.css", "");
  // The empty folder name stands for a page in the root, and rootPage must agree with it.
  for (const char* folder : {"", "sub/"}) {
    request.params = ViewportParams("3D=FALSE&");
    request.rootPage = *folder == '\0';
    const std::string page = BuildSlideshowPreviewPage(kSkeleton, request);
    // Relative addresses count from the folder of the preview file, not from the file itself,
    // hence the parent path.
    const std::filesystem::path at = std::filesystem::path(SlideshowPreviewFile(project.path(), folder)).parent_path();
    int local = 0;
    // Captures what stands between the quotes of each src and href.
    const std::regex address(R"((?:src|href)="([^"]*)\")");
    for (std::sregex_iterator it(page.begin(), page.end(), address), end; it != end; ++it) {
      const std::string target = (*it)[1];
      if (target.starts_with("http:")) continue;  // a slide's link
      const std::string path =
          target.starts_with("file://") ? target.substr(7) : (at / target).lexically_normal().string();
      EXPECT_TRUE(std::filesystem::exists(path)) << "'" << folder << "': " << target;
      ++local;
    }
    // Guards against a loop that found nothing to check. Five is the two pictures, the two scripts
    // and the style sheet.
    EXPECT_GE(local, 5) << page;
  }
}

TEST_F(SlideshowPreview, ParametersWithoutSlidesGiveTheSkeletonAlone) {
  request.params = "javascript:void(0)&EVENTS=onclick%3D%22mootools(1)%22&autorun=TRUE&";
  // Without a slide list the three placeholders are replaced by nothing, and no error text takes
  // their place.
  EXPECT_EQ(BuildSlideshowPreviewPage(kSkeleton, request), "<html><head><style></style></head><body></body></html>");
}

}  // namespace
}  // namespace vlm::props
