// Editing Tools ▸ Links in the running program on the sample: Hyperlink and
// the tool bar's link button make the selected word a link in one undo step,
// an internal link is picked from the page tree, an existing link opens with
// its page's current address and an emptied address takes the link away,
// Bookmark adds an anchor; the built index page holds them all (tidy -e
// clean), a link's tooltip takes its style there, and a typed script
// address is not written as a script link.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The first item of the page whose text holds Part.
int HyperlinkItemWith(const richdoc::Document& doc, const std::string& part) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).text.find(part) != std::string::npos) return i;
  return -1;
}

bool HyperlinkPageHoldsTag(const richdoc::Document& doc, const std::string& part) {
  for (const richdoc::Item& item : doc.items())
    if (item.tag.find(part) != std::string::npos) return true;
  return false;
}

// Runs the dialog steps on the properties dialog that Press opens for the
// word at offset 1 of the item holding Word.
void HyperlinkThrough(editor::IEditor& editor, const std::string& word, const std::function<void()>& press,
                      testing::ModalResponder& responder) {
  const int item = HyperlinkItemWith(editor.document(), word);
  ASSERT_GE(item, 0) << word;
  const int offset = static_cast<int>(editor.document().item(item).text.find(word)) + 1;
  ASSERT_TRUE(editor.SetCaret({{}, item, offset}));
  press();
  EXPECT_TRUE(responder.Done());
  EXPECT_TRUE(responder.unanswered.empty());
}

void TypeAddress(testing::ModalResponder& responder, const char* url) {
  responder
      .Then([url](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "Tweb_properties_frm");
        auto* edit = dialog->findChild<QLineEdit*>("ed_properties_url_uni");
        edit->clear();
        QTest::keyClicks(edit, url);
      })
      .Click("btnOk");
}

TEST(HyperlinkGui, LinksAndBookmarksReachTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QAction* hyperlink = window.findChild<QAction*>("act_toolbar_url");
    auto* linkButton = window.findChild<QToolButton*>("tb_link");
    QAction* bookmark = window.findChild<QAction*>("act_web_bookmark");
    ASSERT_NE(hyperlink, nullptr);
    ASSERT_NE(linkButton, nullptr);
    ASSERT_NE(bookmark, nullptr);
    ASSERT_TRUE(linkButton->isEnabled());
    const auto pressHyperlink = [&] { hyperlink->trigger(); };

    {
      // The link gets a tooltip on the way.
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            auto* url = dialog->findChild<QLineEdit*>("ed_properties_url_uni");
            url->clear();
            QTest::keyClicks(url, "www.example.org");
            testing::ClickButton(dialog, "btn_tooltips");
          })
          .Then([](QWidget* tooltip) {
            EXPECT_EQ(tooltip->objectName(), "Tfrm_tootltips");
            QTest::keyClicks(tooltip->findChild<QPlainTextEdit*>("memo_tooltip"), "Open every day");
          })
          .Click("btn_save")
          .Click("btnOk");
      HyperlinkThrough(editor, "Bicycle", pressHyperlink, responder);
    }
    // The tag keeps the address escaped; the page writer decodes it.
    const std::string tagged = "http://www%2Eexample%2Eorg&";
    EXPECT_TRUE(HyperlinkPageHoldsTag(editor.document(), tagged));
    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(HyperlinkPageHoldsTag(editor.document(), tagged));
    EXPECT_TRUE(editor.Redo());
    EXPECT_TRUE(HyperlinkPageHoldsTag(editor.document(), tagged));

    {
      // The sample's "English" link names its page by id; seen from the
      // root it opens with the page's own address and its place in the tree.
      testing::ModalResponder responder;
      responder.Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_properties_url_uni")->text(), "en/home.html  [English/Start/Home]");
        EXPECT_TRUE(dialog->findChild<QLabel*>("lab_intlinkchanged")->isVisible());
        EXPECT_EQ(dialog->findChild<QComboBox*>("cb_linktype")->currentIndex(), 1);
      });
      responder.Click("btnCancel");
      HyperlinkThrough(editor, "English", pressHyperlink, responder);
    }

    {
      testing::ModalResponder responder;
      responder
          .Then([](QWidget* dialog) {
            auto* types = dialog->findChild<QComboBox*>("cb_linktype");
            types->setCurrentIndex(1);
            emit types->activated(1);  // opens the picker over the dialog
          })
          .Then([](QWidget* picker) {
            EXPECT_EQ(picker->objectName(), "Tdl_IntHyperlink");
            auto* tree = picker->findChild<QTreeView*>("TreeFields_url");
            const QModelIndexList prices = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "Prices",
                                                                1, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(prices.size(), 1);
            tree->setCurrentIndex(prices.front());
          })
          .Click("btn_add")
          .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_properties_url_uni")->text(),
                      "en/prices.html  [English/Workshop/Prices]");
          })
          .Click("btnOk");
      HyperlinkThrough(editor, "repairs", pressHyperlink, responder);
    }
    EXPECT_TRUE(HyperlinkPageHoldsTag(editor.document(), "&linktype=1&linkid=27&"));

    {
      testing::ModalResponder responder;
      TypeAddress(responder, "");
      HyperlinkThrough(editor, "Deutsch", pressHyperlink, responder);
    }
    EXPECT_FALSE(editor.document().styles()->Text(editor.CurrentTextStyle()).jump) << "the link is gone";

    {
      testing::ModalResponder responder;
      responder.Then(
          [](QWidget* dialog) { QTest::keyClicks(dialog->findChild<QLineEdit*>("edit_txtName_uni"), "my mark"); });
      responder.Click("btnOk");
      HyperlinkThrough(
          editor, "Harbour Lane", [&] { bookmark->trigger(); }, responder);
    }

    {
      testing::ModalResponder responder;
      TypeAddress(responder, "javascript:alert(1)");
      HyperlinkThrough(
          editor, "old", [&] { linkButton->click(); }, responder);
    }

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    EXPECT_NE(built.find("href=\"http://www.example.org\""), std::string::npos);
    EXPECT_NE(built.find("href=\"en/prices.html\""), std::string::npos);
    EXPECT_NE(built.find("id=\"my_mark\""), std::string::npos);
    EXPECT_NE(built.find("class=\"hhint"), std::string::npos) << "the tooltip's style";
    EXPECT_NE(built.find("Open every day"), std::string::npos);
    EXPECT_EQ(built.find("href=\"javascript:alert"), std::string::npos);
    EXPECT_EQ(built.find("alert(1)\""), std::string::npos);
    EXPECT_NE(testing::ReadFileBytes(project + "bookmarks.txt").find("23|my_mark"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
