/*
 * Drives the prompt functions through their real windows. A test queues steps on the fixture's
 * responder and calls a prompt, which returns once the steps have answered it and whatever message
 * or nested prompt it opened. Steps run in the order queued, and one that leaves its window open
 * hands the same window to the next step. The responder keeps one record per step, from which
 * titles and texts are read back. The last test does without the fixture, because it needs a
 * process with no application.
 */
#include "foundation/gui/dialogs/prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "foundation/core/files/paths/open_project_link.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/gui/dialogs/prompt_dialog.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/gui/text_fit.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::Child;
using testing::ClickButton;
using testing::GuiApplication;
using testing::ModalResponder;
using testing::SetEditText;
using testing::TempFolder;

// Types a name into the main edit and presses OK.
ModalResponder::Step Type(const QString& name, const char* edit = "ed_mainedit") {
  // The name is copied since the step runs later, while edit is kept as a bare pointer and so must
  // be a string literal or something else that outlives the step. When the prompt refuses the
  // name, a message opens on top, and the next queued step has to answer that message.
  return [name, edit](QWidget* d) {
    SetEditText(d, edit, name);
    ClickButton(d, "btn_Ok");
  };
}

class PromptsTest : public ::testing::Test {
 protected:
  void SetUp() override { GuiApplication(); }
  // Catches both kinds of mismatch: a prompt that opened fewer windows than scripted leaves steps
  // over, and one that opened more leaves a window unanswered.
  void TearDown() override {
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(responder.unanswered.empty());
  }
  // An index past the end gives an empty text, so a run that was too short fails its comparison
  // instead of reading outside the list.
  QString SeenText(size_t i) const { return i < responder.seen.size() ? responder.seen[i].text : QString(); }
  ModalResponder responder;
};

TEST_F(PromptsTest, AskNameRefusesUsedAndBlankNamesAndReturnsTheNameUntouched) {
  // " home " is refused because it matches "Home" once spaces and case are ignored, and three
  // spaces count as blank. " Bob " passes and keeps its spaces. Each refusal returns to the same
  // prompt after its message, so the messages are records 1 and 3.
  responder.Then(Type(" home ")).Click("OK").Then(Type("   ")).Click("OK").Then(Type(" Bob "));
  EXPECT_EQ(AskName("New Language?", "About\r\nHome\r\n", ""), " Bob ");
  EXPECT_EQ(responder.seen.at(0).title, "New Language?");
  EXPECT_EQ(SeenText(1), "Name already used!");
  EXPECT_EQ(SeenText(3), "Please define name!");
}

TEST_F(PromptsTest, AskNameRefusedAnyWayGivesEmptyAndEnterAccepts) {
  // Three ways to refuse, one for each call below: the cancel button, a reject, and Escape in the
  // edit. None of them lets the offered name through.
  responder.Click("btn_cancel").Reject().Then([](QWidget* d) {
    QTest::keyClick(Child<QLineEdit>(d, "ed_mainedit"), Qt::Key_Escape);
  });
  EXPECT_EQ(AskName("Name?", "", "Copy Of Home"), "");
  EXPECT_EQ(AskName("Name?", "", "Copy Of Home"), "");
  EXPECT_EQ(AskName("Name?", "", "Copy Of Home"), "");

  QString shown;
  responder.Then([&](QWidget* d) {
    shown = Child<QLineEdit>(d, "ed_mainedit")->text();
    QTest::keyClick(Child<QLineEdit>(d, "ed_mainedit"), Qt::Key_Return);
  });
  EXPECT_EQ(AskName("Name?", "", "Copy Of Home"), "Copy Of Home");
  EXPECT_EQ(shown, "Copy Of Home");
}

TEST_F(PromptsTest, AskNameWithACheckCaptionAppendsTheBoxState) {
  bool shownChecked = true;
  // This step ticks the box without closing the prompt, so the Type step after it works on the
  // same window.
  responder
      .Then([&](QWidget* d) {
        auto* box = Child<QCheckBox>(d, "chBox");
        EXPECT_EQ(box->text(), "Publish");
        shownChecked = box->isChecked();
        box->setChecked(true);
      })
      .Then(Type("Bob"));
  EXPECT_EQ(AskName("Name?", "", "", "Publish", false), "Bob|TRUE");
  // The variable starts as true, so it can only be false here if the box was really read and
  // really unticked.
  EXPECT_FALSE(shownChecked);
  responder.Then(Type("Bob"));
  // The tick from the first call is not remembered; the box starts again from the false passed in.
  EXPECT_EQ(AskName("Name?", "", "", "Publish", false), "Bob|FALSE");
}

TEST_F(PromptsTest, RefusedPromptsStillHandBackTheirSecondValues) {
  responder.Then([](QWidget* d) {
    EXPECT_EQ(Child<QLineEdit>(d, "ed_sitename")->text(), "Old Site");
    EXPECT_EQ(Child<QComboBox>(d, "cmb_options")->currentText(), "ANSI");
    SetEditText(d, "ed_mainedit", "Deutsch");
    SetEditText(d, "ed_sitename", "Meine Seite");
    // Picked just before the cancel: the name comes back empty, but the site and the charset index
    // are still written to the caller's variables.
    Child<QComboBox>(d, "cmb_options")->setCurrentIndex(3);
    ClickButton(d, "btn_cancel");
  });
  int charset = 0;
  QString site = "Old Site";
  EXPECT_EQ(AskNameSiteCharset("Language Name?", "English", "Language", "Charset", "Site Name", charset, site), "");
  EXPECT_EQ(site, "Meine Seite");
  EXPECT_EQ(charset, 3);

  responder.Then([](QWidget* d) {
    SetEditText(d, "ed_sitename", "https://example.com/");
    // Closing the window counts as a refusal like the cancel button, and the link is handed back
    // all the same.
    d->close();
  });
  QString link;
  EXPECT_EQ(AskNameAndLink("Menu Entry", link), "");
  EXPECT_EQ(link, "https://example.com/");

  QString option = "unchanged";
  // "news" is not in the list, so nothing is selected, and the option comes back empty instead of
  // keeping the caller's old value.
  responder.Then([](QWidget* d) { EXPECT_EQ(Child<QComboBox>(d, "cmb_options")->currentIndex(), -1); })
      .Click("btn_cancel");
  EXPECT_EQ(AskNameWithOption("Page", "Menu Name", "blog\r\nshop\r\n", "news", option), "");
  EXPECT_EQ(option, "");
}

TEST_F(PromptsTest, ChoicePresetAndOptionPromptsReturnTheirSelection) {
  responder.Then([](QWidget* d) {
    Child<QComboBox>(d, "cmb_options")->setCurrentIndex(1);
    ClickButton(d, "Ok");
  });
  EXPECT_EQ(AskChoice("Which list?", "Bullets\r\nNumbers\r\n"), "Numbers");

  QStringList presets;
  // The first step presses OK with nothing typed, which brings the message; the last one types a
  // name into the same prompt.
  responder
      .Then([&](QWidget* d) {
        auto* combo = Child<QComboBox>(d, "cmb_presets");
        for (int i = 0; i < combo->count(); ++i) presets << combo->itemText(i);
        ClickButton(d, "btn_Ok");
      })
      .Click("OK")
      .Then(Type("Dark", "cmb_presets"));
  EXPECT_EQ(AskPresetName("Save preset", "Light|Blue\r\nGreen"), "Dark");
  // The list is split at bars and at line breaks alike, so "Light|Blue\r\nGreen" gives three
  // presets.
  EXPECT_EQ(presets, QStringList({"Light", "Blue", "Green"}));
  // Record 0 is the choice prompt and record 1 the preset prompt, which makes the message record
  // 2.
  EXPECT_EQ(SeenText(2), "Please define name!");

  QString option;
  // Only looks at the preselected entry and leaves the window open for the Type step.
  responder.Then([](QWidget* d) { EXPECT_EQ(Child<QComboBox>(d, "cmb_options")->currentText(), "shop"); })
      .Then(Type("Cart"));
  EXPECT_EQ(AskNameWithOption("Page", "Menu Name", "blog\r\nshop\r\n", "shop", option), "Cart");
  EXPECT_EQ(option, "shop");
}

// Enter confirms whichever control has the focus, Escape cancels; the preset
// box's Enter never adds the typed name as an item.
TEST_F(PromptsTest, EnterConfirmsAndEscapeCancelsEveryPrompt) {
  responder.Then([](QWidget* d) {
    auto* combo = Child<QComboBox>(d, "cmb_options");
    // Down moves from Bullets, the entry selected at the start, to Numbers.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
  });
  EXPECT_EQ(AskChoice("Which list?", "Bullets\r\nNumbers\r\n"), "Numbers");
  responder.Then([](QWidget* d) { QTest::keyClick(Child<QComboBox>(d, "cmb_options"), Qt::Key_Escape); });
  EXPECT_EQ(AskChoice("Which list?", "Bullets\r\nNumbers\r\n"), "");

  int items = 0;
  responder.Then([&](QWidget* d) {
    auto* combo = Child<QComboBox>(d, "cmb_presets");
    QTest::keyClicks(combo->lineEdit(), "Dark");
    // Counted after typing and before Enter, because an editable combo box by default adds its
    // text to the list when Return is pressed.
    items = combo->count();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->count(), items);
  });
  EXPECT_EQ(AskPresetName("Save preset", "Light|Blue"), "Dark");
  EXPECT_EQ(items, 2);
  responder.Then([](QWidget* d) { QTest::keyClick(Child<QComboBox>(d, "cmb_presets")->lineEdit(), Qt::Key_Escape); });
  EXPECT_EQ(AskPresetName("Save preset", "Light|Blue"), "");

  responder.Then([](QWidget* d) {
    QTest::keyClicks(Child<QLineEdit>(d, "ed_mainedit"), "Menu");
    QTest::keyClicks(Child<QLineEdit>(d, "ed_sitename"), "https://example.com/");
    // Key_Enter is the key on the number pad, which Qt keeps apart from Key_Return; both have to
    // confirm.
    QTest::keyClick(Child<QLineEdit>(d, "ed_sitename"), Qt::Key_Enter);
  });
  QString link;
  EXPECT_EQ(AskNameAndLink("Menu Entry", link), "Menu");
  EXPECT_EQ(link, "https://example.com/");
}

TEST_F(PromptsTest, DontShowBoxCountsHoweverTheMessageIsClosed) {
  responder.Then([](QWidget* d) {
    auto* box = Child<QCheckBox>(d, "chBox");
    EXPECT_EQ(box->text(), "Do not show this message anymore");
    // Below the message, inside the form.
    EXPECT_GE(box->mapTo(d, QPoint()).y(), Child<QLabel>(d, "label_what")->mapTo(d, QPoint()).y() +
                                               Child<QLabel>(d, "label_what")->sizeHint().height() - 1);
    // mapTo gives the lower edge of the box in the dialog's own coordinates, so the two heights
    // can be compared.
    EXPECT_LE(box->mapTo(d, QPoint(0, box->height())).y(), d->height());
    EXPECT_FALSE(Child<QPushButton>(d, "btn_cancel")->isVisible());
    EXPECT_EQ(Child<QPushButton>(d, "btn_Ok")->text(), "Got it");
    box->setChecked(true);
    // Neither button is pressed, yet the tick is reported. The second call below starts with an
    // unticked box and gives false.
    d->close();
  });
  EXPECT_TRUE(ShowMessageWithDontShow("Pages are saved when you leave them.", 200, "Got it"));
  responder.Click("Got it");
  EXPECT_FALSE(ShowMessageWithDontShow("Pages are saved when you leave them.", 200, "Got it"));
}

// At the default font and at one and a half times its size, no caption of a
// prompt is wider than its widget.
TEST_F(PromptsTest, NoTextIsCutOffAtLargerFonts) {
  // Each row opens one prompt with sample texts and drops its result, since only the layout counts
  // here. The name goes into the failure message. A new prompt needs a row of its own to be
  // covered.
  const std::vector<std::pair<const char*, std::function<void()>>> prompts = {
      {"AskName", [] { AskName("Name?", "", "", "Publish this page at once", true); }},
      {"AskNameSiteCharset",
       [] {
         int charset = 0;
         QString site;
         AskNameSiteCharset("Language Name?", "", "Language", "Charset", "Site Name", charset, site);
       }},
      {"AskNameWithOption",
       [] {
         QString option;
         AskNameWithOption("Page", "Menu Name", "blog\r\nshop\r\n", "", option);
       }},
      {"AskNameAndLink",
       [] {
         QString link;
         AskNameAndLink("Menu Entry", link);
       }},
      {"AskChoice", [] { AskChoice("Which list?", "Bullets\r\nNumbers\r\n"); }},
      {"AskPresetName", [] { AskPresetName("Save preset", "Light|Blue"); }},
      {"ShowMessageWithDontShow", [] { ShowMessageWithDontShow("Pages are saved when you leave them.", 120, "OK"); }},
  };
  for (double scale : {1.0, 1.5}) {
    // Lives for one pass of the loop, so the factor 1.5 is not stacked on an earlier scale.
    testing::ScopedFontScale font(scale);
    for (const auto& [name, open] : prompts) {
      QStringList clipped;
      // The texts are measured while the window is up, then the window is closed. Capturing
      // clipped by reference works because open() does not return before the step has run.
      responder.Then([&](QWidget* d) {
        clipped = testing::ClippedTexts(d);
        d->close();
      });
      open();
      EXPECT_TRUE(clipped.isEmpty()) << name << " at " << scale << ": " << clipped.join(", ").toStdString();
    }
  }
}

// Adds an open project whose web folder already holds one folder, images. link is declared before
// installed, so it is still there when the port is taken down.
class AddDirectoryTest : public PromptsTest {
 protected:
  void SetUp() override {
    PromptsTest::SetUp();
    link.webFolder = project / "web/";
    // The file is there only so that web/images exists.
    project.Write("web/images/.keep", "");
  }
  // Opens the folder prompt, types `name` into the nested name prompt.
  static ModalResponder::Step AddFolder() {
    // The click does not return until the nested prompt has closed, so the steps queued after this
    // one run inside it.
    return [](QWidget* d) { Child<QToolButton>(d, "btn_addDirectory")->click(); };
  }
  TempFolder project;
  InMemoryProjectLink link;
  ScopedPort<OpenProjectLink> installed{setOpenProjectLink, link};
};

TEST_F(AddDirectoryTest, OnlyAPlainFolderNameBecomesAFolderOfTheWebFolder) {
  QStringList items;
  responder.Then(AddFolder()).Then(Type("../x")).Click("OK");
  responder.Then(AddFolder()).Then(Type("a/b")).Click("OK");
  responder.Then(AddFolder()).Then(Type(".hidden")).Click("OK");
  // A name already in use, here images in other letters, keeps the nested prompt open after the
  // message, so it takes an extra cancel. The three names above are no plain folder names, and
  // their message ends the nested prompt.
  responder.Then(AddFolder()).Then(Type("IMAGES")).Click("OK").Click("btn_cancel");
  responder.Then(AddFolder()).Then(Type("News")).Then([&](QWidget* d) {
    auto* combo = Child<QComboBox>(d, "cmb_options");
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    ClickButton(d, "btn_cancel");
  });
  QString option;
  EXPECT_EQ(AskNameWithOption("Page", "Menu Name", "shop\r\nblog\r\n", "", option), "");
  // "News" becomes news in lower case, is selected at once, and is handed back although the page
  // prompt is cancelled.
  EXPECT_EQ(option, "news");
  // The list is sorted, whatever the order passed in: shop came before blog.
  EXPECT_EQ(items, QStringList({"blog", "news", "shop"}));
  // The folder is made as soon as its name is accepted, and cancelling the page prompt does not
  // remove it.
  EXPECT_TRUE(project.Exists("web/news"));
  EXPECT_FALSE(project.Exists("x"));
  EXPECT_FALSE(project.Exists("web/a"));
  EXPECT_FALSE(project.Exists("web/.hidden"));
  // Guards the direct indexing below. The first three names take three steps each, records 0 to 8,
  // so the fourth name's message is record 9 + 2 = 11.
  ASSERT_GE(responder.seen.size(), 12u);
  EXPECT_EQ(responder.seen[1].title, "New directory?");
  EXPECT_TRUE(SeenText(2).contains("is not a folder name")) << SeenText(2).toStdString();
  EXPECT_EQ(SeenText(11), "Name already used!");
}

TEST_F(AddDirectoryTest, AFolderThatCannotBeCreatedIsReportedAndTheListStaysAsItWas) {
  // The parent folder does not exist and is not created along the way, so making news inside it
  // fails.
  link.webFolder = project / "missing/web/";
  // Starts at a count no list can have, so a step that never ran cannot pass for one entry.
  int count = -1;
  responder.Then(AddFolder()).Then(Type("news")).Click("OK").Then([&](QWidget* d) {
    count = Child<QComboBox>(d, "cmb_options")->count();
    ClickButton(d, "btn_cancel");
  });
  QString option;
  AskNameWithOption("Page", "Menu Name", "shop\r\n", "", option);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(SeenText(2).contains("missing/web/news")) << SeenText(2).toStdString();
}

TEST_F(AddDirectoryTest, WithoutAnOpenProjectTheButtonIsDisabled) {
  // An empty web folder is how the prompt sees that no project is open.
  link.webFolder.clear();
  responder.Then([](QWidget* d) {
    EXPECT_FALSE(Child<QToolButton>(d, "btn_addDirectory")->isEnabled());
    ClickButton(d, "btn_cancel");
  });
  QString option;
  AskNameWithOption("Page", "Menu Name", "shop\r\n", "", option);
}

TEST(PromptsDeathTest, WithoutAnApplicationPromptsAreEmpty) {
  // The threadsafe style starts the test program afresh for the child process, so no application
  // left by an earlier test is present in it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only if both hold: AskName gives an empty name rather than the offered
  // "x", and the message reports an unticked box.
  EXPECT_EXIT(std::exit(AskName("Name?", "", "x").isEmpty() && !ShowMessageWithDontShow("m", 200, "Ok") ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vlm
