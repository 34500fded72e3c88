// The social widget and ad dialogs: a marker shown and written back, the
// preview showing the generator's own output, malformed ids refused and
// hostile texts kept inert in what the build writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <functional>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/embeds/ad_widget.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/gui/embeds/ad_dialog.h"
#include "plugins/gui/embeds/social_dialog.h"
#include "plugins/gui/embeds/video_dialog.h"
#include "plugins/gui/layers/hidden_layer_dialog.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/presets/preset_bar.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm {
namespace {

// Joins the folder and "plugins/" without adding a separator, so BuiltProgramFolder has to end in
// one. Dialogs and generators in these tests get the same text, which lets their output be
// compared directly.
std::string Shipped(const std::string& name) { return LoadTextFile(testing::BuiltProgramFolder() + "plugins/" + name); }

TEST(SocialDialog, ShowsAMarkerWritesItBackAndPreviewsTheWidget) {
  testing::ModalResponder responder;
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder folder;
  const std::string templates = Shipped("facebook.ini");
  // Only like_scheme is set here, there is no scheme key for the comments, so the "Dark" expected
  // of the comments list below has to come from that one value, 1.
  const std::string marker =
      "%FACEBOOK&type=PLUGIN&<CLIENTID>123456</CLIENTID><LOCALE>de_DE</LOCALE><widget_type>Comments</widget_type>"
      "<like_url></like_url><like_style>1</like_style><like_scheme>1</like_scheme><comments_width>600</comments_width>"
      "<comments_nrofcomments>5</comments_nrofcomments>%";
  Tfrm_facebook dialog(templates, folder / "nfx.html");
  // With false the whole marker is taken, id and language included; the preset steps further down
  // pass true.
  dialog.LoadSettings(marker, false);
  EXPECT_EQ(dialog.ed_clientid->text(), "123456");
  EXPECT_EQ(dialog.cmb_locale->currentText(), "Deutsch");
  EXPECT_EQ(dialog.cmb_type->currentText(), "Comments");
  EXPECT_EQ(dialog.cmb_comments_scheme->currentText(), "Dark");  // one scheme for both lists
  EXPECT_FALSE(dialog.chb_like_showfaces->isEnabled());          // only the standard layout shows faces
  const std::string again = dialog.SaveSettings(false);
  // Compares what the two markers generate, not their text, so the dialog may write its keys in
  // another order or form as long as the widget stays the same.
  EXPECT_EQ(GenerateFacebookPlugin(again, templates), GenerateFacebookPlugin(marker, templates));
  // Equal output alone would also hold for two empty results; the 5 of comments_nrofcomments
  // arriving as data-numposts shows that the widget was really built.
  EXPECT_NE(GenerateFacebookPlugin(again, templates).find("data-numposts=\"5\""), std::string::npos);

  dialog.RefreshPreview();
  EXPECT_EQ(dialog.preview->Html(), GenerateFacebookPlugin(again, templates));
  // The file holds a page around the widget, so the widget's HTML is looked for inside it and not
  // compared with the whole.
  EXPECT_NE(LoadTextFile(dialog.preview->File()).find(dialog.preview->Html()), std::string::npos);

  // A preset keeps neither the id nor the language, and loading one leaves them.
  const std::string preset = dialog.SaveSettings(true);
  EXPECT_EQ(preset.find("CLIENTID"), std::string::npos);
  EXPECT_EQ(preset.find("LOCALE"), std::string::npos);
  // Moves the type away first, so that the preset, and not the marker loaded earlier, has to bring
  // "Comments" back.
  dialog.cmb_type->setCurrentIndex(0);
  dialog.LoadSettings(preset, true);
  EXPECT_EQ(dialog.ed_clientid->text(), "123456");
  EXPECT_EQ(dialog.cmb_type->currentText(), "Comments");
}

TEST(SocialDialog, RefusesAMalformedIdAndKeepsAHostileAddressInert) {
  testing::ModalResponder responder;
  testing::RecordingSink messages;
  testing::TempFolder folder;
  const std::string templates = Shipped("facebook.ini");
  // Declared outside the block because the path is still needed after the dialog has been
  // destroyed at the block's end.
  std::string previewFile;
  {
    Tfrm_facebook dialog(templates, folder / "nfx.html");
    previewFile = dialog.preview->File();
    dialog.LoadSettings("", false);
    dialog.ed_clientid->setText("12ab\"");
    // The text tries to close the attribute, the div and the script around it and then to start a
    // script of its own.
    dialog.ed_like_url->setText("\"></div></script><script>alert(1)</script>");
    // The steps are queued before exec, which blocks until the dialog closes. The first OK meets
    // the malformed id and must leave the dialog open; the next step puts in a well formed id, and
    // the second OK closes it.
    responder.Click("btn_Ok").Then([&](QWidget*) { dialog.ed_clientid->setText("987654"); }).Click("btn_Ok");
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // The id typed was 12ab followed by a quote. The message puts its own quotes around it, hence
    // two quotes at the end.
    EXPECT_TRUE(messages.Contains("\"12ab\"\" is not one"));
    const std::string html = GenerateFacebookPlugin(dialog.SaveSettings(false), templates);
    // The quote straight after the number shows that nothing of the refused id is left behind it.
    EXPECT_NE(html.find("appId=987654\""), std::string::npos) << html;
    EXPECT_EQ(html.find("<script>alert"), std::string::npos) << html;
  }
  EXPECT_FALSE(std::filesystem::exists(previewFile));  // the preview file goes with the dialog
}

TEST(AdDialog, ClientIdAndSlotMustBeOfTheNetworksForm) {
  testing::ModalResponder responder;
  testing::TempFolder folder;
  Tfrm_adsense dialog(Shipped("adsense.ini"), folder / "nfx.html");
  // The dialog has to be shown, since isVisible is false for every child of a window that is
  // hidden, and the label check below would fail.
  dialog.show();
  // A new ad starts with the sample id, which cannot be confirmed.
  EXPECT_EQ(dialog.ed_clientid->text().toStdString(), kSampleAdClientId);
  EXPECT_FALSE(dialog.btn_Ok->isEnabled());
  EXPECT_TRUE(dialog.lbl_getid->isVisible());
  struct Case {
    // The accepted rows show an id of "pub-" and 16 digits, with or without "ca-" before it, and a
    // slot that is empty or digits. The others break one rule each: too few digits, text after the
    // digits, a letter in the slot.
    const char* id;
    const char* slot;
    bool accepted;
  } cases[] = {
      {"pub-1234567890123450", "", true},
      {"ca-pub-1234567890123450", "1234567", true},
      {"pub-12345", "", false},
      {"pub-1234567890123450\";alert(1)//", "", false},
      {"pub-1234567890123450", "12a", false},
  };
  // One dialog takes all the rows in turn, so OK must switch back on as well as off: row two
  // enables it and row three disables it again.
  for (const Case& c : cases) {
    dialog.ed_clientid->setText(c.id);
    dialog.ed_slot->setText(c.slot);
    EXPECT_EQ(dialog.btn_Ok->isEnabled(), c.accepted) << c.id << " " << c.slot;
  }
  // Relies on the last row having left "12a" in the slot box. A row added after it with a good
  // slot would break this check.
  EXPECT_EQ(dialog.ed_slot->palette().color(QPalette::Text).rgb(), QColor(Qt::red).rgb());
}

TEST(AdDialog, WritesTheUnitItsPreviewShowsWithAHostileChannelInert) {
  testing::ModalResponder responder;
  testing::TempFolder folder;
  const std::string templates = Shipped("adsense.ini");
  Tfrm_adsense dialog(templates, folder / "nfx.html");
  dialog.ed_clientid->setText("pub-1234567890123450");
  // The quote would end the script string, alert(1) would run as code, and the closing tag would
  // end the script block.
  dialog.ed_channel->setText("x\";alert(1);//</script>");
  dialog.cmb_type->setCurrentIndex(dialog.cmb_type->findText("Links Units"));
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so the
  // test sends it to run what such a choice would run.
  emit dialog.cmb_type->activated(dialog.cmb_type->currentIndex());
  // No format was picked by the test; choosing the type has to bring its own formats and select
  // this one.
  EXPECT_EQ(dialog.cmb_format->currentText(), "728 x 15 Horizontal");
  dialog.cmb_corners->setCurrentIndex(3);
  emit dialog.cmb_corners->activated(3);
  const std::string marker = dialog.SaveSettings(false);
  const std::string html = GenerateAdsensePlugin(marker, templates);
  // No RefreshPreview call comes first here, unlike in the social test, so the preview has to
  // follow the changed controls without one.
  EXPECT_EQ(dialog.preview->Html(), html);
  EXPECT_NE(html.find("google_ad_client = \"pub-1234567890123450\";"), std::string::npos) << html;
  // The width is the first number of the chosen format, "728 x 15 Horizontal".
  EXPECT_NE(html.find("google_ad_width = 728;"), std::string::npos) << html;
  // The corner style at index 3, chosen above, becomes rc:10 in the unit.
  EXPECT_NE(html.find("rc:10"), std::string::npos) << html;
  EXPECT_EQ(html.find("google_ad_slot"), std::string::npos) << html;                         // no slot, no slot line
  EXPECT_NE(html.find("google_ad_channel = \"x\\\";alert(1);"), std::string::npos) << html;  // a string still
  // A browser ends a script block at the closing tag even inside a string, so escaping the quote
  // is not enough and the tag itself must not appear as typed.
  EXPECT_EQ(html.find("//</script>"), std::string::npos) << html;

  // Shown again, the marker gives the same controls; a format its type no
  // longer lists leaves the format list without a selection.
  Tfrm_adsense shown(templates, "");
  shown.LoadSettings(marker, false);
  // Here the marker text itself must match, which is stricter than comparing generated HTML:
  // loading and saving may not change, drop or reorder anything.
  EXPECT_EQ(shown.SaveSettings(false), marker);
  // Swaps the format's name for one no list contains. Index -1 is Qt's value for no selection, so
  // an unknown format must not turn silently into the first entry.
  shown.LoadSettings(ReplaceAll(marker, "728 x 15 Horizontal", "999 x 1 Gone"), false);
  EXPECT_EQ(shown.cmb_format->currentIndex(), -1);
}

TEST(VideoDialog, WritesTheMediaObjectItsPreviewPlays) {
  testing::ModalResponder responder;
  testing::TempFolder folder;
  VideoPlayerOptions options;
  options.logo = true;
  options.start = 30;
  // Built with the core functions and not written out by hand, so the ObjectTag check below ties
  // the dialog to exactly the form they give.
  const std::string stored =
      VideoObjectTag("https://www.youtube.com/v/dQw4w9WgXcQ", {"auto", "auto"}, BuildPlayerParams(options));
  Tfrm_youtube dialog(folder / "nfx.html");
  dialog.LoadSettings(stored, false);
  EXPECT_EQ(dialog.ed_width->text(), "auto");
  EXPECT_EQ(dialog.ed_height->text(), "auto");
  EXPECT_EQ(dialog.ed_start->text(), "30");
  EXPECT_TRUE(dialog.chb_logo->isChecked());
  EXPECT_EQ(dialog.ObjectTag(), stored);

  // A watch page address with two extra parameters. Once ObjectTag has returned, the box must hold
  // the player address with the video id alone, without list and t.
  dialog.ed_url->setText("https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=x&t=4");
  dialog.ed_width->setText("300");
  // setText does not emit textEdited, so the signal is sent by hand; it stands for the user
  // typing, which makes the height follow the width, here 300 to 188.
  emit dialog.ed_width->textEdited("300");
  EXPECT_EQ(dialog.ed_height->text(), "188");
  const std::string tag = dialog.ObjectTag();
  EXPECT_EQ(dialog.ed_url->text(), "https://www.youtube.com/v/dQw4w9WgXcQ");
  EXPECT_NE(tag.find("&width=300&height=188&"), std::string::npos) << tag;
  dialog.RefreshPreview();
  EXPECT_EQ(dialog.preview->Html(), VideoPlayerHtml(tag));
  // The tag keeps the /v/ form of the address, while the player HTML uses the embed form with the
  // same id.
  EXPECT_NE(dialog.preview->Html().find("embed/dQw4w9WgXcQ?"), std::string::npos) << dialog.preview->Html();

  // A preset keeps the theme and the progress colour.
  dialog.cmb_theme->setCurrentIndex(1);
  dialog.cmb_color->setCurrentIndex(1);
  const std::string preset = dialog.GetPresetSettings();
  // A fresh dialog, so theme, colour and width can only come from the preset and not from what was
  // set above.
  Tfrm_youtube again("");
  again.LoadSettings(preset, true);
  EXPECT_EQ(again.cmb_theme->currentText(), "Light");
  EXPECT_EQ(again.cmb_color->currentText(), "White");
  EXPECT_EQ(again.ed_width->text(), "300");
}

// The shipped presets of the social, ad, video and hidden layer dialogs fill them.
TEST(EmbedPresets, TheShippedPresetsFillTheirDialogs) {
  testing::ModalResponder responder;
  // Set before the dialogs are built and kept to the end of the test, as the presets looked for
  // are those shipped with the built program.
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  Tfrm_facebook social(Shipped("facebook.ini"), "");
  Tfrm_adsense ad(Shipped("adsense.ini"), "");
  Tfrm_youtube video("");
  Tfrm_HiddenDiv layer(LoadTextFile(testing::BuiltProgramFolder() + "plugins/hiddendiv.ini"), {}, "");
  layer.LoadParams("");
  // shown is a function and not a string because the controls must be read after the preset has
  // been loaded. The lambdas hold references to the dialogs above, which therefore have to outlive
  // this table.
  const struct {
    PresetBar* bar;
    const char* preset;
    std::function<std::string()> shown;
    const char* expected;
  } cases[] = {
      {social.presets, "comments_dark", [&] { return S(social.cmb_type) + "/" + S(social.cmb_comments_scheme); },
       "Comments/Dark"},
      {ad.presets, "text_rectangle_light", [&] { return S(ad.cmb_format) + "/" + S(ad.cmb_corners); },
       "300 x 250 Medium Rectangle/SLIGHTLY_ROUNDED_CORNERS"},
      {video.presets, "wide_player_light", [&] { return S(video.ed_width) + "/" + S(video.cmb_theme); }, "640/Light"},
      {layer.presets, "centered_box", [&] { return S(layer.ed_ctext) + "/" + S(layer.ed_minheight); }, "X/100"},
  };
  for (const auto& c : cases) {
    c.bar->Reload();
    const int index = c.bar->cmb_presets->findText(c.preset);
    // findText gives -1 for a missing name, and entry 0 does not count as a preset here either. It
    // is an assertion because the index is used on the next line.
    ASSERT_GE(index, 1) << c.preset;
    // Stands for the user picking the entry; the signal is what loads the preset into its dialog.
    emit c.bar->cmb_presets->activated(index);
    EXPECT_EQ(c.shown(), c.expected) << c.preset;
  }
  // The ad dialog was never given an id, so the sample one it started with must still be there
  // after its preset was loaded.
  EXPECT_EQ(S(ad.ed_clientid), kSampleAdClientId) << "a preset keeps the unit's own id";
}

}  // namespace
}  // namespace vlm
