// A page edited as HTML in the running program: in edit mode the embedded
// browser shows the page's body in the program's HTML editor; Save puts the
// edited body between the page file's markers, a "+" as it was typed and a
// large inline picture as a file beside the page, and the page stays valid
// for tidy. The editor's Picture button puts a chosen picture, prepared by
// the image factory and placed in the site's extimages, at the caret. A save
// naming another page than the one being edited is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <filesystem>

#include "foundation/testing/gui/wait_until.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "shell/core/pageview/page_view_services.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr int kHtmlPage = 28;

using testing::WaitUntil;

// A noisy picture, so that its Base64 text is well over 1000 characters.
QByteArray NoisyPng() {
  QImage picture(40, 40, QImage::Format_RGB32);
  unsigned seed = 7;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      seed = seed * 1103515245u + 12345u;
      picture.setPixel(x, y, qRgb(seed >> 24, (seed >> 16) & 0xFF, (seed >> 8) & 0xFF));
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

class OnePicture final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string&) override { return chosen; }
  std::string chosen;
};

// Hands the picture back as it is, noting the box it was asked for.
class PassingFactory final : public ImageFactoryServices {
 public:
  std::string ScaleAndCropImage(const std::string& picture, int maxWidth, int maxHeight, int, int, bool) override {
    box = QSize(maxWidth, maxHeight);
    return picture;
  }
  QSize box;
};

TEST(PureHtmlGui, BodyEditedInTheBrowserIsSavedIntoThePageFile) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  testing::RecordingSink messages;
  const QByteArray png = NoisyPng();
  ASSERT_GT(png.toBase64().size(), 1000);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(kHtmlPage);
    QApplication::processEvents();
    Dataset& pages = dm().tabWeb;
    pages.Edit();
    pages.FieldByName("W_PAGETYPE").SetInteger(2);
    pages.Post();
    const std::string pageFile =
        sample.Project() + "web/" + GetPageFolder(pages, false) + GetPageFileName(pages, nullptr, false);
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    ASSERT_NE(LoadTextFile(pageFile).find("<!--page-->"), std::string::npos) << pageFile;
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    MainWebTree()->SelectPageById(kHtmlPage);
    QApplication::processEvents();

    auto* browser = window.findChild<browser::BrowserView*>("pageBrowser");
    ASSERT_NE(browser, nullptr);
    bool shown = false;
    ASSERT_TRUE(WaitUntil([&] {
      browser->page()->runJavaScript("document.querySelector('.vlm_pure_editor') !== null",
                                     [&](const QVariant& value) { shown = value.toBool(); });
      QTest::qWait(50);
      return shown;
    })) << "the HTML editor did not show";
    // A tall PNG: placed scaled into the site's extimages, inserted at the caret.
    testing::TempFolder pictures;
    QImage tower(400, 1200, QImage::Format_RGB32);
    tower.fill(Qt::darkBlue);
    ASSERT_TRUE(tower.save(QString::fromStdString(pictures.path() + "tower.png"), "PNG"));
    OnePicture chooser;
    chooser.chosen = pictures.path() + "tower.png";
    PassingFactory factory;
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    ScopedPort<ImageFactoryServices> factorySlot{setImageFactoryServices, factory};
    browser->page()->runJavaScript("document.querySelector('.vlm_pure_picture').click();");
    QString inserted;
    ASSERT_TRUE(WaitUntil([&] {
      browser->page()->runJavaScript("var p=document.querySelector('.vlm_pure_editor img');p?p.outerHTML:''",
                                     [&](const QVariant& value) { inserted = value.toString(); });
      QTest::qWait(50);
      return inserted.contains("tower.png");
    })) << "the picture was not inserted";
    EXPECT_EQ(factory.box, QSize(1000, 1000));
    EXPECT_TRUE(inserted.contains("extimages/tower.png\""));
    const QImage placed(QString::fromStdString(sample.Project() + "web/extimages/tower.png"));
    EXPECT_EQ(placed.height(), 980);
    EXPECT_TRUE(std::filesystem::exists(sample.Project() + "tempimages/extimages/tower.png"));

    const QString script =
        "var e=document.querySelector('.vlm_pure_editor');"
        "e.innerHTML='<p>Sum: 2+2 &amp; more</p><img data-name=\"dots.png\" alt=\"dots\" src=\"data:image/png;base64," +
        QString::fromLatin1(png.toBase64()) +
        "\">'+e.querySelector('img').outerHTML;"
        "document.querySelector('.vlm_pure_save').click();";
    browser->page()->runJavaScript(script);
    ASSERT_TRUE(WaitUntil([&] { return LoadTextFile(pageFile).find("Sum: 2+2") != std::string::npos; }))
        << "the save did not reach the page file";
    const std::string saved = LoadTextFile(pageFile);
    const std::string folder = pageFile.substr(0, pageFile.find_last_of('/') + 1);
    EXPECT_EQ(testing::ReadFileBytes(folder + "dots.png"), png.toStdString());
    EXPECT_NE(saved.find("src=\"dots.png \""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("base64"), std::string::npos);
    EXPECT_NE(saved.find("extimages/tower.png\""), std::string::npos) << saved;
    EXPECT_TRUE(std::filesystem::exists(sample.Project() + "tempdoc/" + std::to_string(kHtmlPage) + ".html"));
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + pageFile + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    pageViewServices().SavePureHtmlFromBrowser(testing::kSampleIndexPageId, pageFile, "<p>elsewhere</p>");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "The page was not saved: the page it names is not the page being edited.");
    EXPECT_EQ(LoadTextFile(pageFile), saved);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
