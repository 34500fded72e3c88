// "ToolTips (Hints)" opened on a call: its fields show the call, Save gives
// the edited call, clear asks to remove it and Cancel keeps it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/links/tooltip_call.h"
#include "properties/gui/links/tooltip_dialog.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"

namespace vlm {
namespace {

TEST(TooltipDialogGui, EditsClearsAndCancels) {
  testing::GuiApplication();
  testing::TempFolder project;
  const props::TooltipPlace place{.projectFolder = project.path(), .pageFolder = "en/"};
  std::string call = BuildTooltipCall({.text = "a'b", .title = "x:y", .width = 250}, 0);
  {
    testing::ModalResponder responder;
    responder.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "ToolTips (Hints)");
      EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_tooltiptitle")->text(), "x:y");
      EXPECT_EQ(dialog->findChild<QSpinBox*>("se_tooltipwidth")->value(), 250);
      auto* memo = dialog->findChild<QPlainTextEdit*>("memo_tooltip");
      EXPECT_EQ(memo->toPlainText(), "a'b");
      memo->moveCursor(QTextCursor::End);
      QTest::keyClicks(memo, "\\c");  // the backslash is not taken
    });
    responder.Click("btn_save");
    EXPECT_EQ(props::EditTooltip(nullptr, place, call), props::TooltipAnswer::kSave);
    EXPECT_TRUE(responder.Done());
  }
  EXPECT_EQ(ReadTooltipCall(call, 0).text, "a'bc");
  EXPECT_EQ(ReadTooltipCall(call, 0).title, "x:y");

  const std::string kept = call;
  {
    testing::ModalResponder responder;
    responder.Click("btn_cancel");
    EXPECT_EQ(props::EditTooltip(nullptr, place, call), props::TooltipAnswer::kCancel);
  }
  EXPECT_EQ(call, kept);
  std::string fresh;
  {
    testing::ModalResponder responder;
    responder.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_tooltiptitle")->text(), "Write title here");
    });
    responder.Click("btn_clear");
    EXPECT_EQ(props::EditTooltip(nullptr, place, fresh), props::TooltipAnswer::kClear);
  }
}

class OnePicture final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string&) override { return chosen; }
  std::string chosen;
};

// The factory hands back its own 40 x 30 result in place of the chosen one.
class HalvingFactory final : public ImageFactoryServices {
 public:
  explicit HalvingFactory(std::string result) : result_(std::move(result)) {}
  std::string ScaleAndCropImage(const std::string& picture, int, int, int, int, bool) override {
    seen = picture;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.save(QString::fromStdString(result_), "PNG");
    return result_;
  }
  std::string seen;

 private:
  std::string result_;
};

// A tooltip picture goes through the image factory; what the factory made is
// placed beside the page under the chosen picture's name and sizes the tip.
// In a template area's randomizer entries it goes to rnd/, which the entries
// are shown from, and the call names it from the page.
TEST(TooltipDialogGui, PictureGoesThroughTheImageFactory) {
  testing::GuiApplication();
  const struct {
    bool randomizer;
    const char *placed, *named;
  } cases[] = {{false, "web/en/photo.png", "photo.png"}, {true, "web/rnd/photo.png", "../rnd/photo.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    testing::TempFolder project;
    QImage original(200, 100, QImage::Format_RGB32);
    original.fill(Qt::red);
    const std::string chosen = project.path() + "photo.png";
    ASSERT_TRUE(original.save(QString::fromStdString(chosen), "PNG"));
    OnePicture chooser;
    chooser.chosen = chosen;
    HalvingFactory factory(project.path() + "made.png");
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    ScopedPort<ImageFactoryServices> factorySlot{setImageFactoryServices, factory};

    const props::TooltipPlace place{
        .projectFolder = project.path(), .pageFolder = "en/", .randomizerEditMode = c.randomizer};
    std::string call;
    testing::ModalResponder responder;
    responder.Then([&c](QWidget* dialog) {
      dialog->findChild<QPushButton*>("btn_selectimage")->click();
      EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_tooltipimage")->text().toStdString(), c.named);
      EXPECT_EQ(dialog->findChild<QSpinBox*>("se_tooltipwidth")->value(), 40);
      EXPECT_EQ(dialog->findChild<QSpinBox*>("se_tooltipheight")->value(), 30);
    });
    responder.Click("btn_save");
    EXPECT_EQ(props::EditTooltip(nullptr, place, call), props::TooltipAnswer::kSave);
    EXPECT_TRUE(responder.Done());
    EXPECT_EQ(factory.seen, chosen);
    EXPECT_EQ(QImage(QString::fromStdString(project.path() + c.placed)).size(), QSize(40, 30));
    EXPECT_NE(call.find(std::string("'") + c.named + "'"), std::string::npos) << call;
  }
}

}  // namespace
}  // namespace vlm
