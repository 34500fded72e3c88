// The upload window over the fixture site: listing, an FTP upload with its
// log, the question before uploading an edited list, and a close request
// while the upload runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <stdexcept>

#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "publishing/gui/publishing_ui.h"
#include "publishing/gui/upload/upload_list_model.h"
#include "publishing/gui/upload/upload_window.h"
#include "publishing/tests/publish_site.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::PublishSite;
using testing::ReadFileBytes;

// The widget is found by its object name, so renaming "log" in the window breaks this helper.
std::string LogText(UploadWindow& window) {
  return window.findChild<QPlainTextEdit*>("log")->toPlainText().toStdString();
}

// Goes through the view's own model, so the tests read and edit rows by the same interface the
// grid uses.
QAbstractItemModel& Rows(UploadWindow& window) { return *window.findChild<QTableView*>("grid")->model(); }

// Lets the closed window go.
void FinishClosing() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The fixture site open, and the upload window shown over it on demand.
class UploadWindowTest : public ::testing::Test {
 protected:
  UploadWindowTest() { testing::GuiApplication(); }
  // A fatal failure here makes gtest skip the test body, so no test runs on a site that did not
  // open.
  void SetUp() override { ASSERT_EQ(site.opened, kOpenOk); }
  UploadWindow& Show() {
    ui.ShowUploadDialog(false);
    // ASSERT macros cannot be used in a function that returns a value, so a throw ends the test
    // before a null window is dereferenced.
    if (!ui.Window()) throw std::runtime_error("no upload window");
    return *ui.Window();
  }
  // The members are destroyed in reverse order: the installed port goes first, then ui, then the
  // site, so the port does not outlast the object it refers to.
  PublishSite site;
  PublishingUi ui;
  ScopedPort<PublishingWindows> installed{setPublishingWindows, ui};
};

// The picture is saved before the check, so a failed run still leaves it for inspection.
void ExpectDrawn(UploadWindow& window, const char* name) {
  const QImage picture = window.grab().toImage();
  testing::SaveTestScreen(picture, name);
  EXPECT_TRUE(testing::LooksDrawn(picture)) << name;
}

TEST_F(UploadWindowTest, ListsTheSiteUploadsItByFtpAndKeepsTheLogWithoutThePassword) {
  VLM_START_FTP_SERVER(server);
  testing::AimAt(*server, 0);
  // No answers are scripted, since this run should ask nothing; the empty list of questions is
  // checked after the upload.
  testing::ScriptedPrompter prompter;
  UploadWindow& window = Show();
  EXPECT_TRUE(ui.UploadWindowVisible());
  EXPECT_EQ(Rows(window).rowCount(), 6);
  EXPECT_EQ(ProjectStage(), kStageUploading);
  ExpectDrawn(window, "upload_window_idle");

  // StartUpload returns when the run is over, so its results can be checked on the next lines
  // without waiting.
  window.StartUpload();
  const std::string log = LogText(window);
  EXPECT_NE(log.find("Uploaded:  6/6  ("), std::string::npos) << log;
  EXPECT_NE(log.find("Failed:    0"), std::string::npos) << log;
  EXPECT_EQ(window.Stage(), UploadWindowStage::kFinished);
  EXPECT_EQ(window.findChild<QLabel*>("statusPanel0")->text(), "Upload finished");
  const auto* progress = window.findChild<QProgressBar*>("progress");
  EXPECT_EQ(progress->value(), progress->maximum()) << "every file was sent";
  EXPECT_TRUE(prompter.asked.empty());
  const std::string www = server->Root() + "site/www/";
  for (const char* file : {"a.html", "b.html", "css/y.css", "img/x.png", "index.html", "vlm_data/1.vlm.php"})
    EXPECT_EQ(ReadFileBytes(www + file), ReadFileBytes(site.Web() + file)) << file;
  ExpectDrawn(window, "upload_window_finished");

  EXPECT_TRUE(ui.CloseUploadWindow());
  // Closing merely posts the deletion of a window with WA_DeleteOnClose. The posted event must be
  // delivered before Window() can be expected to be null.
  FinishClosing();
  EXPECT_EQ(ui.Window(), nullptr);
  EXPECT_EQ(ProjectStage(), kStageNormal);
  const std::string saved = site.Read("upload_log.txt");
  EXPECT_NE(saved.find("Uploaded:  6/6"), std::string::npos);
  // The PASS command stays in the saved log while the password sent with it must not appear there.
  EXPECT_NE(saved.find("PASS"), std::string::npos);
  EXPECT_EQ(saved.find(server->password()), std::string::npos);
}

TEST_F(UploadWindowTest, UncheckedRowsWithoutApplyAskBeforeUploadingAndNoSendsNothing) {
  testing::ScriptedPrompter prompter({mrNo});
  UploadWindow& window = Show();
  QAbstractItemModel& rows = Rows(window);
  // The model does not store the value given here: setData hands the row to onToggle. The rows
  // start checked, so one toggle unchecks rows 1 and 3.
  for (int row : {1, 3}) rows.setData(rows.index(row, UploadListModel::kCheck), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(rows.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(window.Stage(), UploadWindowStage::kListEdited);

  window.StartUpload();
  // An assertion rather than an expectation, because the next check reads the first question.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Upload list is changed, but changes are not applied! Continue without applying changes?");
  // After the answer No, not even the target folder may have been created.
  EXPECT_FALSE(fs::exists(site.TargetDir()));
  EXPECT_EQ(window.Stage(), UploadWindowStage::kListEdited);
}

TEST_F(UploadWindowTest, ACloseRequestMidUploadAsksExitAndTheWindowOutlivesTheRun) {
  testing::ScriptedPrompter prompter({mrYes});
  UploadWindow& window = Show();

  // The close request comes once the first file is copied.
  bool closedMidRun = true;
  QTimer watch;
  // The window is the context object, so the connection ends with it. The lambda runs inside
  // StartUpload, when the window pumps events between steps of the run.
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    if (Rows(window).index(0, UploadListModel::kState).data().toString() != "uploaded") return;
    // Stopped before the close request, so that later timer events cannot ask a second time;
    // exactly one question is expected below.
    watch.stop();
    EXPECT_TRUE(window.Uploading());
    // The flag holds the negated result: true means that CloseUploadWindow reported the window as
    // still open.
    closedMidRun = !ui.CloseUploadWindow();
    EXPECT_TRUE(window.isVisible());
  });
  // An interval of zero fires whenever events are processed, so the state of row 0 is looked at on
  // every such turn.
  watch.start(0);
  window.StartUpload();
  EXPECT_TRUE(closedMidRun) << "CloseUploadWindow said the window closed during the run";
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Exit?");
  // The copy under way completed and no further file was started.
  EXPECT_EQ(testing::FilesBelow(site.TargetDir()).size(), 1u);
  // The window has already been closed by StartUpload, but its deletion is still pending, so its
  // label can be read until FinishClosing.
  EXPECT_EQ(window.findChild<QLabel*>("statusPanel0")->text(), "Upload cancelled");
  FinishClosing();
  EXPECT_EQ(ui.Window(), nullptr);
  EXPECT_NE(site.Read("upload_log.txt").find("Uploaded:  1/6"), std::string::npos) << site.Read("upload_log.txt");
  EXPECT_EQ(ProjectStage(), kStageNormal);
}

TEST_F(UploadWindowTest, WithoutAnAccountTheSettingsAreOfferedAndNoWindowOpens) {
  WebIni()->UPLOADTODIR = false;
  WebIni()->FTPHOST = " ";
  testing::RecordingSink messages;
  testing::ModalResponder responder;
  // The answer is set up before the call, because a modal dialog would block the test until
  // something closes it.
  responder.Click("btn_Cancel");
  ui.ShowUploadDialog(true);
  EXPECT_TRUE(responder.Done());
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].title, "Project Settings");
  EXPECT_TRUE(messages.Contains("Select ftp account before uploading!"));
  EXPECT_EQ(ui.Window(), nullptr);
}

TEST_F(UploadWindowTest, ChangeAccountClosesTheWindowThenOpensTheUploadSettings) {
  UploadWindow& window = Show();
  testing::ModalResponder responder;
  // Prepared before the click for the same reason: click() runs its slots directly and comes back
  // after the dialog has closed.
  responder.Click("btn_Cancel");
  window.findChild<QPushButton*>("btnChangeAccount")->click();
  EXPECT_TRUE(responder.Done());
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].title, "Project Settings");
  FinishClosing();
  EXPECT_EQ(ui.Window(), nullptr);
  EXPECT_EQ(ProjectStage(), kStageNormal);
  // The log file is expected even though no upload was started in this window.
  EXPECT_TRUE(fs::exists(site.Folder() + "upload_log.txt"));
}

}  // namespace
}  // namespace vlm
