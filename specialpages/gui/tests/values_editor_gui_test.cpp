// The values editor's form in the embedded browser: a value typed into the
// page comes back intact as a pair, whatever it holds, and the page goes
// with the dialog; Cancel gives back the text it was opened with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/gui/values_editor/values_editor_dialog.h"

namespace vlm::sp_panel {
namespace {

// The keys section lists the form's names and the EN section holds their English texts, so the
// arguments "keys" and "EN" given to Setup below must match these two headings.
constexpr const char* kTestLabels = "[keys]\r\na|b|\r\n[END]\r\n[EN]\r\na=English a\r\nb=English b\r\n[END]\r\n";

// Waits for the form, runs Script in it, then presses OK.
void TypeIntoFormThenOk(ValuesEditorDialog& dialog, const QString& script) {
  auto* poll = new QTimer(&dialog);
  auto* clock = new QElapsedTimer();
  clock->start();
  // Everything up to the OK click runs inside dialog.exec(), so the timer has to be started before
  // that call.
  QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, poll, clock, script] {
    if (clock->elapsed() > 60000) {  // never hang the test
      poll->stop();
      dialog.reject();
      return;
    }
    // Until the page has loaded, the answer is "undefined" and the next tick asks again. Answers
    // come later than the questions, so two may be under way at once; the isActive check lets just
    // the first one run the script.
    dialog.chrome->page()->runJavaScript("typeof submitF", [&dialog, poll, script](const QVariant& type) {
      if (type.toString() != "function" || !poll->isActive()) return;
      poll->stop();
      // OK is clicked from the script's own callback, since runJavaScript returns before the value
      // has been typed in.
      dialog.chrome->page()->runJavaScript(script, [&dialog](const QVariant&) { dialog.btn_Ok->click(); });
    });
  });
  // QElapsedTimer is no QObject and cannot have the dialog as its parent, so it is deleted when
  // the dialog finishes, whether accepted or rejected.
  QObject::connect(&dialog, &QDialog::finished, [clock] { delete clock; });
  poll->start(50);
}

TEST(ValuesEditorGui, ATypedValueComesBackIntactAsAPair) {
  testing::GuiApplication();
  browser::PrepareBrowserEngine();
  testing::ScopedProgramFolder shipped(testing::BuiltProgramFolder());
  testing::TempFolder project;
  std::string page;
  {
    ValuesEditorDialog dialog(project.path());
    dialog.Setup({kTestLabels, "keys", "", "", true, "EN"}, "test_labels.ini", "", "test labels", -1);
    dialog.BuildForm("\"a\"=>\"x\"", "");
    page = dialog.PageFile();
    EXPECT_TRUE(std::filesystem::exists(page));
    // The value holds the characters that separate fields in a form post and items in a pair list;
    // b starts out empty because the initial values name only a.
    TypeIntoFormThenOk(dialog, "document.getElementsByName('b')[0].value='x&y=z, \"q\"';");
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), "\"a\"=>\"x\",\"b\"=>\"x&y=z, &quot;q&quot;\"");
  }
  EXPECT_FALSE(std::filesystem::exists(page)) << "the form page goes with the dialog";
}

TEST(ValuesEditorGui, CancelGivesBackTheTextItWasOpenedWith) {
  testing::GuiApplication();
  browser::PrepareBrowserEngine();
  testing::SettingsSandbox sandbox;
  auto settings = sandbox.Open();
  TWebIni* before = SetWebIni(settings.get());
  auto* cancel = new QTimer();
  // EditLabelSet blocks in its own modal loop, so the click on Cancel must come from a timer
  // started beforehand.
  QObject::connect(cancel, &QTimer::timeout, [cancel] {
    auto* dialog = qobject_cast<ValuesEditorDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    cancel->stop();
    dialog->btn_Cancel->click();
  });
  cancel->start(20);
  LabelSetEdit edit;
  edit.presetFile = "test_labels.ini";
  edit.keysSection = "keys";
  edit.caption = "test labels";
  edit.initialValues = "\"a\"=>\"kept\"";
  EXPECT_EQ(EditLabelSet(edit), "\"a\"=>\"kept\"");
  // EditLabelSet also returns the initial values when no project is open; only the stopped timer
  // shows that a dialog really appeared.
  EXPECT_FALSE(cancel->isActive()) << "the editor opened and was cancelled";
  delete cancel;
  SetWebIni(before);
}

}  // namespace
}  // namespace vlm::sp_panel
