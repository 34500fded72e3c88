// The visual Forms dialog's answers to its builder page's posts: a new form
// takes the project's next number, OK waits for the builder's save, and an
// id that starts with a digit is refused whether it was held before OK or
// arrived with the save. The builder grows the dialog only as far as the
// screen has room for it with its frame.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/core/visual_forms/visual_form_layout.h"
#include "specialpages/gui/visual_forms/visual_forms_dialog.h"

namespace vlm {
namespace {

std::string Save(const std::string& id) {
  return "action=save&html=%3Cul%20class%3D%22fform%22%3E%3C%2Ful%3E&fformname=req_8&fformid=" + id +
         "&fNotifyEmail=owner%40example.com&fformReq=name%7C";
}

TEST(VisualFormsDialog, OkClosesOnlyWhenTheBuilderSavedAPlainId) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::SettingsSandbox sandbox;
  sandbox.WriteWebIni("FORMS_ID=7\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  TWebIni* previous = SetWebIni(settings.get());
  testing::RecordingSink messages;
  {
    Tfrm_forms_visual dialog({.projectFolder = sandbox.Project()});
    dialog.btn_ip_request->click();
    EXPECT_EQ(dialog.FormNumber(), 8) << "a new form takes the project's next number";
    EXPECT_EQ(settings->FORMS_ID, 8);
    EXPECT_TRUE(std::filesystem::exists(dialog.BuilderFile()));

    dialog.HandleBuilderPost(Save("9lives"));  // a save without OK keeps the dialog open
    EXPECT_EQ(LoadTextFile(VisualFormLayoutFile(sandbox.Project(), 8)), "<ul class=\"fform\"></ul>\r\n");
    dialog.btn_Ok->click();
    EXPECT_TRUE(messages.Contains("Id (9lives) must begin with a letter A-Z or a-z!"));
    dialog.HandleBuilderPost(Save("contact"));
    EXPECT_TRUE(dialog.Result().empty()) << "no OK is pending";

    dialog.btn_Ok->click();
    dialog.HandleBuilderPost(Save("1abc"));
    EXPECT_TRUE(messages.Contains("Id (1abc) must begin")) << "an id changed in the builder after OK is refused too";
    EXPECT_TRUE(dialog.Result().empty());

    dialog.HandleBuilderPost(Save("contact"));
    dialog.btn_Ok->click();
    dialog.HandleBuilderPost(Save("contact"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::string settingsText = VisualFormSettingsOfMarker(dialog.Result());
    EXPECT_TRUE(Contains(settingsText, "FORMID=contact\r\n")) << settingsText;
    EXPECT_TRUE(Contains(settingsText, "VISUAL_REQUIRED=\"name\"\r\n")) << settingsText;
    EXPECT_TRUE(Contains(settingsText, "E-MAIL=owner%40example%2Ecom\r\n")) << settingsText;
  }
  SetWebIni(previous);
}

// Shown low on the screen, the dialog grows into the request form's builder
// and still lies on the screen, its title bar included.
TEST(VisualFormsDialog, TheRequestFormsBuilderLiesOnTheScreen) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::SettingsSandbox sandbox;
  sandbox.WriteWebIni("FORMS_ID=1\r\n");
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  TWebIni* previous = SetWebIni(settings.get());
  {
    Tfrm_forms_visual dialog({.projectFolder = sandbox.Project()});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.show();
    dialog.move(area.left() + 10, area.top() + area.height() / 8);
    QCoreApplication::processEvents();
    dialog.btn_ip_request->click();
    QCoreApplication::processEvents();
    const QRect outer = FrameOnDesktop(dialog);
    EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    dialog.reject();
  }
  SetWebIni(previous);
}

}  // namespace
}  // namespace vlm
