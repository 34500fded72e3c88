// The photo picker on a page served from 127.0.0.1: the title the page sets
// is the chosen picture, downloaded into the folder on OK, and addresses
// that name no picture of that folder fetch nothing.
#include <gtest/gtest.h>

#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "imaging/gui/factory/photo_picker_dialog.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The page names what the case in its query asks for.
constexpr const char* kPickerPage = R"(<!DOCTYPE html>
<html><head><title>Photos</title></head><body>photos
<script>
var picks = {ok: location.origin + "/pics/a.jpg", up: "../../x.jpg", php: location.origin + "/pics/a.jpg.php",
             browse: "Photos of the day"};
setTimeout(function () { document.title = picks[location.search.substring(1)]; }, 50);
</script></body></html>)";

TEST(PhotoPicker, TheChosenPictureIsDownloadedIntoTheFolderAndNothingElseIs) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::TempFolder site;
  site.Write("picker.html", kPickerPage);
  site.Write("pics/a.jpg", "JPEG bytes of a");
  site.Write("pics/a.jpg.php", "<?php echo 'code';");
  testing::PhpServer server(site.path());
  testing::TempFolder home;
  testing::ScopedProgramFolder programFolder(home.path());
  testing::TempFolder target;
  const std::string folder = target / "pictures/";
  target.Write("pictures/.keep", "");

  struct Case {
    const char* pick;
    const char* title;  // what the page's title becomes
    bool downloaded;
  };
  const std::string origin = server.Url("");
  const Case cases[] = {
      {"ok", nullptr, true},
      {"up", "../../x.jpg", false},
      {"php", nullptr, false},
      {"browse", "Photos of the day", false},  // a title without a picture is no choice
  };
  for (const Case& c : cases) {
    home.Write("data/paths.ini", "vlm_imagepicker=" + server.Url("/picker.html?") + c.pick + "\r\n");
    const std::string expectedTitle = c.title                       ? c.title
                                      : std::string(c.pick) == "ok" ? origin + "/pics/a.jpg"
                                                                    : origin + "/pics/a.jpg.php";
    testing::ModalResponder responder;
    std::string shownTitle;
    responder.Then([&](QWidget* d) {
      auto* picker = static_cast<Tfrm_flickr*>(d);
      for (int waited = 0; waited < 20000 && picker->chrome->title().toStdString() != expectedTitle; waited += 50)
        QTest::qWait(50);
      shownTitle = picker->chrome->title().toStdString();
      testing::ClickButton(d, "btn_Ok");
    });
    const std::string result = GetImageFromFlickr(folder);
    EXPECT_EQ(shownTitle, expectedTitle) << c.pick;
    EXPECT_EQ(result, c.downloaded ? folder + "a.jpg" : std::string()) << c.pick;
    EXPECT_EQ(testing::EntryCount(folder), c.downloaded ? 2 : 1) << c.pick;
    EXPECT_FALSE(target.Exists("x.jpg")) << c.pick;
    if (c.downloaded) {
      EXPECT_EQ(testing::ReadFileBytes(result), "JPEG bytes of a");
      target.Write("pictures/a.jpg", "kept");  // a picture the folder holds already is reused
      responder.Then([&](QWidget* d) {
        auto* picker = static_cast<Tfrm_flickr*>(d);
        for (int waited = 0; waited < 20000 && picker->PickedUrl.empty(); waited += 50) QTest::qWait(50);
        testing::ClickButton(d, "btn_Ok");
      });
      EXPECT_EQ(GetImageFromFlickr(folder), folder + "a.jpg");
      EXPECT_EQ(target.Read("pictures/a.jpg"), "kept");
      std::remove(result.c_str());
    }
  }
}

}  // namespace
}  // namespace vlm
