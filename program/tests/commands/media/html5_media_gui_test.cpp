// An HTML5 video in the running program on the sample: the Widgets bar's
// "Embed Media" picks a file, the page shows the object, Properties on it
// opens the same dialog with its values, and a build writes the video
// element beside its copied file (tidy -e clean).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Gives the index of the first picture item with a media tag, or -1 if there is none, so callers
// must check the result before passing it to item().
int MediaItemOf(const richdoc::Document& doc) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).kind == richdoc::ItemKind::Picture && doc.item(i).tag.find("%MEDIA&") != std::string::npos)
      return i;
  return -1;
}

TEST(Html5MediaGui, EmbedMediaEditAndBuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  // The length 12 is needed because the data starts with zero bytes, which would otherwise end the
  // string at once: 4 bytes and the 8 of "ftypmp42". The literal is split because the f would be
  // read as a further hex digit of \x18.
  program.root.Write("media/Holiday Clip.mp4", std::string("\0\0\0\x18"
                                                           "ftypmp42",
                                                           12));
  const QString clip = QString::fromStdString(program.root.path() + "media/Holiday Clip.mp4");
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    testing::ModalResponder responder;
    // One trigger leads through the whole chain: the media dialog, the file chooser opened by its
    // Browse button, and the media dialog again with the chosen file. Each step acts on the dialog
    // that is open at that point.
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tfrm_addhtml5media");
          EXPECT_TRUE(dialog->findChild<QCheckBox*>("chb_controls")->isChecked());
          EXPECT_FALSE(dialog->findChild<QCheckBox*>("chb_autoplay")->isChecked());
          EXPECT_EQ(dialog->findChild<QComboBox*>("cmb_preload")->currentText(), "auto");
          testing::ClickButton(dialog, "btn_browse");
        })
        .Then([&](QWidget* chooser) {
          chooser->findChild<QLineEdit*>("fileNameEdit")->setText(clip);
          QMetaObject::invokeMethod(chooser, "accept");
        })
        .Then([&](QWidget* dialog) {
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_source")->text(), clip);
          // A value other than the default "auto", so finding it again on reopening and in the
          // built page shows that the choice was stored.
          dialog->findChild<QComboBox*>("cmb_preload")->setCurrentText("metadata");
        })
        .Click("btn_Ok");
    window.findChild<QAction*>("actWidget_embedmedia")->trigger();
    ASSERT_TRUE(responder.Done());
    // The index is used to the end of the callback, which holds because nothing is inserted or
    // removed after this point.
    const int media = MediaItemOf(editor.document());
    ASSERT_GE(media, 0);
    EXPECT_EQ(editor.document().item(media).text, "playswm.gif");
    EXPECT_TRUE(editor.document().item(media).graphic) << "the shipped placeholder loads";
    // rfind with position 0 matches only at the start, so the tag must begin with this text. In
    // src the space and even the dot are percent-encoded, while the id drops the space and the
    // extension: "Holiday Clip.mp4" gives me_HolidayClip.
    EXPECT_EQ(editor.document().item(media).tag.rfind(
                  "%MEDIA&type=HTML5VIDEO&src=Holiday%20Clip%2Emp4&id=me_HolidayClip&", 0),
              0u)
        << editor.document().item(media).tag;
    // The file is already in the web folder after OK, before any build has run.
    EXPECT_TRUE(IsFile(project + "web/Holiday Clip.mp4"));

    // Properties on the object opens its values again; Cancel keeps it as it is.
    ASSERT_TRUE(editor.SetCaret({{}, media, 0}));
    const std::string before = editor.document().item(media).tag;
    responder
        .Then([](QWidget* dialog) {
          // The dialog now shows the bare file name, where it showed the full path while the file
          // was being chosen.
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_source")->text(), "Holiday Clip.mp4");
          EXPECT_EQ(dialog->findChild<QComboBox*>("cmb_preload")->currentText(), "metadata");
          dialog->findChild<QLineEdit*>("ed_width")->setText("400");
        })
        .Click("btn_Cancel");
    emit host.View().doubleClicked(editor::kCodePicture);
    EXPECT_EQ(editor.document().item(media).tag, before);
    responder
        .Then([](QWidget* dialog) {
          // Still 320, so the 400 typed before Cancel was kept neither in the object nor by the
          // dialog. This time OK writes it.
          EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_width")->text(), "320");
          dialog->findChild<QLineEdit*>("ed_width")->setText("400");
        })
        .Click("btn_Ok");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    EXPECT_NE(editor.document().item(media).tag.find("&width=400&"), std::string::npos);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    // The element is compared as a whole, so an autoplay or loop attribute would fail the test.
    // The height stays 240 although the width went from 320 to 400: the dialog doesn't scale one
    // with the other.
    EXPECT_NE(built.find("<video controls preload=\"metadata\" width=\"400\" height=\"240\">"
                         "<source src=\"Holiday Clip.mp4\" type=\"video/mp4\">"),
              std::string::npos)
        << built;
    EXPECT_EQ(built.find("%MEDIA"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    // Checked after all three openings, two ended with OK and one with Cancel, so a preview left
    // behind by either way out would be found.
    EXPECT_FALSE(IsFile(project + "web/documents/nfx.html")) << "the preview goes with the dialog";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
