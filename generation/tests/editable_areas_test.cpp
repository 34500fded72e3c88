// Online-editable pages: the area links become PHP calls that PHP accepts
// and runs with the arguments the editing script expects.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/engine/template_files.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/outside_services.h"
#include "generation/core/support/editable_areas.h"
#include "platform/testing/command_output.h"
#include "generation_site.h"

namespace vlm {
namespace {

// Stands in for the outside services and registers itself through its ScopedPort member, so
// declaring one in a test is enough. It hands the include text back unchanged, which leaves the
// page showing what the conversion itself wrote.
class RecordingOutside : public OutsideServices {
 public:
  void InstallPhotoUploadScripts() override { ++installs; }
  std::string FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) override {
    lastGallery = gallery;
    return text;
  }
  int installs = 0;
  bool lastGallery = false;
  // Declared last because members are built in order: the counters have their start values before
  // the object is registered.
  ScopedPort<OutsideServices> installed{setOutsideServices, *this};
};

using EditableAreasTest = testing::GenerationSite;

// The first area sets both flags. The second has a quote, a dollar sign and a backslash in its
// name, each of which has a meaning inside a double-quoted PHP string.
constexpr const char* kPage =
    "<html><head><!--scripts-->\r\n<!--endscripts-->\r\n</head><body>\r\n"
    "<a href=\"?type=edarea&fname=intro&ea_global=1&ea_gallery=1&\">Intro</a>\r\n"
    "<a href=\"?type=edarea&fname=a\"b$c\\d&\">Odd</a>\r\n"
    "</body></html>\r\n";

// Looks at the converted page twice: first as text, for the include and the loader scripts, then
// by running it under PHP with stub functions that print the arguments they receive.
TEST_F(EditableAreasTest, AreasBecomeSafePhpCalls) {
  const std::string loader = SharedTemplateFolder(ProgramFolder()) + "webfontloader.js";
  std::filesystem::create_directories(SharedTemplateFolder(ProgramFolder()));
  // The conversion takes the loader from the shared template folder, so the shipped copy is put
  // there first, over one that may already exist.
  std::filesystem::copy_file(VLM_SHIPPED_FOLDER "webtemplates/___shared/webfontloader.js", loader,
                             std::filesystem::copy_options::overwrite_existing);
  RecordingOutside outside;
  const std::string page = ConvertEditableAreas(kPage, {24, 0, ""}, Settings(), project);
  EXPECT_EQ(outside.installs, 1);
  // Only the first of the two areas asks for a gallery, yet the flag must still be set in the last
  // call.
  EXPECT_TRUE(outside.lastGallery);
  EXPECT_TRUE(PathExists(project + "web/vlm_data/24.vlm.php"));
  EXPECT_TRUE(Settings().IsEditablePage(24));
  EXPECT_NE(page.find("<?php include_once \"../vlm_data/oep.php\"; ?>"), std::string::npos);
  EXPECT_NE(page.find("webfont.js\" type=\"text/javascript\"></script>\r\n"), std::string::npos);
  // The online editor's font loader comes from the site, not from another host.
  EXPECT_NE(page.find("<script src=\"webfontloader.js\" data-service=\"https://fonts.googleapis.com/"),
            std::string::npos);
  EXPECT_TRUE(PathExists(project + "web/webfontloader.js"));

  const std::string file = box.root.Write("page.php", page);
  EXPECT_NE(testing::CommandOutput("php -l " + file).find("No syntax errors"), std::string::npos) << page;
  // The stub prints its arguments as a line of JSON, which shows the values PHP made of the
  // literals and not just how they were written.
  const std::string stubs = box.root.Write("stubs.php",
                                           "<?php function get_editable_tag(...$a) { echo json_encode($a), \"\\n\"; }\n"
                                           "function get_scripts() {} function get_scripts_end() {}\n");
  // auto_prepend_file defines the stubs before the page runs. An include_once that finds no file
  // only warns and goes on, and such warnings join the output, so the checks below search it
  // instead of comparing all of it.
  const std::string output = testing::CommandOutput("php -d auto_prepend_file=" + stubs + " -d include_path=. " + file);
  EXPECT_NE(output.find("[\"intro\",\"1\",\"1\"]"), std::string::npos) << output;
  // Each of the three special characters became an underscore, a"b$c\d giving a_b_c_d. With no
  // flags in the link the call has the name alone.
  EXPECT_NE(output.find("[\"a_b_c_d\"]"), std::string::npos) << output;
}

// Converting again must neither add a second @24| entry to the list nor overwrite the data file,
// which holds the content "data" from before the first run.
TEST_F(EditableAreasTest, ThePageIsListedOnceAndItsDataFileKept) {
  box.root.Write(project.substr(box.root.path().size()) + "web/vlm_data/24.vlm.php", "data");
  for (int run = 0; run < 2; ++run) ConvertEditableAreas(kPage, {24, 0, ""}, Settings(), project);
  EXPECT_EQ(CountText("@24|", Settings().EAREA_MACROS), 1);
  EXPECT_EQ(testing::ReadFileBytes(project + "web/vlm_data/24.vlm.php"), "data");
  const std::string builder = ConvertEditableAreas(
      "<a href=\"?type=edarea&fname=box&contentBuilder=1&\">B</a><a href=\"?type=edarea&fname=g&ea_gallery=1&\">G</a>",
      {25, 2, "docs/"}, Settings(), project);
  EXPECT_NE(builder.find("<?php get_contentBuilder_tag(\"box\"); ?>"), std::string::npos);
  // The arguments are the name, the global flag and the gallery flag. This link sets only the
  // gallery, so the global flag is filled in as "0" to keep the gallery in third place.
  EXPECT_NE(builder.find("<?php get_editable_tag(\"g\",\"0\",\"1\"); ?>"), std::string::npos);
  EXPECT_EQ(Settings().EAREA_MACROS.find("@25|"), std::string::npos);  // type 2 is not listed
  EXPECT_TRUE(Settings().CONTENTBUILDER);
}

}  // namespace
}  // namespace vlm
