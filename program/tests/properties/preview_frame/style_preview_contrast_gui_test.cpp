// The style dialogs' previews on the sample's dark style: the samples show
// on the page editor's background, so their text stays readable.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The colour the page's last body rule with a background gives it: the one
// a browser shows.
QColor PageBackground(const std::string& page) {
  static const QRegularExpression rule(R"((?:^|[}\s])body\s*\{([^}]*)\})", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression colour(R"(background(?:-color)?:\s*(#[0-9a-f]{6}))",
                                         QRegularExpression::CaseInsensitiveOption);
  QColor shown;
  for (const auto& match : rule.globalMatch(QString::fromStdString(page)))
    if (const auto set = colour.match(match.captured(1)); set.hasMatch()) shown = QColor(set.captured(1));
  return shown;
}

// The text colour of each style class the preview's samples show, by class.
std::map<QString, QColor> SampleColours(const std::string& page) {
  const QString html = QString::fromStdString(page);
  static const QRegularExpression example(R"re(<div class="example">(.*?)</div>)re");
  static const QRegularExpression used(R"re(class="(rvts\d+)")re");
  std::map<QString, QColor> colours;
  for (const auto& sample : example.globalMatch(html))
    for (const auto& name : used.globalMatch(sample.captured(1))) {
      // The first rule naming the class itself ("a.rvts4,.rvts4{…}", ".rvts0,td{…}").
      const QRegularExpression rule(R"((?:^|[,}\s])\.)" + name.captured(1) + R"((?=[,{\s])[^{}]*\{([^}]*)\})");
      static const QRegularExpression colour(R"((?:^|[;{\s])color:\s*(#[0-9a-f]{6}))",
                                             QRegularExpression::CaseInsensitiveOption);
      const auto set = colour.match(rule.match(html).captured(1));
      colours[name.captured(1)] = set.hasMatch() ? QColor(set.captured(1)) : QColor();
    }
  return colours;
}

// On the dark style the page editor shows the page's dark background: Font
// Styles shows its samples on it too, and their light text is readable.
TEST(StylePreviewContrast, FontStylesSamplesAreReadableOnTheDarkStyle) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string settings = program.root.Read("app/data/demo/web.ini");
  program.root.Write("app/data/demo/web.ini", settings + "WEBDEFTEMPLATESTYLE=v5\r\n");
  std::string preview;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    responder.Then([&](QWidget* shown) {
      auto* dialog = qobject_cast<props::PreviewDialogFrame*>(shown);
      ASSERT_NE(dialog, nullptr);
      preview = LoadTextFile(dialog->PreviewFile());
      testing::ClickButton(dialog, "btn_Cancel");
    });
    window.findChild<QAction*>("act_fontstyles")->trigger();
    EXPECT_TRUE(responder.Done());
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const QColor background = PageBackground(preview);
  ASSERT_TRUE(background.isValid()) << preview;
  EXPECT_EQ(background.name().toStdString(), "#1b2230") << "the page editor's colour";
  const std::map<QString, QColor> samples = SampleColours(preview);
  EXPECT_GE(samples.size(), 10u) << preview;
  for (const auto& [name, colour] : samples) {
    ASSERT_TRUE(colour.isValid()) << name.toStdString();
    EXPECT_GE(testing::Contrast(colour, background), 4.5)
        << name.toStdString() << " " << colour.name().toStdString() << " on " << background.name().toStdString();
  }
}

}  // namespace
}  // namespace vlm
