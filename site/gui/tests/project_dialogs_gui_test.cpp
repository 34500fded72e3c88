// The start dialog and the New Project dialog over their core: labels,
// answers, the run marker on Cancel, the name checks and a project made.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/program_home.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/gui/dialogs/manage_projects_dialog.h"
#include "site/gui/dialogs/project_dialogs.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/rtf/rtf_reader.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/gui/dialogs/quick_project_dialog.h"
#include "site/gui/dialogs/select_dir_dialog.h"
#include "site/gui/dialogs/start_dialog.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::Child;
using testing::ProjectSandbox;

// Shows the dialog without a modal loop, so the test goes on while it is open, and leaves it shown
// for the clicks and keys that follow. The picture is saved before it is judged, so a failed check
// still leaves it to look at.
void ExpectProjectDialogDrawn(QWidget& dialog, const QString& name) {
  dialog.show();
  const QImage picture = dialog.grab().toImage();
  testing::SaveTestScreen(picture, name);
  EXPECT_TRUE(testing::LooksDrawn(picture)) << name.toStdString();
}

// The recent list is read from its end: of "Alpha|Zeta|Shop|" the first label shows Zeta and the
// second Alpha, while Shop gets no label and the third stays empty. The sample project is the one
// preselected, although Alpha and Zeta are the recent ones.
TEST(ProjectDialogsGui, StartDialogLabelsAndAnswer) {
  testing::GuiApplication();
  ProjectSandbox box;
  for (const char* name : {"Alpha", "Zeta", kSampleProjectName}) box.MakeProject(name);
  Tweb_vl_welcome_frm dialog(
      BuildStartDialogModel(box.Projects(), box.Projects(), kAnswerNewProject, false, "Alpha|Zeta|Shop|"));
  auto* projects = Child<QComboBox>(&dialog, "cmb_examples");
  EXPECT_EQ(projects->currentText().toStdString(), kSampleProjectName);
  EXPECT_TRUE(Child<QRadioButton>(&dialog, "rb_existing")->isChecked());
  EXPECT_TRUE(Child<QLabel>(&dialog, "lbl_recent1")->text().contains("Zeta"));
  EXPECT_TRUE(Child<QLabel>(&dialog, "lbl_recent2")->text().contains("Alpha"));
  EXPECT_TRUE(Child<QLabel>(&dialog, "lbl_recent3")->text().isEmpty());
  ExpectProjectDialogDrawn(dialog, "start_dialog");
  // Emits what a click on the link in the label would emit. It only moves the combo box to Alpha;
  // the answer is read after Ok.
  emit Child<QLabel>(&dialog, "lbl_recent2")->linkActivated("Alpha");
  EXPECT_EQ(projects->currentText(), "Alpha");
  Child<QPushButton>(&dialog, "btn_Ok")->click();
  EXPECT_EQ(dialog.Answer(), "Alpha");
}

// Starts from a marker that names Alpha as running. The whole file is compared at the end, so
// Cancel has to replace that line and not add to it.
TEST(ProjectDialogsGui, CancelMarksACleanEnd) {
  testing::ModalResponder responder;
  ProjectSandbox box;
  box.MakeProject("Alpha");
  box.root.Write("app/backup/backup.txt", "Alpha|run|\r\n");
  // Queued before Run, which blocks in the dialog until a button is clicked.
  responder.Click("btn_Cancel");
  WelcomeStartDialog start(nullptr);
  EXPECT_EQ(start.Run(box.Projects(), box.Projects(), "Alpha", false), kAnswerClosed);
  EXPECT_EQ(LoadTextFile(box.App() + "backup/backup.txt"), "OK\r\n");
}

TEST(ProjectDialogsGui, QuickDialogChecksAndCreates) {
  testing::ModalResponder responder;
  ProjectSandbox box;
  // The project made further down is created in the sandbox's program folder, so the shipped
  // install files and templates are copied there from the built program first.
  for (const char* shipped : {"install/", "webtemplates/"})
    CopyFolder(testing::BuiltProgramFolder() + shipped, box.App() + shipped, false, "*.*");
  box.MakeProject("shop");
  {
    // This dialog is never run modally, the test clicks its buttons directly. The block destroys
    // it before the command below opens a dialog of its own.
    Tfrm_quickProject dialog(box.Projects());
    auto* name = Child<QLineEdit>(&dialog, "ed_projectname");
    // Typed key by key, so that the field's handling of input applies: "My Shop!" comes out in
    // lower case without the space and the exclamation mark.
    QTest::keyClicks(name, "My Shop!");
    EXPECT_EQ(name->text(), "myshop");
    ExpectProjectDialogDrawn(dialog, "quick_project_dialog");
    // Names the project made above, so Ok must refuse it. A result of 0 is also what a dialog has
    // that was not closed yet, so the message is what proves the refusal.
    name->setText("shop");
    Child<QPushButton>(&dialog, "btn_Ok")->click();
    EXPECT_TRUE(box.messages.Contains("Project with same name already exists!"));
    EXPECT_EQ(dialog.result(), 0);
  }
  // Runs when the command's modal dialog comes up, so it must be queued before RunNewProject. The
  // cast also checks which dialog it is: anything but the quick one fails here.
  responder.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<Tfrm_quickProject*>(widget);
    ASSERT_NE(dialog, nullptr);
    Child<QLineEdit>(dialog, "ed_projectname")->setText("fresh");
    Child<QPushButton>(dialog, "btn_Ok")->click();
  });
  testing::FakeKeys keys;
  keys.Hold(VK_SHIFT);  // Shift: the quick dialog instead of the wizard
  NewProjectCommand command(nullptr);
  EXPECT_TRUE(command.RunNewProject());
  // A successful run leaves the new project open, so beside the file on disk the open project and
  // the id of its first page can be checked.
  EXPECT_NE(command.FirstPageId(), 0);
  EXPECT_TRUE(PathExists(box.Projects() + "fresh/Web.xml"));
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "fresh");
}

// Covers two operations on one dialog: deleting a ticked project, and switching to a project that
// cannot be opened, after which the former one must be open again.
TEST(ProjectDialogsGui, ManageProjectsDeletesAndRevertsAFailedSwitch) {
  testing::GuiApplication();
  ProjectSandbox box;
  for (const char* name : {"Alpha", "Beta", "Shop"}) box.MakeProject(name);
  // Has a Web.xml, so it is listed like the others and makes up the count of three with Alpha and
  // Beta. Only opening it fails.
  box.root.Write("app/data/Broken/Web.xml", "not a table");
  // Opened before the dialog is built, because the dialog shows the open project in its combo box
  // and leaves it out of the list of the others.
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  testing::ScriptedPrompter prompter;
  Tfrm_openProject dialog;
  auto* current = Child<QComboBox>(&dialog, "cmb_projects");
  auto* others = Child<QListWidget>(&dialog, "chlb_projects");
  auto* remove = Child<QPushButton>(&dialog, "btn_deleteProject");
  EXPECT_EQ(current->currentText(), "Shop");
  ASSERT_EQ(others->count(), 3) << "all but the open project";
  ExpectProjectDialogDrawn(dialog, "manage_projects_dialog");

  others->findItems("Alpha", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
  EXPECT_TRUE(remove->isEnabled());
  // The questions are asked during the click, so the answers must be in place before it. They are
  // used up in order, Yes first.
  prompter.answers = {mrYes, mrNo};
  remove->click();
  EXPECT_FALSE(PathExists(box.Projects() + "Alpha"));
  EXPECT_TRUE(PathExists(box.Projects() + "Shop/Web.xml"));

  // The switch fails on the unreadable table. The open project and the combo box must then both
  // say Shop, or the dialog would show one project while the program holds another.
  dialog.SwitchTo("Broken");
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "Shop");
  EXPECT_EQ(current->currentText(), "Shop");
  EXPECT_FALSE(box.messages.messages.empty());
}

// The notes box keeps bold, centred, red text through notes.rtf; an unreadable
// file shows an empty box and stays; the address labels open their address.
TEST(ProjectDialogsGui, ManageProjectsNotesPictureAndLinks) {
  testing::GuiApplication();
  ProjectSandbox box;
  const std::string shop = box.MakeProject("Shop");
  const std::string alpha = box.MakeProject("Alpha");
  box.root.Write(
      "app/data/Shop/web.ini",
      ProjectSandbox::FixtureSettings() + "WEBDEFTEMPLATE=t\r\nWEBDEFTEMPLATESTYLE=s\r\nCOMPANYURL=shop.example\r\n");
  box.root.Write("app/data/Alpha/notes.rtf", "plain words, no rich text");
  // The folders t and s match the template and style in web.ini above; this is where the dialog
  // finds the picture for its template label.
  CopyFileTo(testing::BuiltProgramFolder() + "bmp/empty.jpg", box.App() + "webtemplates/t/s/screenshot.jpg");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  // Records the addresses opened instead of starting a browser, so it must exist before the link
  // is activated.
  testing::RecordingUrlOpener opener;
  {
    Tfrm_openProject dialog;
    auto* notes = Child<QTextEdit>(&dialog, "re_projectnotes");
    auto* save = Child<QPushButton>(&dialog, "btn_savechanges");
    auto* address = Child<QLabel>(&dialog, "lab_projectUrl");
    auto* others = Child<QListWidget>(&dialog, "chlb_projects");
    ASSERT_TRUE(Child<QLabel>(&dialog, "ima_projectTemplate")->pixmap().toImage().width() > 0);
    EXPECT_FALSE(save->isVisible());
    dialog.show();
    // The save button follows the state of the notes: typing brings it up and saving hides it
    // again.
    QTest::keyClicks(notes, "Call the printer");
    EXPECT_TRUE(save->isVisible());
    // A cursor of its own over the whole document. Merging sets only the properties given and
    // keeps the rest; the alignment belongs to the paragraph and not to the characters, so it
    // needs a block format beside the character format.
    QTextCursor cursor(notes->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat look;
    look.setFontWeight(QFont::Bold);
    look.setForeground(QColor(255, 0, 0));
    cursor.mergeCharFormat(look);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    save->click();
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(address->text().contains("href=\"http://shop.example\""));
    emit address->linkActivated("http://shop.example");
    ExpectProjectDialogDrawn(dialog, "manage_projects_notes");

    // Moving to Alpha loads its notes, which are not rich text, so the text of Shop has to go and
    // the box must be empty.
    others->setCurrentItem(others->findItems("Alpha", Qt::MatchExactly).first());
    EXPECT_TRUE(notes->document()->isEmpty());
  }
  // Checked after the dialog is gone, so neither showing Alpha nor closing may have written the
  // empty box over its file.
  EXPECT_EQ(LoadBinaryFile(alpha + "notes.rtf"), "plain words, no rich text");
  EXPECT_EQ(opener.opened, std::vector<std::string>{"http://shop.example"});

  // Reads the file itself and not through the dialog, so a fault in writing cannot be hidden by a
  // matching one in loading. One paragraph with one run shows that the look was not split up. The
  // colour has red in its top byte: 255, 0, 0 gives 0xFF0000.
  const auto saved = ReadRtf(LoadBinaryFile(shop + "notes.rtf"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->paragraphs.size(), 1u);
  EXPECT_EQ(saved->paragraphs[0].align, RtfAlign::kCentre);
  ASSERT_EQ(saved->paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(saved->paragraphs[0].runs[0].text, "Call the printer");
  EXPECT_TRUE(saved->paragraphs[0].runs[0].bold);
  EXPECT_EQ(saved->paragraphs[0].runs[0].colour, 0xFF0000);
  // Shop is still the open project, so a second dialog loads its notes from the file and completes
  // the round trip.
  Tfrm_openProject reopened;
  const QTextBlock block = Child<QTextEdit>(&reopened, "re_projectnotes")->document()->firstBlock();
  EXPECT_EQ(block.text(), "Call the printer");
  // An alignment can hold vertical flags too; the mask leaves the horizontal part to compare.
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// Its width follows the shown project's template and addresses; it reopens
// at the size it closed with, also with no project open.
TEST(ProjectDialogsGui, ManageProjectsReopensAtTheSizeItClosedWith) {
  testing::GuiApplication();
  ProjectSandbox box;
  box.MakeProject("Shop");
  // The long address widens the dialog while Shop is open, so its size differs from what it would
  // need without a project.
  box.root.Write("app/data/Shop/web.ini",
                 ProjectSandbox::FixtureSettings() +
                     "COMPANYURL=the-corner-shop-of-the-old-town.example/online/catalogue/everything\r\n");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  QSize closed;
  {
    Tfrm_openProject dialog;
    dialog.show();
    // Taken after show, since showing can still change the size, and before reject, which closes
    // the dialog.
    closed = dialog.size();
    dialog.reject();
  }
  // With no project there is no long address to widen the next dialog, so an equal size can only
  // come from the one remembered at closing.
  CloseProject();
  Tfrm_openProject reopened;
  reopened.show();
  EXPECT_EQ(reopened.size(), closed);
}

// Save As's folder dialog: every refusal keeps it open with its message; Ok
// makes the new folder.
TEST(ProjectDialogsGui, SelectDirRefusesThenMakesTheFolder) {
  testing::GuiApplication();
  ProjectSandbox box;
  box.MakeProject("Shop");
  Tfrm_selectdir dialog;
  // The caller's own check answers with a message to refuse a target. It gets the full path, the
  // chosen folder joined with the name, and here it refuses only "Inside".
  dialog.SetTargetCheck([&](const std::string& target) {
    return target == box.Projects() + "Inside" ? std::string("refused by the caller") : std::string();
  });
  dialog.SelectFolder(QString::fromStdString(ExcludeTrailingSlash(box.Projects())));
  EXPECT_EQ(dialog.SelectedFolder().toStdString(), ExcludeTrailingSlash(box.Projects()));
  auto* name = Child<QLineEdit>(&dialog, "ed_projectName");
  auto* ok = Child<QPushButton>(&dialog, "btn_Ok");
  // Typed key by key: the colon and the star are dropped, so "a:b*c" leaves "abc".
  QTest::keyClicks(name, "a:b*c");
  EXPECT_EQ(name->text(), "abc");
  ExpectProjectDialogDrawn(dialog, "select_dir_dialog");
  // Each row holds a folder below the projects folder, the name entered and the message expected.
  // "Shop" with "Copy" would put the new project inside an existing one.
  const struct {
    const char *folder, *name, *message;
  } refusals[] = {{"", "", "Project name is empty!"},
                  {"Shop", "Copy", "Can not save project in another project!"},
                  {"", "Shop", "Project with same name already exists in this directory!"},
                  {"", "Inside", "refused by the caller"}};
  for (const auto& c : refusals) {
    // Emptied for each row, so that a match can only come from this row's click.
    box.messages.messages.clear();
    dialog.SelectFolder(QString::fromStdString(box.Projects() + c.folder));
    name->setText(c.name);
    ok->click();
    EXPECT_TRUE(box.messages.Contains(c.message)) << c.message;
    EXPECT_NE(dialog.result(), QDialog::Accepted) << c.message;
  }
  // The caller's check comes before the folder is made, so a refused target leaves nothing on
  // disk.
  EXPECT_FALSE(PathExists(box.Projects() + "Inside"));
  // The same dialog, after four refusals, must still accept a good name. The folder goes in
  // without its trailing slash, and Target puts one between folder and name.
  dialog.SelectFolder(QString::fromStdString(ExcludeTrailingSlash(box.Projects())));
  name->setText("Copy");
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Target(), box.Projects() + "Copy");
  EXPECT_TRUE(IsFolder(box.Projects() + "Copy"));
}

}  // namespace
}  // namespace vlm
