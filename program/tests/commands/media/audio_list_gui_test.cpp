// An audio-list player object in the running program on the sample: a
// double click opens "Flash player properties" with its MP3 list; a track is
// removed, one added from a file (copied into the page's mp3 folder) and the
// loop flag set, which OK writes into the object; Cancel changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Rows come back in display order, so comparing the result with a list checks order and count as
// well as names. The dialog must hold a list_mp3, as the lookup is used without a null test.
QStringList AudioListNames(QWidget* dialog) {
  QStringList names;
  auto* list = dialog->findChild<QListWidget*>("list_mp3");
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

TEST(AudioListGui, RemoveAddAndLoopAreWrittenCancelKeepsTheObject) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  program.root.Write("music/Night Song.mp3", "ID3");
  const QString added = QString::fromStdString(program.root.path() + "music/Night Song.mp3");
  ProgramOptions options;
  // The steps below find the chooser's fileNameEdit as a child widget, so the file dialog must be
  // a Qt one and not the desktop's own.
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // The deleter closes the window instead of freeing it. It runs on every way out of the
    // callback, including the early return of a failed ASSERT, so RunVellomar isn't left waiting
    // on an open window.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    richdoc::Item player = richdoc::PictureItem("flash_300_30.gif");
    player.graphic = editor::LoadDroppedPicture(program.App() + "webtemplates/___shared/images/playswm.gif");
    // The params value is a list within the tag: %26 stands for its inner ampersands, so they
    // don't end the outer field. In mp3list a comma parts the names and a plus is a space, so the
    // dialog shows "Song One.mp3" and "b.mp3".
    player.tag =
        "%FLASH&type=FLASH&src=auda.swf&width=300&height=30&params=mp3dir=mp3%26mp3list=Song+One.mp3,b.mp3%26"
        "&id=3&loop=FALSE&%";
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(player));
    // The doubleClicked signal carries only a code and no position, so the caret has to stand at
    // the player first.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    const std::string before = editor.document().item(0).tag;

    // Steps are queued before the signal is emitted, because emit returns only after the modal
    // dialogs have closed.
    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tfrm_flash_audio_prop");
          EXPECT_EQ(AudioListNames(dialog), (QStringList{"Song One.mp3", "b.mp3"}));
          dialog->findChild<QListWidget*>("list_mp3")->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_delete");
        })
        .Click("btn_Cancel");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    EXPECT_EQ(editor.document().item(0).tag, before);

    // After the Cancel the dialog must list both tracks again: deleting row 0 takes out "Song
    // One.mp3" and leaves "b.mp3". The add button comes last because it opens the nested chooser
    // that the next step answers.
    responder
        .Then([](QWidget* dialog) {
          dialog->findChild<QListWidget*>("list_mp3")->setCurrentRow(0);
          testing::ClickButton(dialog, "btn_delete");
          dialog->findChild<QCheckBox*>("chb_loop")->setChecked(true);
          testing::ClickButton(dialog, "btn_addentry");
        })
        .Then([&](QWidget* chooser) {
          EXPECT_EQ(chooser->windowTitle(), "Open [Select multiple files using CTRL,SHIFT buttons]");
          chooser->findChild<QLineEdit*>("fileNameEdit")->setText(added);
          QMetaObject::invokeMethod(chooser, "accept");
        })
        .Then([](QWidget* dialog) {
          EXPECT_EQ(AudioListNames(dialog), (QStringList{"b.mp3", "Night Song.mp3"}));
        })
        .Click("btn_Ok");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    // Only mp3list and loop differ from the inserted tag. The new track follows the one that was
    // kept, its space written as a plus, and the size, id and closing %26 stay.
    EXPECT_EQ(editor.document().item(0).tag,
              "%FLASH&type=FLASH&src=auda.swf&width=300&height=30&params=mp3dir=mp3%26mp3list=b.mp3,Night+Song.mp3%26"
              "&id=3&loop=TRUE&%");
    EXPECT_TRUE(IsFile(project + "web/mp3/Night Song.mp3"));
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
