// The Lister Data dialog's answers to its table page's requests: refused
// and accepted new fields, deletions after a question, and the flags; and
// the table page in the embedded browser posting to the dialog.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <cstdlib>
#include <memory>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/gui/datafields/lister_data_dialog.h"

namespace vlm {
namespace {

TEST(ListerDataDialog, RequestsOfTheTablePageEditTheFieldsUntilOk) {
  testing::GuiApplication();
  setenv("VELLOMAR_HOME", VLM_PROGRAM_DATA_DIR, 1);
  ResetProgramFolder();
  testing::RecordingSink messages;
  testing::ScriptedPrompter prompter({mrNo, mrYes});
  Tfrm_listerData dialog("Guestbook Data Fields", DefaultGuestbookFields(),
                         {.userInputOnly = true, .requiredColumn = true, .excludedNames = "|id|entry_id|"});
  const size_t before = dialog.Fields().size();

  dialog.HandleRequest("add", "name=Order&ftype=user+input&dummy=");
  EXPECT_TRUE(messages.Contains("\"order\" is MYSQL reserved word and can not be used as field name!"));
  dialog.HandleRequest("add", "name=123&ftype=user+input&dummy=");
  dialog.HandleRequest("add", "name=" + std::string(70, 'x') + "&ftype=user+input&dummy=");
  EXPECT_EQ(dialog.Fields().size(), before);
  EXPECT_TRUE(dialog.Changed()) << "an add request with a name counts as a change";

  dialog.HandleRequest("add", "name=my+field&ftype=user+input&dummy=");
  ASSERT_EQ(dialog.Fields().size(), before + 1);
  EXPECT_EQ(dialog.Fields().back().name, "my_field");
  const int added = static_cast<int>(before);
  dialog.HandleRequest("required", "id=" + std::to_string(added) + "&required=required");
  EXPECT_EQ(dialog.Fields().back().required, "1");

  dialog.HandleRequest("delete", "id=0");  // the built-in id field
  EXPECT_EQ(dialog.Fields().size(), before + 1);
  EXPECT_TRUE(prompter.asked.empty()) << "built-in fields are not even offered";
  dialog.HandleRequest("delete", "id=" + std::to_string(added));  // answered No
  EXPECT_EQ(dialog.Fields().size(), before + 1);
  dialog.HandleRequest("delete", "id=" + std::to_string(added));  // answered Yes
  EXPECT_EQ(dialog.Fields().size(), before);
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[0].text, "Are you sure you want to delete field: [my_field]");
  unsetenv("VELLOMAR_HOME");
  ResetProgramFolder();
}

// The table page itself in the embedded browser: a name typed into its add
// form and sent reaches the dialog as the column it becomes.
TEST(ListerDataDialog, TheTablePagesAddFormReachesTheDialog) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings = sandbox.Open();
  // The table page's frame and the reserved words come from the shipped program folder.
  setenv("VELLOMAR_HOME", VLM_PROGRAM_DATA_DIR, 1);
  ResetProgramFolder();
  TWebIni* previous = SetWebIni(settings.get());
  {
    Tfrm_listerData dialog("Guestbook Data Fields", DefaultGuestbookFields(),
                           {.userInputOnly = true, .requiredColumn = true, .excludedNames = "|id|entry_id|"});
    const size_t before = dialog.Fields().size();
    QEventLoop wait;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    bool sent = false;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
      if (dialog.Fields().size() > before || clock.elapsed() > 30000) return wait.quit();
      if (sent) return;
      dialog.chrome->page()->runJavaScript(
          "(function(){var f=document.querySelector('form[action*=\"?add\"]');if(!f)return false;"
          "f.elements['name'].value='my field';f.requestSubmit();return true;})()",
          [&sent](const QVariant& done) { sent = sent || done.toBool(); });
    });
    poll.start(100);
    wait.exec();
    ASSERT_EQ(dialog.Fields().size(), before + 1) << "the page's post reached the dialog";
    EXPECT_EQ(dialog.Fields().back().name, "my_field");
    EXPECT_EQ(dialog.Fields().back().it, "userinput");
  }
  SetWebIni(previous);
}

}  // namespace
}  // namespace vlm
