// The gallery fetching a style from a template server on 127.0.0.1 (PHP's
// built-in server): OK on a missing style downloads it and keeps the
// gallery open, and a stop during the transfer leaves nothing behind.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <random>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/php_server.h"
#include "platform/zip/archive_writer.h"
#include "templates/core/download/template_download.h"
#include "templates/core/gallery/gallery_server_list.h"
#include "templates/core/store/template_lists.h"
#include "templates/gui/gallery/web_template_dialog.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Lets the gallery and the download code work against a real local web server whose files the test
// writes itself. SetUp points the program's template server address at it, Publish builds a
// style's package in the server's folder, and the tests then look at the template store, the
// user's list and the temp folder. The fetch of the server's list is remembered outside the
// fixture, so it is forgotten before and after each test; a list or package must be in place
// before the code that asks for it runs.
class TemplateGalleryDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    box.root.Write("app/data/paths.ini", "vlm_templateserver=" + server.Url("/") + "\r\n");
    box.OpenDemo();
    ForgetGalleryServerListFetch();
  }
  void TearDown() override { ForgetGalleryServerListFetch(); }

  // A package on the server from (entry name, bytes) pairs.
  void Publish(const std::string& templateName, const std::string& styleName,
               const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string folder = "templates5/" + templateName + "/" + styleName + "/";
    auto zip = zip::ArchiveWriter::Open(site / (folder + "template.zip"), nullptr);
    // The staged files are named by their index, because an entry name such as images/big.bin
    // contains a folder.
    for (std::size_t i = 0; i < entries.size(); ++i)
      ASSERT_TRUE(zip->AddFile(staging.Write(std::to_string(i), entries[i].second), entries[i].first, nullptr));
    // Written before Commit, so that the folder exists when the finished archive is put there.
    site.Write(folder + ".keep", "");  // the package's folder
    ASSERT_TRUE(zip->Commit({}, nullptr));
    site.Write(folder + "screenshot.jpg", "\xFF\xD8\xFF\xE0 JFIF shot");
  }

  testing::TemplateStoreSandbox box;
  testing::TempFolder site, staging;
  // Declared after site, whose path it serves.
  testing::PhpServer server{site.path()};
  testing::RecordingSink messages;
  // Comes after messages because it refers to it; being destroyed first, it lets go of the sink
  // while that still exists.
  ScopedPort<MessageSink> messagesSlot{setMessageSink, messages};
};

TEST_F(TemplateGalleryDownload, OkOnAMissingStyleDownloadsItAndTheGalleryStaysOpen) {
  // Has to be on the server before the gallery is constructed, since the constructor fetches the
  // list.
  site.Write("downloads/templatesxm_v5.ini",
             "Vellomar template list\r\nversion 5\r\ntemplate|style|version|flags|\r\nalpha|v1|3|10100001|\r\n");
  // Style v2 is published but not yet in the store, which is why the button says Download instead
  // of Ok.
  Publish("alpha", "v2", {{"site.ini", "VERSION=3\r\n"}, {"textstyles.ini", "FontSize0=11\r\n"}});

  Tfrm_web_template2 gallery;
  EXPECT_NE(templateLists().serverList.find("alpha|v1|3|"), std::string::npos) << "the fetched list is installed";
  gallery.show();
  gallery.cmb_templates->setCurrentIndex(gallery.cmb_templates->findText("alpha"));
  gallery.FillStyleList("v2", false);
  ASSERT_EQ(gallery.SelectedStyle(), "v2");
  EXPECT_EQ(gallery.btn_Ok->text(), "Download");

  // The download finishes inside the click, so the store and the button can be checked on the next
  // lines.
  gallery.btn_Ok->click();
  EXPECT_TRUE(gallery.isVisible());
  EXPECT_NE(gallery.result(), QDialog::Accepted);
  EXPECT_EQ(gallery.btn_Ok->text(), "Ok");
  EXPECT_EQ(box.root.Read(box.Rel(box.Store() + "alpha/v2/site.ini")), "VERSION=3\r\n");
  EXPECT_TRUE(gallery.lab_template_description->text().startsWith("Template style is installed on your pc. [ver.3]"));
  gallery.reject();
  EXPECT_NE(box.root.Read(box.Rel(box.Store() + "templatesuser.ini")).find("alpha|v2|0|3|"), std::string::npos);
}

TEST_F(TemplateGalleryDownload, AStopDuringTheTransferLeavesNoStyleFolderAndNoTemporaryFile) {
  box.WriteServerList("alpha|v1|3|10100001|\r\n");
  // Random bytes hardly compress, so the package stays near its 4 << 20 = 4194304 bytes and the
  // transfer is long enough to stop. The fixed seed gives the same package on each run.
  std::mt19937 noise(7);
  std::string large(4 << 20, '\0');
  for (char& c : large) c = static_cast<char>(noise());
  Publish("alpha", "v3", {{"site.ini", "VERSION=3\r\n"}, {"images/big.bin", large}});

  testing::RecordingProgress bar;
  // The progress bar asks for the stop after its first step, while most of the package is still to
  // come.
  bar.cancelAfterSteps = 1;
  std::string templateName = "alpha", styleName = "v3", folder;
  EXPECT_FALSE(EnsureTemplateDownloaded(&bar, false, templateName, styleName, folder));
  EXPECT_FALSE(std::filesystem::exists(box.Store() + "alpha/v3"));
  EXPECT_FALSE(std::filesystem::exists(box.Store() + "alpha")) << "nor the template folder made for it";
  // Going through the folder entry by entry puts the name of each leftover into the failure text.
  for (const auto& entry : std::filesystem::directory_iterator(box.App() + "temp"))
    ADD_FAILURE() << "left behind: " << entry.path();
}

}  // namespace
}  // namespace vlm
