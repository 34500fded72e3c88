// The Inline Frame from the Widgets bar previews the site's own page it
// frames: on an en/ page the source "prices.html", on the root page
// "en/prices.html", each with Auto Height and Refresh, show the prices
// page's text in the preview. The preview file lies in the edited page's
// folder while the dialog is open and is gone after Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEnginePage>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/wait_until.h"
#include "platform/browser/browser_view.h"
#include "plugins/gui/preview/widget_preview.h"
#include "plugins/gui/widgets/inline_frame_dialog.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr int kFramingEnglishPage = 24;  // built as web/en/home.html

// The text of the preview's frame, once its page has loaded.
const char* kFramedPageText =
    "(function(){var f=document.querySelector('iframe');var d=f&&f.contentDocument;"
    "return d&&d.readyState=='complete'&&d.body?d.body.innerText:'';})()";

struct FramePreview {
  std::string file;         // where the preview was written
  bool written = false;     // it was there while the dialog was open
  bool framedPage = false;  // the frame showed the prices page's text
};

// The Inline Frame of the Widgets bar on page Id with Source, Auto Height and
// Refresh; Cancel once the preview is seen.
FramePreview PreviewFrame(MainWindow& window, int id, const QString& source) {
  MainWebTree()->SelectPageById(id);
  QApplication::processEvents();
  FramePreview seen;
  testing::ModalResponder responder;
  responder
      .Then([&](QWidget* opened) {
        auto* dialog = qobject_cast<TfrmIFrame*>(opened);
        ASSERT_NE(dialog, nullptr);
        dialog->ed_iframe_url->setText(source);
        dialog->chb_autoHeight->setChecked(true);
        dialog->btn_refresh->click();
        seen.file = dialog->chrome->File();
        seen.written = std::filesystem::exists(seen.file);
        seen.framedPage = testing::WaitUntil([&] {
          QString text;
          dialog->chrome->chrome->page()->runJavaScript(kFramedPageText,
                                                        [&](const QVariant& value) { text = value.toString(); });
          QTest::qWait(50);
          return text.contains("All prices include labour");
        });
      })
      .Click("btn_Cancel");
  window.findChild<QAction*>("actWidget_inlineframe")->trigger();
  EXPECT_TRUE(responder.Done());
  return seen;
}

TEST(InlineFramePreviewGui, TheFrameShowsTheSitesOwnPageOnAnEnglishAndTheRootPage) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  const std::string web = sample.Project() + "web/";
  ASSERT_TRUE(std::filesystem::exists(web + "en/prices.html"));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    for (const auto& [id, source, folder] : {std::tuple{kFramingEnglishPage, "prices.html", "en/"},
                                             std::tuple{testing::kSampleIndexPageId, "en/prices.html", ""}}) {
      SCOPED_TRACE(source);
      const FramePreview seen = PreviewFrame(window, id, source);
      EXPECT_EQ(seen.file, web + folder + "nfx.html");
      EXPECT_TRUE(seen.written);
      EXPECT_TRUE(seen.framedPage) << "the preview frames the site's page";
      EXPECT_FALSE(std::filesystem::exists(seen.file)) << "Cancel takes the preview away";
    }
    EXPECT_FALSE(std::filesystem::exists(web + "documents/nfx.html"));
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
