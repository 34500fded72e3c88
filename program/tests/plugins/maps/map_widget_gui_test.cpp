// A map inserted with Widgets ▸ Google Maps in the running program: with the
// project's key, an address, a position and two markers whose titles hold a
// quote and "</script>", the built page draws the map through the service's
// script with both markers; the same map without a key is the service's
// public frame of the place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "plugins/core/maps/map_service.h"
#include "plugins/gui/maps/map_dialog.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Inserts a map and builds the site twice in one session, first with a key and then without. Both
// rounds write the same index.html, so its text is copied into a string after each build and
// compared once the program has ended.
TEST(MapWidgetGui, AMapWithTwoMarkersBuildsIntoThePage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string project = program.App() + "data/demo/";
  // Nothing the dialog or its preview asks may leave the machine.
  const MapServiceAddresses previous = mapService();
  // Port 9 on the local machine stands in for the service. The addresses are changed before the
  // program starts, so they are in force when the dialog opens.
  mapService().scriptLoader = "http://127.0.0.1:9/maps/api/js";
  mapService().geocoding = "http://127.0.0.1:9/geocode/xml";
  std::string keyedPage, framePage;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    // fillIn captures this by reference, so one step fills the dialog differently in each round.
    bool withKey = true;
    const auto fillIn = [&](QWidget* opened) {
      auto* dialog = qobject_cast<Tfrm_GoogleMaps*>(opened);
      ASSERT_NE(dialog, nullptr);
      dialog->ed_key->setText(withKey ? "TESTKEY" : "");
      dialog->ed_address->setText("Main Street 1, Springfield");
      dialog->ed_geokey->setText(withKey ? "40.71,-74.00" : "");
      dialog->ed_markerGeokey->setText("40.72,-74.01");
      dialog->ed_marker_caption->setText("Joe's \"diner\"");
      // The marker is made from the position and caption fields, so both are set before each call.
      EXPECT_TRUE(dialog->AddMarker());
      dialog->ed_markerGeokey->setText("40.73,-74.02");
      dialog->ed_marker_caption->setText("Ends </script> here");
      EXPECT_TRUE(dialog->AddMarker());
      // It starts like a coordinate but goes on with script code, so a check of the beginning
      // alone would accept it.
      dialog->ed_markerGeokey->setText("40.7);alert(1");
      EXPECT_FALSE(dialog->AddMarker()) << "a position that is no GeoKey";
      dialog->btn_Ok->click();
    };
    testing::ModalResponder responder;
    for (bool key : {true, false}) {
      withKey = key;
      // Each round needs its own step, queued before the trigger opens the modal dialog.
      responder.Then(fillIn);
      window.findChild<QAction*>("actWidget_googlemaps")->trigger();
      window.Action("actBuild")->trigger();
      QApplication::processEvents();
      (key ? keyedPage : framePage) = LoadTextFile(project + "web/index.html");
      if (key) {
        EXPECT_EQ(WebIni()->GOOGLEMAPSKEY, "TESTKEY") << "the key is kept for the project";
      }
    }
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // mapService() hands out shared state, so the earlier addresses are put back for tests that run
  // later in the same process.
  mapService() = previous;

  EXPECT_TRUE(Contains(keyedPage, "src=\"http://127.0.0.1:9/maps/api/js?key=TESTKEY&amp;sensor=true\"")) << keyedPage;
  EXPECT_TRUE(Contains(keyedPage, "title:\"Joe\\'s \\\"diner\\\"\"")) << keyedPage;
  // An HTML parser ends a script at "</script>" even inside a quoted string. Written as \x3C, the
  // "<" is hidden from it, yet JavaScript still reads the same title.
  EXPECT_TRUE(Contains(keyedPage, "title:\"Ends \\x3C/script> here\"")) << keyedPage;
  EXPECT_TRUE(Contains(keyedPage, "$(document).ready(function(){initialize();});"));
  EXPECT_TRUE(Contains(keyedPage, "<div id=\"map\" class=\"vlm_map\" style=\"height:400px;width:550px;\"></div>"));
  EXPECT_FALSE(Contains(keyedPage, "not available yet"));
  // In the address, spaces become "+" and the comma %2C, while the "&" between parameters is
  // written &amp; for the attribute.
  EXPECT_TRUE(Contains(framePage,
                       "src=\"https://maps.google.com/maps?q=Main+Street+1%2C+Springfield&amp;z=14&amp;"
                       "output=embed\""))
      << framePage;
  // The file on disk now comes from the second build, so tidy checks the page made without a key.
  const std::string index = project + "web/index.html";
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + index + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
