// Links that open their target in a window of their own, made in the
// running program on the sample: Hyperlink on a word, "Popup" or "Multibox"
// chosen from the target list, and that window's options set through the
// button the choice shows. The options come back when the link is opened
// again, and on the built page, in the browser, the pop-up link opens a
// window of its size and the multibox link its page in a box of its size.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/testing/command_output.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/sample_run.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"

namespace vlm {
namespace {

using testing::Child;

// The link tag of the first item holding Word.
std::string LinkTagOn(const richdoc::Document& doc, const std::string& word) {
  for (const richdoc::Item& item : doc.items())
    if (item.text.find(word) != std::string::npos) return item.tag;
  return {};
}

// Hyperlink with the caret inside Word, answered by the responder's steps.
void HyperlinkOn(testing::SampleRun& run, const std::string& word, testing::ModalResponder& responder) {
  editor::EditorCore& editor = run.host.Editor();
  const richdoc::Document& doc = editor.document();
  for (int i = 0; i < doc.count(); ++i)
    if (const size_t at = doc.item(i).text.find(word); at != std::string::npos) {
      ASSERT_TRUE(editor.SetCaret({{}, i, static_cast<int>(at) + 1}));
      run.window.findChild<QAction*>("act_toolbar_url")->trigger();
      EXPECT_TRUE(responder.Done()) << word;
      EXPECT_TRUE(responder.unanswered.empty()) << word;
      return;
    }
  ADD_FAILURE() << "no " << word << " on the page";
}

QPushButton* WindowOptions(QWidget* dialog) { return Child<QPushButton>(dialog, "btn_popup_properties"); }

// Types the address, picks the target entry from the list as a user does,
// and presses the button that shows for it, with its caption.
void LinkOpeningWindow(QWidget* dialog, const char* address, int target, const char* caption) {
  testing::SetEditText(dialog, "ed_properties_url_uni", address);
  EXPECT_FALSE(WindowOptions(dialog)->isVisible()) << "no window options for a link opening in place";
  auto* targets = Child<QComboBox>(dialog, "cmb_url_target");
  targets->setCurrentIndex(target);
  emit targets->activated(target);
  ASSERT_TRUE(WindowOptions(dialog)->isVisible()) << caption;
  EXPECT_EQ(WindowOptions(dialog)->text().toStdString(), caption);
  WindowOptions(dialog)->click();
}

TEST(LinkWindowsGui, PopupAndMultiboxLinksKeepTheirOptionsAndOpenOnTheBuiltPage) {
  const auto makeLinks = [](testing::SampleRun& run) {
    {
      testing::ModalResponder responder;
      responder.Then([](QWidget* dialog) { LinkOpeningWindow(dialog, "en/prices.html", 3, "POPUP PROPERTIES"); })
          .Then([](QWidget* popup) {
            EXPECT_EQ(popup->objectName(), "Tweb_popup_frm");
            testing::SetEditText(popup, "ed_popwidth", "400");
            testing::SetEditText(popup, "ed_popheight", "300");
            testing::SetEditText(popup, "ed_poptitle", "Prices");
            Child<QCheckBox>(popup, "chb_closeafter")->setChecked(true);
            testing::SetEditText(popup, "ed_popseconds", "5");
          })
          .Click("btn_save")
          .Click("btnOk");
      HyperlinkOn(run, "Bicycle", responder);
    }
    {
      testing::ModalResponder responder;
      responder.Then([](QWidget* dialog) { LinkOpeningWindow(dialog, "en/prices.html", 6, "MULTIBOX PROPERTIES"); })
          .Then([](QWidget* multibox) {
            EXPECT_EQ(multibox->objectName(), "Tweb_multibox_frm");
            Child<QCheckBox>(multibox, "chb_autosize")->setChecked(false);
            testing::SetEditText(multibox, "ed_mbwidth", "500");
            testing::SetEditText(multibox, "ed_mbheight", "350");
            testing::SetEditText(multibox, "ed_mbgroup", "g1");
          })
          .Click("btn_save")
          .Click("btnOk");
      HyperlinkOn(run, "repairs", responder);
    }
    const richdoc::Document& doc = run.host.Editor().document();
    EXPECT_NE(LinkTagOn(doc, "Bicycle").find("target=\"_pop\"&POPPARAMS=width=400,height=300,"), std::string::npos)
        << LinkTagOn(doc, "Bicycle");
    EXPECT_NE(LinkTagOn(doc, "repairs").find("target=\"Multibox\"&POPPARAMS=as=false,width=500,height=350,gid=g1,"),
              std::string::npos)
        << LinkTagOn(doc, "repairs");

    // Opened again, each link shows its button, whose dialog shows the options.
    const struct {
      const char* word;
      const char* button;
      const char* field;
      const char* value;
    } reopened[] = {{"Bicycle", "POPUP PROPERTIES", "ed_poptitle", "Prices"},
                    {"repairs", "MULTIBOX PROPERTIES", "ed_mbgroup", "g1"}};
    for (const auto& link : reopened) {
      testing::ModalResponder responder;
      responder
          .Then([&link](QWidget* dialog) {
            ASSERT_TRUE(WindowOptions(dialog)->isVisible()) << link.word;
            EXPECT_EQ(WindowOptions(dialog)->text().toStdString(), link.button);
            WindowOptions(dialog)->click();
          })
          .Then([&link](QWidget* options) {
            EXPECT_EQ(Child<QLineEdit>(options, link.field)->text().toStdString(), link.value) << link.word;
          })
          .Reject()
          .Click("btnCancel");
      HyperlinkOn(run, link.word, responder);
    }

    const std::string built = run.BuildIndex();
    EXPECT_NE(built.find("onclick=\"javascript:openhtml('Prices','en/prices.html','400','300',5000,1);"),
              std::string::npos)
        << built;
    EXPECT_NE(built.find("class=\"mbox\" href=\"en/prices.html\" rel=\"noDesc[g1],width:500,height:350\""),
              std::string::npos)
        << built;
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + run.Web() + "index.html\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  };
  const auto openInBrowser = [](const std::string& web) {
    // The window a visitor's browser would open is noted, not opened.
    const QString opened = testing::RunOnBuiltIndex(
        web, {{0,
               "window.open=function(url,name,features){window.opened=url+' '+features;return {close:function(){}};};"
               "Array.from(document.links).find(function(a){return a.textContent=='Bicycle';}).click();"
               "window.opened"},
              {0, "!!document.querySelector('a.mbox.mbox_zoom')", true},
              {0,
               "Array.from(document.links).find(function(a){return a.textContent=='repairs';}).click();"
               "var f=document.querySelector('.mbox_overlay iframe.mbox_page');"
               "[getComputedStyle(document.querySelector('.mbox_overlay')).display,"
               "new URL(f.src).pathname,f.style.width,f.style.height].join(' ')"}});
    const QStringList answers = opened.split('|');
    ASSERT_EQ(answers.size(), 3) << opened.toStdString();
    EXPECT_TRUE(answers[0].endsWith("/en/prices.html width=400,height=300,resizable=yes,scrollbars=yes"))
        << answers[0].toStdString();
    EXPECT_EQ(answers[2].toStdString(), "block /en/prices.html 500px 350px");
  };
  // The shipped data has the page script and the multibox's.
  testing::RunOnSampleIndex(makeLinks, {.files = testing::SampleFiles::ShippedData, .afterEnd = openInBrowser});
}

}  // namespace
}  // namespace vlm
