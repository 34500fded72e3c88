// The table import wizard on a small CSV file: the delimiters are guessed,
// the fields listed, an unchecked field left out, the order list sets the
// columns, and Next on the last step writes "import.txt" after the question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "commands/gui/tables/table_import_wizard.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::Child;

TEST(TableImportWizardGui, TheStepsWriteTheCheckedFieldsInTheirOrder) {
  testing::GuiApplication();
  testing::TempFolder folder;
  testing::RecordingSink messages;
  testing::ScriptedPrompter prompter({mrYes});
  const std::string source =
      folder.Write("people.csv", "\"name\";\"city\";\"age\"\r\n\"Ann\";\"Oslo; NO\";31\r\nBob;Rome;42\r\n");
  const std::string importFile = folder / "import.txt";
  TfrmImp wizard(importFile, -1);
  wizard.SetSource(source);
  EXPECT_EQ(Child<QComboBox>(&wizard, "cb_textdelimiter")->currentText(), "\"");
  EXPECT_EQ(Child<QComboBox>(&wizard, "cb_fielddelimiter")->currentText(), ";");

  wizard.Next();
  ASSERT_EQ(wizard.Step(), 1);
  auto* fields = Child<QListWidget>(&wizard, "lst_fields");
  ASSERT_EQ(fields->count(), 3);
  fields->item(1)->setCheckState(Qt::Unchecked);
  wizard.Next();
  ASSERT_EQ(wizard.Step(), 2);
  auto* order = Child<QListWidget>(&wizard, "lst_order");
  ASSERT_EQ(order->count(), 2);
  order->insertItem(0, order->takeItem(1));  // age first
  wizard.Next();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_EQ(wizard.ImportedRows(), 2);
  EXPECT_EQ(testing::ReadFileBytes(importFile), "31|Ann|\r\n42|Bob|\r\n");

  // Going back to the source and on again lists the fields once.
  TfrmImp again(importFile, -1);
  again.SetSource(source);
  again.Next();
  again.Previous();
  again.Next();
  auto* listedAgain = Child<QListWidget>(&again, "lst_fields");
  ASSERT_EQ(listedAgain->count(), 3);
  for (int field = 0; field < 3; ++field) listedAgain->item(field)->setCheckState(Qt::Unchecked);
  again.Next();
  EXPECT_EQ(again.Step(), 1);
  EXPECT_TRUE(messages.Contains("No Fields Selected!"));
}

}  // namespace
}  // namespace vlm
