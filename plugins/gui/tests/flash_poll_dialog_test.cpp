// The Flash poll's dialog: its tag read and written again, skins from the
// shipped list, the height box, the preview sized as the built movie, the
// vote reset warning, and the tag the build turns into the poll.
#include "plugins/gui/polls/flash_poll_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/polls/flash_poll_widget.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {
namespace {

// The values are deliberately uneven: a blank line between the second and third answer, markup in
// an answer, an empty hint, "none" for a colour, "250px" with its unit, and both TRUE and true.
// The answers are percent encoded, with %0D%0A between lines.
const std::string kFlashPollTag =
    "%POLL&type=PLUGIN&<lines>Red%0D%0AGreen%0D%0A%0D%0A%3Cb%3EBlue%3C%2Fb%3E</lines><title>Colours</title>"
    "<title_vote></title_vote><votes_message>All%20votes%3A%20</votes_message><noip>TRUE</noip>"
    "<colors_on>TRUE</colors_on><autoheight>true</autoheight><skin>poll1|20|41|*|12|</skin><bgcol>112233</bgcol>"
    "<lcol>445566</lcol><hecol>778899</hecol><txcol>aabbcc</txcol><bocol>ddeeff</bocol><htcol>none</htcol>"
    "<pc_on>true</pc_on><barwidth>250px</barwidth><barheight>120</barheight><poll_name>7</poll_name>%";

// One tag goes through reading, writing, a second dialog, a preset, the preview and the build.
// Later steps use the tag the first dialog wrote, so their order matters.
TEST(FlashPollDialog, ReadsAndWritesItsTagAndPreviewsTheMovieSize) {
  testing::ModalResponder responder;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder page;
  Tfrm_poll dialog(page.path(), true, -1);
  // False reads a poll's own tag; true, used further down, reads a preset into a poll that is
  // already there.
  dialog.LoadSettings(kFlashPollTag, false);
  EXPECT_EQ(dialog.cmb_skins->count(), 3) << "the shipped skins";
  EXPECT_EQ(dialog.cmb_skins->currentText(), "poll1");
  EXPECT_EQ(dialog.ed_vote->text(), "Click bar(s) to vote or unvote") << "an empty hint takes the default";
  EXPECT_EQ(dialog.ed_votes->text(), "All votes: ");
  EXPECT_TRUE(dialog.chb_noip->isChecked());
  EXPECT_FALSE(dialog.ed_height->isEnabled()) << "the height follows the answers";
  EXPECT_EQ(dialog.ed_headertextcolor->text(), "FFFFFF") << "no colour gives the default";

  // Written again, the tag reads back the same.
  const std::string tag = dialog.GetSettings(false);
  EXPECT_TRUE(tag.starts_with("%POLL&type=PLUGIN&<lines>")) << tag;
  // The unit is dropped on the way through the dialog: "250px" is read and "250" is written.
  EXPECT_EQ(ReadTagValue(tag, "barwidth"), "250");
  EXPECT_EQ(ReadTagValue(tag, "poll_name"), "7");
  // The skin's whole entry is written back, not only the name the list shows, because the sizes
  // after the name belong to it.
  EXPECT_EQ(ReadTagValue(tag, "skin"), "poll1|20|41|*|12|");
  // A second dialog starts clean, so nothing left over in the first can make the tags match. The
  // comparison is with the written tag, as the original differs from it in forms such as "250px".
  Tfrm_poll again(page.path(), true, -1);
  again.LoadSettings(tag, false);
  EXPECT_EQ(again.GetSettings(false), tag);
  EXPECT_EQ(ReadTagValue(dialog.GetSettings(true), "poll_name"), "") << "a preset has no poll name";

  // A preset changes the look but keeps the poll, and with it its votes.
  again.LoadSettings("%POLL&type=PLUGIN&<lines>A</lines><skin>poll3|*|41|60|12|</skin><autoheight>FALSE</autoheight>%",
                     true);
  // The preset carries no poll_name, so the 7 loaded before must stay and must not be emptied.
  EXPECT_EQ(ReadTagValue(again.GetSettings(false), "poll_name"), "7");
  EXPECT_EQ(again.cmb_skins->currentText(), "poll3");
  // The preset's autoheight is FALSE, which gives the height box back to the user; with the first
  // tag it was disabled.
  EXPECT_TRUE(again.ed_height->isEnabled());

  // Three answers on "poll1|20|41|*|12|" at width 250: 262 x 101, as built.
  dialog.RefreshPreview();
  // path() is joined to the file name without a separator, so it has to end in one. The dialog was
  // given the same folder and writes its preview there.
  const std::string preview = LoadTextFile(page.path() + "nfx.html");
  EXPECT_NE(preview.find("width:262px;height:101px"), std::string::npos) << preview;
  // The answer is stored as %3Cb%3E, decoded for the dialog and then escaped for the page, so its
  // markup is shown and not applied.
  EXPECT_NE(preview.find("&lt;b&gt;Blue&lt;/b&gt;"), std::string::npos) << "answers are text";
  EXPECT_NE(preview.find("background:#112233"), std::string::npos) << "the custom colours";
  testing::TempFolder project;
  const FlashPollOutput built =
      GeneratePollPlugin(tag,
                         {page.path(), "", project.path(),
                          LoadTextFile(testing::BuiltProgramFolder() + "plugins/poll.ini"), "$noip=false;"},
                         nullptr);
  // The preview gives the size as a style and the build as attributes, but the numbers must agree:
  // 262 by 101 in both.
  EXPECT_NE(built.html.find("width=\"262\" height=\"101\""), std::string::npos) << built.html;
}

TEST(FlashPollDialog, SavingAPollWithAnswersWarnsThatVotesReset) {
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder page;
  testing::RecordingSink messages;
  // The sink set before is kept so it can be put back at the end, since messages lives only as
  // long as this test.
  MessageSink* before = setMessageSink(&messages);
  // The order counts, because messages gathers over both rounds: after the new poll there must be
  // none, after the existing one exactly one.
  for (const bool existing : {false, true}) {
    testing::ModalResponder responder;
    // Queued before the editor is called, since the call returns only when its dialog has closed.
    responder.Click("btn_Ok");
    const PluginEditRequest request{};
    const PluginEditorCall call{.request = request,
                                .params = existing ? kFlashPollTag : "%POLL&type=PLUGIN&<poll_name>3</poll_name>%",
                                .charset = -1,
                                .pageFolderPath = page.path(),
                                .root = true};
    const std::string tag = EditPollPlugin(call);
    // The poll name comes through saving unchanged in both cases, with answers or without.
    EXPECT_EQ(ReadTagValue(tag, "poll_name"), existing ? "7" : "3");
    // The tag of the new poll has a name but no answers, so there are no votes to reset and no
    // warning.
    EXPECT_EQ(messages.messages.size(), existing ? 1u : 0u);
  }
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text,
            "Saving settings will reset vote results on server! To retrieve old votes --> Click (vote) once.");
  EXPECT_FALSE(page.Exists("nfx.html")) << "the preview goes with the dialog";
  setMessageSink(before);
}

}  // namespace
}  // namespace vlm
