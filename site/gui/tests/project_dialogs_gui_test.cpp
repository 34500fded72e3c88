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

#include "foundation/core/files/folder_copy.h"
#include "foundation/core/files/folder_entries.h"
#include "foundation/core/files/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/program_home.h"
#include "site/core/project/projects_folder.h"
#include "site/gui/dialogs/manage_projects_dialog.h"
#include "site/gui/dialogs/project_dialogs.h"
#include "foundation/testing/fakes.h"
#include "site/core/project/open_result.h"
#include "site/gui/dialogs/quick_project_dialog.h"
#include "site/gui/dialogs/start_dialog.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

void ExpectDrawn(QWidget& dialog, const QString& name) {
  dialog.show();
  const QImage picture = dialog.grab().toImage();
  testing::SaveTestScreen(picture, name);
  EXPECT_TRUE(testing::LooksDrawn(picture)) << name.toStdString();
}

TEST(ProjectDialogsGui, StartDialogLabelsAndAnswer) {
  testing::GuiApplication();
  ProjectSandbox box;
  for (const char* name : {"Alpha", "Zeta", kSampleProjectName}) box.MakeProject(name);
  Tweb_vl_welcome_frm dialog(
      BuildStartDialogModel(box.Projects(), box.Projects(), kAnswerNewProject, false, "Alpha|Zeta|Shop|"));
  EXPECT_EQ(dialog.cmb_examples->currentText().toStdString(), kSampleProjectName);
  EXPECT_TRUE(dialog.rb_existing->isChecked());
  EXPECT_TRUE(dialog.lbl_recent[0]->text().contains("Zeta"));
  EXPECT_TRUE(dialog.lbl_recent[1]->text().contains("Alpha"));
  EXPECT_TRUE(dialog.lbl_recent[2]->text().isEmpty());
  ExpectDrawn(dialog, "start_dialog");
  emit dialog.lbl_recent[1]->linkActivated("Alpha");
  EXPECT_EQ(dialog.cmb_examples->currentText(), "Alpha");
  dialog.btn_Ok->click();
  EXPECT_EQ(dialog.Answer(), "Alpha");
}

TEST(ProjectDialogsGui, CancelMarksACleanEnd) {
  testing::ModalResponder responder;
  ProjectSandbox box;
  box.MakeProject("Alpha");
  box.root.Write("app/backup/backup.txt", "Alpha|run|\r\n");
  responder.Click("btn_Cancel");
  WelcomeStartDialog start(nullptr);
  EXPECT_EQ(start.Run(box.Projects(), box.Projects(), "Alpha", false), kAnswerClosed);
  EXPECT_EQ(LoadTextFile(box.App() + "backup/backup.txt"), "OK\r\n");
}

TEST(ProjectDialogsGui, QuickDialogChecksAndCreates) {
  testing::ModalResponder responder;
  ProjectSandbox box;
  for (const char* shipped : {"install/", "webtemplates/"})
    CopyFolder(testing::BuiltProgramFolder() + shipped, box.App() + shipped, false, "*.*");
  box.MakeProject("shop");
  {
    Tfrm_quickProject dialog(box.Projects());
    QTest::keyClicks(dialog.ed_projectname, "My Shop!");
    EXPECT_EQ(dialog.ed_projectname->text(), "myshop");
    ExpectDrawn(dialog, "quick_project_dialog");
    dialog.ed_projectname->setText("shop");
    dialog.btn_Ok->click();
    EXPECT_TRUE(box.messages.Contains("Project with same name already exists!"));
    EXPECT_EQ(dialog.result(), 0);
  }
  responder.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<Tfrm_quickProject*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->ed_projectname->setText("fresh");
    dialog->btn_Ok->click();
  });
  QuickNewProjectCommand command(nullptr);
  EXPECT_TRUE(command.RunNewProject());
  EXPECT_TRUE(PathExists(box.Projects() + "fresh/Web.xml"));
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "fresh");
}

TEST(ProjectDialogsGui, ManageProjectsDeletesAndRevertsAFailedSwitch) {
  testing::GuiApplication();
  ProjectSandbox box;
  for (const char* name : {"Alpha", "Beta", "Shop"}) box.MakeProject(name);
  box.root.Write("app/data/Broken/Web.xml", "not a table");
  ASSERT_EQ(OpenProject(box.Projects(), "Shop", false, false), kOpenOk);
  testing::ScriptedPrompter prompter;
  Tfrm_openProject dialog;
  EXPECT_EQ(dialog.cmb_projects->currentText(), "Shop");
  ASSERT_EQ(dialog.chlb_projects->count(), 3) << "all but the open project";
  ExpectDrawn(dialog, "manage_projects_dialog");

  dialog.chlb_projects->findItems("Alpha", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
  EXPECT_TRUE(dialog.btn_deleteProject->isEnabled());
  prompter.answers = {mrYes, mrNo};
  dialog.btn_deleteProject->click();
  EXPECT_FALSE(PathExists(box.Projects() + "Alpha"));
  EXPECT_TRUE(PathExists(box.Projects() + "Shop/Web.xml"));

  dialog.SwitchTo("Broken");
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "Shop");
  EXPECT_EQ(dialog.cmb_projects->currentText(), "Shop");
  EXPECT_FALSE(box.messages.messages.empty());
}

}  // namespace
}  // namespace vlm
