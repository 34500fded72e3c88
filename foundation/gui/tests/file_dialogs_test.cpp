/*
 * Checks the file chooser functions through the windows they open. A test queues steps on a
 * ModalResponder and then calls a chooser function, which blocks until a step has accepted or
 * rejected the dialog, so the steps must be queued before the call. Real files in a temporary
 * folder give the chooser names it can accept, and results are compared as full paths. The filter
 * conversion needs no window and is checked from a table.
 */
#include "foundation/gui/dialogs/file_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ModalResponder;
using testing::TempFolder;

// Types names into the chooser's name box ("\"a.png\" \"b.png\"" for two) and accepts.
ModalResponder::Step Choose(const QString& names) {
  // The names are captured by value because the step runs later, inside the chooser's own event
  // loop. accept is protected in QFileDialog, so it is invoked by name.
  return [names](QWidget* d) {
    d->findChild<QLineEdit*>("fileNameEdit")->setText(names);
    QMetaObject::invokeMethod(d, "accept");
  };
}

TEST(FileDialogs, FilterPairsBecomeTheChoosersFilter) {
  const std::pair<QString, QString> cases[] = {
      {"Pictures|*.png;*.jpg|All files|*.*|", "Pictures (*.png *.jpg);;All files (*.*)"},
      {"Text|*.txt", "Text (*.txt)"},        // the last bar may be missing
      {"Odd||Text|*.txt|", "Text (*.txt)"},  // a pair without patterns is dropped
      {"", ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(FileDialogFilter(filter), expected) << filter.toStdString();
}

TEST(FileDialogs, MultiSelectGivesTheFullPathsJoinedByCommas) {
  TempFolder dir;
  dir.Write("a.png", "a");
  dir.Write("b.png", "b");
  // The last character of the path is cut off so that folder + "/a.png" has a single separator.
  const QString folder = QString::fromStdString(dir.path()).chopped(1);
  ModalResponder responder;
  // One answer for each of the three calls below, in order: two names, one name, a refusal that
  // gives an empty string.
  responder.Then(Choose("\"a.png\" \"b.png\"")).Then(Choose("b.png")).Reject();
  EXPECT_EQ(SelectFile(folder, nullptr, "Add pictures", "Pictures|*.png|", true),
            folder + "/a.png," + folder + "/b.png");
  EXPECT_EQ(SelectFile(folder, nullptr, "Add pictures", "Pictures|*.png|", false), folder + "/b.png");
  EXPECT_EQ(SelectFile(folder, nullptr, "Add pictures", "Pictures|*.png|", false), "");
  EXPECT_TRUE(responder.Done());
}

TEST(FileDialogs, SaveDialogAddsTheDefaultExtensionAndStartsEmpty) {
  TempFolder dir;
  const QString folder = QString::fromStdString(dir.path()).chopped(1);
  ModalResponder responder;
  // The question mark tells a step that never ran from a name box that was really empty.
  QString startName = "?";
  responder.Then([&](QWidget* d) {
    startName = d->findChild<QLineEdit*>("fileNameEdit")->text();
    // Choose only builds a step, so it is run here at once on the same dialog. "backup" has no
    // extension and comes back as backup.zip.
    Choose("backup")(d);
  });
  FileDialogRequest request;
  request.open = false;
  request.defaultExt = "zip";
  request.initialFolder = folder;
  QString fileName = "old.zip";
  ASSERT_TRUE(ExecuteFileDialog(nullptr, request, fileName));
  EXPECT_EQ(fileName, folder + "/backup.zip");
  EXPECT_EQ(startName, "");
}

TEST(FileDialogs, PictureChooserOffersEveryReadableFormatAndSkipsAMissingFolder) {
  TempFolder dir;
  const QString folder = QString::fromStdString(dir.path()).chopped(1);
  QString title, firstFilter, shownFolder;
  ModalResponder responder;
  responder.Then([&](QWidget* d) {
    auto* chooser = qobject_cast<QFileDialog*>(d);
    title = chooser->windowTitle();
    firstFilter = chooser->nameFilters().value(0);
    shownFolder = chooser->directory().absolutePath();
    chooser->reject();
  });
  EXPECT_EQ(SelectPictureFile(nullptr, folder + "/missing"), "");
  EXPECT_EQ(title, "Select Picture.");
  EXPECT_TRUE(firstFilter.contains("*.png")) << firstFilter.toStdString();
  EXPECT_TRUE(firstFilter.contains("*.jpg")) << firstFilter.toStdString();
  // Only the missing folder is ruled out; the folder shown in its place is left open.
  EXPECT_NE(shownFolder, folder + "/missing");
}

}  // namespace
}  // namespace vlm
