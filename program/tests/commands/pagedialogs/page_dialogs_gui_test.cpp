// The page dialogs of Page Settings in the running program on the sample:
// "Page Background" gives the intro page a colour and a picture (copied into
// the project's images with blanks turned into "_"), "Get keywords from
// page." makes two words of the home page its keywords, "Advanced Settings"
// turns the home page right to left; a build puts all of it into the page (tidy -e
// clean, the picture beside it), and "Reset To Template Default" takes the
// page's own background away again. "Page Protection" protects a page, whose
// plain page file goes.
// "Restore page from back-up" lists a page's backups with their dates and
// puts the chosen one into the page; the only one comes back at once.
// "Save Page Layout Preset" keeps a page with its picture as a preset of its
// kind, which "Page Layout Presets" of another page of that kind puts into
// that page once the user confirms. A form page's preset keeps its submit
// page in a file of that kind, which goes into the submit page of the form
// it is applied to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "commands/core/pagefiles/page_backups.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/dialogs/page_layouts.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "properties/gui/panels/background_group.h"
#include "shell/gui/page_editor/editor_popup_menu.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/project_ports.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The tests rely on this record being the page that the build writes to web/en/home.html.
constexpr int kKeywordsHomePage = 24;  // English, in the folder "en"
// This record is built as web/en/prices.html, a plain file whose disappearance the test checks
// after protecting the page.
constexpr int kProtectedPricesPage = 27;

// Answers the program's request for a picture with a path the test sets beforehand, so no file
// dialog has to be driven.
class PageDialogsPictureChooser final : public PictureChooser {
 public:
  // The argument is ignored; whatever stands in chosen at the time of the call is returned.
  std::string SelectPictureFile(const std::string&) override { return chosen; }
  std::string chosen;
};

// Reads the record the table stands on, so the index page has to be selected when this is called;
// otherwise another page's tag comes back.
std::string IndexBodyTag() { return dm().tabWeb.FieldByName("W_PAGEBODYTAG").AsString(); }

// Checks the keyword list's entries of these words; false when one is missing.
bool CheckKeywords(QWidget* dialog, const std::vector<QString>& words) {
  // When the dialog has no such list, the loop's condition ends it at once, found stays 0 and the
  // caller gets false for a non-empty word list.
  auto* list = dialog->findChild<QListWidget*>("list_keywords");
  int found = 0;
  for (int i = 0; list && i < list->count(); ++i) {
    // The comparison uses the item's user data and is case-sensitive, so "teapot" does not match
    // an entry kept as "Teapot".
    for (const QString& word : words)
      if (list->item(i)->data(Qt::UserRole).toString() == word) {
        list->item(i)->setCheckState(Qt::Checked);
        ++found;
      }
  }
  // Matches are counted, not words ticked off: {"teapot", "saucepan"} needs exactly 2. A word
  // listed twice would make 3 and fail too, which also guards against repeated entries.
  return found == static_cast<int>(words.size());
}

// The context menu's Page Layout Presets entry of that name for pages of the kind.
QAction* LayoutPresetEntry(EditorPopupMenu& popup, int pageType, const QString& name) {
  // The submenu has to be filled for the kind first, because its actions are what the search below
  // goes through.
  popup.FillLayoutPresets(pageType);
  for (QAction* item : popup.layoutPresets->actions())
    if (item->text() == name) return item;
  // Null tells the caller that no preset of that name is offered for the kind; the tests assert on
  // it before triggering the entry.
  return nullptr;
}

// Uses EXPECT_NE because the ASSERT macros return without a value and so do not compile in a
// function that returns a pointer.
props::TBackgroundGroup* BackgroundPanelOf(QWidget* dialog) {
  auto* panel = dialog->findChild<props::TBackgroundGroup*>("group_background");
  EXPECT_NE(panel, nullptr);
  return panel;
}

// Goes through the settings first, builds once, checks the written files, and only then resets the
// background and protects a page. The order matters: a reset before the build would leave no
// colour or picture to find in index.html.
TEST(PageDialogsGui, PageBackgroundColourAndPictureReachTheBuiltPage) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  // Gathers the messages the program reports; the test ends by expecting none.
  testing::RecordingSink messages;
  const std::string project = sample.Project();
  testing::TempFolder pictures;
  // A real JPEG is written, under a name with a blank so that the renaming on import is exercised.
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(QString::fromStdString(pictures.path() + "sea wave.jpg"), "JPG"));
  PageDialogsPictureChooser chooser;
  chooser.chosen = pictures.path() + "sea wave.jpg";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // The slot is a local of the callback, so the chooser stays installed for all the dialog steps
    // and is released when the callback returns.
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.Ribbon().ShowPage("Page Settings");
    auto* background = window.findChild<QToolButton*>("btn_pagebackground");
    ASSERT_NE(background, nullptr);

    QString pictureShown;
    testing::ModalResponder responder;
    // The answers are queued before the click because a modal dialog holds up click() until it
    // closes. The first answer opens the picture dialog from within the background dialog, the
    // second confirms that picture, and the third is back in the background dialog, now with the
    // picture's name filled in.
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Page Background");
          BackgroundPanelOf(dialog)->ImageButton->click();  // opens the picture factory
        })
        .Click("btn_Ok")  // the picture as it is
        .Then([&](QWidget* dialog) {
          props::TBackgroundGroup* panel = BackgroundPanelOf(dialog);
          // Read while the dialog is still open and checked after it has closed.
          pictureShown = panel->BgImage->text();
          panel->BgColor->setText("ffcc00");
          testing::ClickButton(dialog, "btn_Ok");
        });
    background->click();
    EXPECT_TRUE(responder.Done());
    // "sea wave.jpg" has become "sea_wave.jpg", the same name under which the copy lies in the
    // project's images.
    EXPECT_EQ(pictureShown, "sea_wave.jpg");
    EXPECT_TRUE(std::filesystem::exists(project + "images/sea_wave.jpg"));
    const std::string tag = IndexBodyTag();
    EXPECT_TRUE(tag.starts_with("style=\"")) << tag;
    EXPECT_NE(tag.find("ffcc00"), std::string::npos) << tag;
    // The tag names the picture without the images folder, which fits the built site, where the
    // picture lies in the same folder as index.html.
    EXPECT_NE(tag.find("url(sea_wave.jpg)"), std::string::npos) << tag;

    MainWebTree()->SelectPageById(kKeywordsHomePage);
    QApplication::processEvents();
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    // Three spellings of one word and a second word: the list has to fold the first three into
    // "teapot" for the check below to count exactly two matches.
    host->Editor().InsertText("Teapot teapot. TEAPOT saucepan ");
    // Starts as false so that the test also fails when the Keywords dialog never opens.
    bool keywordsChecked = false;
    testing::ModalResponder keywords;
    keywords.Then([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Keywords");
      keywordsChecked = CheckKeywords(dialog, {"teapot", "saucepan"});
      testing::ClickButton(dialog, "btn_Ok");
    });
    window.findChild<QPushButton*>("btn_getkeywords")->click();
    EXPECT_TRUE(keywordsChecked) << "the page's words are listed lower-cased";
    EXPECT_EQ(dm().tabWeb.FieldByName("W_METAKEYWORDS").AsString(), "teapot, saucepan");

    testing::ModalResponder advanced;
    advanced.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Advanced Page Settings");
      dialog->findChild<QComboBox*>("cb_mode")->setCurrentText("Right To Left");
      testing::ClickButton(dialog, "btn_Ok");
    });
    window.findChild<QToolButton*>("btn_advancedsettings")->click();
    EXPECT_TRUE(dm().tabWeb.FieldByName("W_BIDI").AsBoolean());

    // Has to come after all three settings, since the files read below would otherwise still be
    // those of the sample's earlier build.
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string html = testing::ReadFileBytes(index);
    EXPECT_NE(html.find("ffcc00"), std::string::npos);
    EXPECT_NE(html.find("sea_wave.jpg"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(project + "web/sea_wave.jpg")) << "the picture lies beside the page";
    const std::string home = project + "web/en/home.html";
    const std::string homeHtml = testing::ReadFileBytes(home);
    // The quotes belong to the searched text, so the two words must be a whole attribute value and
    // not part of a longer keyword list.
    EXPECT_NE(homeHtml.find("\"teapot, saucepan\""), std::string::npos) << homeHtml;
    EXPECT_NE(homeHtml.find("rtl"), std::string::npos) << "right to left";
    const testing::CommandResult homeTidy = testing::RunCommand("tidy -e -q \"" + home + "\"");
    // tidy exits with 0 for a clean page, 1 for warnings and 2 for errors, so warnings are let
    // through and errors are not.
    EXPECT_LT(homeTidy.exitCode, 2) << homeTidy.output;
    const std::string savedTable = testing::ReadFileBytes(project + "Web.xml");
    EXPECT_NE(savedTable.find("W_BIDI=\"TRUE\""), std::string::npos) << "the build saved the table";
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;

    // Back to the index page, because both the background button and IndexBodyTag work on the
    // selected page.
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder reset;
    // The first click clears the page's own background in the dialog, and the second confirms it.
    reset.Click("btn_restore_Default").Click("btn_Ok");
    background->click();
    EXPECT_EQ(IndexBodyTag(), "") << "the template's background shows again";

    MainWebTree()->SelectPageById(kProtectedPricesPage);
    QApplication::processEvents();
    const std::string prices = project + "web/en/prices.html";
    // Without this the later check that the file is gone would also pass for a page that had never
    // been built.
    ASSERT_TRUE(std::filesystem::exists(prices));
    testing::ModalResponder protection;
    protection.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Page Protection");
      dialog->findChild<QComboBox*>("cb_protection")->setCurrentIndex(1);
      testing::ClickButton(dialog, "btn_Ok");
    });
    auto* protect = window.findChild<QToolButton*>("btn_pageprotection");
    protect->click();
    EXPECT_TRUE(dm().tabWeb.FieldByName("W_PROTECT").AsBoolean());
    EXPECT_EQ(protect->text(), "Page Protection (on)");
    // No build runs between the click and this check, so confirming the protection must itself
    // remove the plain file.
    EXPECT_FALSE(std::filesystem::exists(prices)) << "a protected page is built as a script";
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  // The callback runs inside this call, which is why it may capture the test's locals by
  // reference; closing the window at its end lets the call return.
  ASSERT_EQ(RunVellomar(options), 0);
}

// A page document holding one paragraph of Text.
std::string BackupDocument(const std::string& text) {
  // Saved in the form the page table keeps, so the result can serve as a backup file and be
  // compared with W_PAGE as it stands.
  richdoc::Document page;
  richdoc::Item paragraph;
  paragraph.text = text;
  page.Append(paragraph);
  return richdoc::SaveVdoc(page);
}

// Covers three cases by page: 25 has three backups to choose from, 26 has none, and 27 has a
// single one that is no page document.
TEST(PageDialogsGui, PageBackupsAreListedWithTheirDatesAndRestored) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  testing::RecordingSink messages;
  const std::string project = sample.Project();

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::string folder = OpenProjectBackupFolder();
    ASSERT_FALSE(folder.empty());
    EnsureFolder(folder);
    // Kept in a variable because the restored record is later compared with it byte for byte.
    const std::string chosen = BackupDocument("Backup two of the repairs");
    // The suffix after .rvf gives the backup's number: 25.rvf is listed as backup0, 25.rvf1 as
    // backup1 and 25.rvf2 as backup2.
    SaveBinaryFileIfChanged(folder + "25.rvf", BackupDocument("Backup zero"));
    SaveBinaryFileIfChanged(folder + "25.rvf1", BackupDocument("Backup one"));
    SaveBinaryFileIfChanged(folder + "25.rvf2", chosen);
    SaveBinaryFileIfChanged(folder + "27.rvf", "no page document");
    auto* popup = window.findChild<EditorPopupMenu*>();
    ASSERT_NE(popup, nullptr);
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);

    MainWebTree()->SelectPageById(25);
    QApplication::processEvents();
    QStringList listed;
    testing::ModalResponder responder;
    responder.Then([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Page Backups");
      auto* list = dialog->findChild<QListWidget*>("lb_pagebackups");
      for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
      // Rows count from 0, so row 2 is backup2, the one whose text differs from what a default
      // choice of the first row would restore.
      list->setCurrentRow(2);
      testing::ClickButton(dialog, "btn_Ok");
    });
    popup->restoreBackup->trigger();
    // An ASSERT, because the loop below indexes the entries 0 to 2.
    ASSERT_EQ(listed.size(), 3);
    // Only the start of each entry is compared, as the date changes with every run; for i = 2 it
    // must begin with "backup2 20".
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(listed[i].startsWith(QString("backup%1 20").arg(i))) << listed[i].toStdString();
    // The editor and the stored record are checked separately, since a restore has to reach both.
    EXPECT_NE(editor::DocumentPlainText(host->Editor().document()).find("Backup two of the repairs"),
              std::string::npos);
    EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), chosen);

    MainWebTree()->SelectPageById(26);  // leaving the page stores it
    QApplication::processEvents();
    popup->restoreBackup->trigger();
    EXPECT_TRUE(messages.Contains("Backup not available for this page!"));

    MainWebTree()->SelectPageById(27);
    QApplication::processEvents();
    const std::string before = dm().tabWeb.FieldByName("W_PAGE").AsString();
    popup->restoreBackup->trigger();  // the only backup comes at once, but it is damaged
    // A backup that cannot be read must not replace the page, so the record still holds what it
    // held before.
    EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), before);
    // One message comes from page 26 without a backup and one from the damaged backup of page 27;
    // restoring page 25 adds none.
    EXPECT_EQ(messages.messages.size(), 2u);

    // Page 27 is selected by now, so this also shows that the text restored into page 25 was
    // stored and did not live in the editor alone.
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    EXPECT_NE(testing::ReadFileBytes(project + "web/en/repairs.html").find("Backup two of the repairs"),
              std::string::npos);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Page 26 is saved as a preset and page 28, of the same kind, receives it; the build then shows
// the text in about.html.
TEST(PageDialogsGui, APageSavedAsLayoutPresetIsOfferedForPagesOfItsKind) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  testing::RecordingSink messages;
  // Holds one Yes, for the single question that applying the preset asks.
  testing::ScriptedPrompter questions({mrYes});
  const std::string project = sample.Project();

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* popup = window.findChild<EditorPopupMenu*>();
    ASSERT_NE(popup, nullptr);
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    MainWebTree()->SelectPageById(26);
    QApplication::processEvents();
    host->Editor().InsertText("Preset wheels text ");

    testing::ModalResponder naming;
    naming.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Name for preset?");
      // Types a new name into the combo box instead of picking an existing preset.
      dialog->findChild<QComboBox*>("cmb_presets")->setEditText("Workshop");
      testing::ClickButton(dialog, "btn_Ok");
    });
    popup->savePreset->trigger();
    // The suffix carries the page kind, padded to two digits: kind 0 gives .r00, while the form
    // test below meets .r18 and .r117.
    const std::string preset = PageLayoutFolder() + "Workshop.r00";
    ASSERT_TRUE(std::filesystem::exists(preset));
    // Read before the preset is applied, so that page 28 can be compared with the exact bytes of
    // the file.
    const std::string stored = testing::ReadFileBytes(preset);
    EXPECT_NE(stored.find("Preset wheels text"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(PageLayoutFolder() + "images/"));

    MainWebTree()->SelectPageById(28);
    QApplication::processEvents();
    QAction* entry = LayoutPresetEntry(*popup, 0, "Workshop");
    ASSERT_NE(entry, nullptr) << "the preset is offered for pages of its kind";
    entry->trigger();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, "This will replace all data on current page. Continue?");
    EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), stored);
    EXPECT_NE(editor::DocumentPlainText(host->Editor().document()).find("Preset wheels text"), std::string::npos);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string about = project + "web/en/about.html";
    EXPECT_NE(testing::ReadFileBytes(about).find("Preset wheels text"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + about + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Gives a record of the sample another kind and, when Content is not empty,
// that document.
void ReshapeRecord(int pageId, int pageType, const std::string& content = {}) {
  // Works through the second view of the page table, so the record selected in tabWeb is not moved
  // by the lookup.
  Dataset& lookup = dm().tabWeb_clone;
  ASSERT_TRUE(LocatePage(lookup, pageId));
  lookup.Edit();
  lookup.FieldByName("W_PAGETYPE").SetInteger(pageType);
  // Empty content leaves the record's own document alone, so only the kind changes.
  if (!content.empty()) lookup.FieldByName("W_PAGE").SetString(content);
  lookup.Post();
}

// Gives an empty string for a page that does not exist. It moves the cursor of tabWeb_clone but
// not that of tabWeb.
std::string StoredPage(int pageId) {
  Dataset& lookup = dm().tabWeb_clone;
  return LocatePage(lookup, pageId) ? lookup.FieldByName("W_PAGE").AsString() : std::string();
}

// Kind 18 is the form and kind 117 its submit page. The preset is saved from the pair 26 and 27
// and applied to the pair 28 and 29, so both halves have to travel.
TEST(PageDialogsGui, AFormPagePresetCarriesItsSubmitPage) {
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  testing::RecordingSink messages;
  testing::ScriptedPrompter questions({mrYes});

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* popup = window.findChild<EditorPopupMenu*>();
    ASSERT_NE(popup, nullptr);
    // Two forms, each with its submit page right after it.
    const std::string submitPage = StoredPage(25);
    // The records are reshaped before page 26 is selected, so that the page is opened as a form.
    ReshapeRecord(26, 18);
    ReshapeRecord(27, 117, submitPage);
    ReshapeRecord(28, 18);
    // No content is given, so page 29 keeps its own document and can equal submitPage later only
    // if the preset brought it there.
    ReshapeRecord(29, 117);
    MainWebTree()->SelectPageById(26);
    QApplication::processEvents();

    testing::ModalResponder naming;
    naming.Then([](QWidget* dialog) {
      dialog->findChild<QComboBox*>("cmb_presets")->setEditText("Order");
      testing::ClickButton(dialog, "btn_Ok");
    });
    popup->savePreset->trigger();
    ASSERT_TRUE(std::filesystem::exists(PageLayoutFolder() + "Order.r18"));
    ASSERT_TRUE(std::filesystem::exists(PageLayoutFolder() + "Order.r117"));
    // The submit page goes into the preset file unchanged, byte for byte.
    EXPECT_EQ(testing::ReadFileBytes(PageLayoutFolder() + "Order.r117"), submitPage);
    const std::string form = testing::ReadFileBytes(PageLayoutFolder() + "Order.r18");

    MainWebTree()->SelectPageById(28);
    QApplication::processEvents();
    QAction* entry = LayoutPresetEntry(*popup, 18, "Order");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), form);
    // Writing the submit page means touching record 29, which must not leave the user's selection
    // there.
    EXPECT_EQ(PageIdOf(dm().tabWeb), 28) << "the current page stays";
    EXPECT_EQ(StoredPage(29), submitPage);
    // Puts the lookup view on page 29 explicitly, because the field read next belongs to whatever
    // record that view stands on.
    ASSERT_TRUE(LocatePage(dm().tabWeb_clone, 29));
    EXPECT_TRUE(dm().tabWeb_clone.FieldByName("W_CHANGED").AsBoolean()) << "the submit page is built again";
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
