// The preview frame of the settings dialogs on a small member dialog: its
// command links, the colour capture with a fake pixel source, typed colour
// codes, the presets bar and the preview file that goes with the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/core/settings/presets.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/name_prompts.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/temp_folder.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/pixel_source.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"

namespace vlm::props {
namespace {

// A style dialog with one colour field and the frame's commands recorded.
class SwatchDialog : public PreviewDialogFrame {
 public:
  // Both fields are watched with kind 1; the second also passes tag 1, while the first gets tag 0
  // by default. CaptureFinished hands back this pair, so a test can tell which field took the
  // colour.
  explicit SwatchDialog(const std::string& projectFolder, bool failAfterFirstPage = false)
      : PreviewDialogFrame(PreviewDialogKind::kStyleList, projectFolder) {
    setObjectName("frmSwatchTest");
    field = new QLineEdit(panelMain);
    other = new QLineEdit(panelMain);
    SetColorEdit(field, clWhite, true);
    SetColorEdit(other, clWhite, true);
    WatchColourField(field, 1);
    WatchColourField(other, 1, 1);
    SetStyleListTexts({"Delete this style?", "Style name", "Name is missing", "Same name already exists"});
    // Each name ends with a bar, the last one too. The add command compares new names with this
    // list.
    namesList = "first|second|";
    // The page is shown first so that the preview file exists when the constructor throws. C++
    // then destroys the finished base class but does not run this class's destructor, so the
    // removal has to work from the base alone.
    if (failAfterFirstPage) {
      ShowPreviewPage("<html><body>first</body></html>");
      throw std::runtime_error("the member failed");
    }
  }
  // The first function gives the text to save as a preset, the second receives the text of a
  // chosen one. The second only records it, so the field stays as it was.
  PresetBar* Presets(const std::string& mediaFolder) {
    return AddPresetBar(
        panelMain, "swatch.ini", mediaFolder, [this] { return field->text().toStdString(); },
        [this](const std::string& text) { loaded.push_back(text); });
  }

  QLineEdit* field;
  QLineEdit* other;
  // Counts the calls to StoreItem, including those made while nothing is being edited.
  int stores = 0;
  bool settingsShown = false;
  std::vector<std::string> added, loaded;
  std::vector<std::pair<int, int>> finished;

 protected:
  void StoreItem() override { ++stores; }
  void ShowItem() override { ShowPreviewPage("<html><body>item " + std::to_string(CurrentItem()) + "</body></html>"); }
  void ShowSettingsSide(bool shown) override { settingsShown = shown; }
  void AddItem(const std::string& name) override { added.push_back(name); }
  void CaptureFinished(int kind, int tag) override { finished.emplace_back(kind, tag); }
};

// The colour of a pixel is its x position.
class PositionPixels : public PixelSource {
 public:
  // Makes the expected colour readable from the event: a pointer at x = 0x10 must give
  // TColor(0x10), whatever is on the screen. Returning true means a pixel was found.
  bool PixelAt(const QPoint& position, TColor& colour) override {
    colour = static_cast<TColor>(position.x());
    return true;
  }
};

// Builds the event with an exact global position, since that is what the capture reads its pixel
// from. On a release the button is named as the cause and no longer as held.
void SendRelease(QWidget* target, const QPoint& global, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(QEvent::MouseButtonRelease, target->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                    modifiers);
  QApplication::sendEvent(target, &event);
}

// A move has no causing button, so the left one appears only among the buttons held down.
void SendMove(QWidget* target, const QPoint& global) {
  QMouseEvent event(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The order of the members matters: the program folder uses home's path and the slot refers to
// messages. C++ destroys them in reverse, so the slot goes before the sink it points to.
class PreviewFrameGui : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
  }
  std::string Project() const { return home.path() + "project/"; }
  testing::TempFolder home;
  testing::ScopedProgramFolder program{home.path()};
  testing::RecordingSink messages;
  ScopedPort<MessageSink> messagesSlot{setMessageSink, messages};
};

TEST_F(PreviewFrameGui, CtrlMouseUpTracksAndFixesTheColourAndASecondCtrlClickIsIgnored) {
  SwatchDialog dialog(Project());
  PositionPixels pixels;
  dialog.SetPixelSource(&pixels);
  dialog.show();
  const QPoint at = dialog.field->mapToGlobal(QPoint(2, 2));

  SendRelease(dialog.field, at, Qt::NoModifier);
  EXPECT_FALSE(dialog.Capturing()) << "a plain click starts nothing";
  SendRelease(dialog.field, at, Qt::ControlModifier);
  ASSERT_TRUE(dialog.Capturing());
  // Sent to the dialog and not to the field, because during a capture the pointer may be anywhere.
  SendMove(&dialog, QPoint(0x10, 5));
  EXPECT_EQ(ColorEditColor(dialog.field), TColor(0x10));
  // Without the guard against a second start, the next move would colour this field instead of the
  // first.
  SendRelease(dialog.other, dialog.other->mapToGlobal(QPoint(2, 2)), Qt::ControlModifier);
  SendMove(&dialog, QPoint(0x20, 5));
  EXPECT_EQ(ColorEditColor(dialog.field), TColor(0x20)) << "the first field still takes the colour";
  EXPECT_EQ(ColorEditColor(dialog.other), clWhite);

  // A plain release ends the capture and takes the colour at its own position, 0x30, not the 0x20
  // of the last move.
  SendRelease(&dialog, QPoint(0x30, 5), Qt::NoModifier);
  EXPECT_FALSE(dialog.Capturing());
  EXPECT_EQ(ColorEditColor(dialog.field), TColor(0x30));
  // One report only, with the kind and tag of the first field.
  EXPECT_EQ(dialog.finished, (std::vector<std::pair<int, int>>{{1, 0}}));
  SendMove(&dialog, QPoint(0x40, 5));
  EXPECT_EQ(ColorEditColor(dialog.field), TColor(0x30)) << "fixed at the release";
}

TEST_F(PreviewFrameGui, TheSixthTypedCharacterRecoloursTheSwatch) {
  SwatchDialog dialog(Project());
  dialog.field->clear();
  // Five characters are not yet a full code, so the swatch keeps its white.
  QTest::keyClicks(dialog.field, "ff000");
  EXPECT_EQ(ColorEditColor(dialog.field), clWhite);
  QTest::keyClicks(dialog.field, "0");
  // The code is written red first, but TColor holds red in the lowest byte: ff0000 becomes
  // 0x0000FF.
  EXPECT_EQ(ColorEditColor(dialog.field), TColor(0x0000FF));
}

TEST_F(PreviewFrameGui, StyleListLinksRunTheDialogsCommands) {
  SwatchDialog dialog(Project());
  // One answer for each addstyle below. Spaces are taken out before the check: " sec ond " becomes
  // "second", which is in the list, the blank answer becomes an empty name, and "new style" is
  // added as "newstyle".
  testing::ScriptedNamePrompter names({{" sec ond "}, {"   "}, {"new style"}});
  ScopedPort<NamePrompter> namesSlot{setNamePrompter, names};
  const std::string base(kPreviewCommandBase);

  // True lets the browser go on; the command links return false, because the dialog carries them
  // out itself.
  EXPECT_TRUE(dialog.BeforeBrowse("https://example.com/"));
  EXPECT_FALSE(dialog.BeforeBrowse(base + "?id=2"));
  EXPECT_TRUE(dialog.Editing() && dialog.settingsShown);
  EXPECT_EQ(dialog.CurrentItem(), 2);
  EXPECT_FALSE(dialog.BeforeBrowse(base + "?id=close"));
  EXPECT_FALSE(dialog.Editing() || dialog.settingsShown);
  EXPECT_EQ(dialog.stores, 1);
  EXPECT_FALSE(dialog.BeforeBrowse(base + "?id=close"));
  EXPECT_EQ(dialog.stores, 2) << "closing while not editing still stores";

  for (int i = 0; i < 3; ++i) dialog.BeforeBrowse(base + "?addstyle");
  EXPECT_TRUE(messages.Contains("Same name already exists"));
  EXPECT_TRUE(messages.Contains("Name is missing"));
  EXPECT_EQ(dialog.added, (std::vector<std::string>{"newstyle"}));
}

TEST_F(PreviewFrameGui, PresetsSavedAndChosenRefillTheList) {
  // These functions are set for the whole program and not for this dialog, so the test clears them
  // again at its end.
  SetPresetDialogs({.managePresets = {},
                    .askPresetName = [](const std::string&, const std::string&) { return std::string("Warm"); }});
  SwatchDialog dialog(Project());
  PresetBar* bar = dialog.Presets(Project() + "web/extimages/");
  dialog.field->setText("ff8800");
  bar->btn_saveAsPreset->click();
  const int warm = bar->cmb_presets->findText("Warm");
  // Entry 0 is the "select preset..." line, so a real preset stands at 1 or later.
  ASSERT_GE(warm, 1) << "the list was filled again";
  // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so the test
  // emits it directly.
  emit bar->cmb_presets->activated(0);
  EXPECT_TRUE(dialog.loaded.empty()) << "select preset... loads nothing";
  emit bar->cmb_presets->activated(warm);
  EXPECT_EQ(dialog.loaded, (std::vector<std::string>{"ff8800"}));
  SetPresetDialogs({});
}

TEST_F(PreviewFrameGui, ThePreviewFileGoesWithTheDialogAlsoWhenAMemberThrows) {
  const std::string file = Project() + "web/documents/nfx.html";
  // Held by pointer, so that the dialog can be destroyed in the middle of the test and the file
  // looked for afterwards.
  auto dialog = std::make_unique<SwatchDialog>(Project());
  dialog->show();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(dialog->PreviewFile(), file);
  dialog->close();
  dialog.reset();
  EXPECT_FALSE(std::filesystem::exists(file));

  // The object is never completed, yet its page was already written; no file may be left behind.
  EXPECT_THROW(SwatchDialog(Project(), true), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace vlm::props
