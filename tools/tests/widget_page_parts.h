// The widgets of the Widgets bar that the sample's widget page holds beside
// the shipped template's ones, each as its dialog writes it on OK with its
// defaults (the fields a user must fill typed in), and what they need in
// the project: a randomizer's entries files, and a feed the site's reader
// fetches from 127.0.0.1.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "plugins/core/randomizer/randomizer_files.h"
#include "program/core/build_time_services.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm::testing {

// A feed of two entries, one of them with markup in its title.
constexpr const char* kWidgetFeed =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Wheel news</title><link>http://example.test/</link>"
    "<item><title>New &lt;b&gt;tyres</title><link>http://example.test/tyres</link><description>Round &amp; black"
    "</description></item><item><title>Spoke report</title><link>http://example.test/spokes</link>"
    "<description>Thirty-two</description></item></channel></rss>";

// The RSS Parser's tag for FeedUrl, the project's first feed widget.
inline std::string RssWidgetTag(const std::string& feedUrl) {
  return "%RSS&type=PLUGIN&<feedurl>" + EscapeNonWordChars(feedUrl, "%") +
         "</feedurl><header>1</header><style>4</style><ima_on>true</ima_on><datestyle>8</datestyle>"
         "<date_on>true</date_on><title_on>true</title_on><bo_css>width%3A300px%3B</bo_css><en_css></en_css>"
         "<headeron>true</headeron><max>10</max><max_page>0</max_page><skin></skin><vlm_server>false</vlm_server>"
         "<desc_style_on>true</desc_style_on><zavok>true</zavok><descstyle>0</descstyle><desc_on>true</desc_on>"
         "<media_on>false</media_on><enclosure_on>true</enclosure_on><pc_on>false</pc_on><titlelink>true</titlelink>"
         "<playnext>0</playnext><autoplay>0</autoplay><autoplay_t>1</autoplay_t><awidth>0</awidth>"
         "<display_order>dtmse</display_order><tic_nb>0</tic_nb><rows>1</rows><tic_dir>0</tic_dir><e_h></e_h>"
         "<rss_id>rss_1</rss_id><align>0</align><t_width>300</t_width><rand>false</rand><rev>false</rev><cache>1</"
         "cache>"
         "<novid>1</novid><fb>false</fb><tw>false</tw><rm>false</rm><rmc></rmc><appid></appid><layout>0</layout>"
         "<cnt>0</cnt><etarget></etarget><datef></datef>%";
}

// Tags of the dialogs that need nothing of the project but a number: the
// Flash poll (the Poll button on a site without MySQL; the project's second
// poll), Google AdSense with a client id typed in, Facebook, and a YouTube
// video with its address typed in; with the placeholder picture each is
// inserted with.
inline const std::vector<std::pair<std::string, std::string>> kDialogWidgetTags = {
    {"%POLL&type=PLUGIN&<lines>I%20use%20Internet%20Explorer%0D%0AI%20use%20FireFox%0D%0AI%20use%20other%20webbrowser"
     "</lines><title>Click%20bar%28s%29%20to%20vote%20or%20unvote</title><title_vote>Click%20bar%28s%29%20to%20vote"
     "%20or%20unvote</title_vote><votes_message>Total%20votes%20%3D%20</votes_message><noip>FALSE</noip>"
     "<colors_on>FALSE</colors_on><autoheight>TRUE</autoheight><skin>poll1|20|41|*|12|</skin><bgcol>000000</bgcol>"
     "<lcol>000000</lcol><hecol>000000</hecol><txcol>FFFFFF</txcol><bocol>FFFFFF</bocol><htcol>FFFFFF</htcol>"
     "<pc_on>false</pc_on><barwidth>250</barwidth><barheight>250</barheight><poll_name>1001</poll_name>%",
     "poll.gif"},
    {"%ADSENSE&type=PLUGIN&<CLIENTID>ca%2Dpub%2D1111222233334444</CLIENTID><CHANNEL></CHANNEL><SLOT></SLOT>"
     "<ads_type>Text Adds</ads_type><ads_format>728 x 90 Leaderboard|728x90_as|728|90|text|</ads_format>"
     "<BORDER_COLOR>000000</BORDER_COLOR><BG_COLOR>FFFFFF</BG_COLOR><CORNER_STYLES>0</CORNER_STYLES>"
     "<LINK_COLOR>000000</LINK_COLOR><URL_COLOR>000000</URL_COLOR><TEXT_COLOR>000000</TEXT_COLOR>%",
     "adsense.gif"},
    {"%FACEBOOK&type=PLUGIN&<CLIENTID></CLIENTID><LOCALE>en_US</LOCALE><widget_type>Like Button</widget_type>"
     "<like_url></like_url><like_style>0</like_style><like_scheme>0</like_scheme><like_verb>0</like_verb>"
     "<like_showfaces>TRUE</like_showfaces><like_send>FALSE</like_send><like_width>450</like_width>"
     "<comments_id></comments_id><comments_width>550</comments_width><comments_nrofcomments>10"
     "</comments_nrofcomments><facepile_width>200</facepile_width><facepile_rows>1</facepile_rows>"
     "<likebox_id></likebox_id><likebox_width>292</likebox_width><likebox_faces>TRUE</likebox_faces>"
     "<likebox_stream>FALSE</likebox_stream><likebox_header>FALSE</likebox_header>%",
     "facebook.gif"},
    {"%FLASH&type=FLASH&src=https://www.youtube.com/v/M7lc1UVf-VE&width=425&height=344&w_pro=false&h_pro=false&"
     "quality=high&Version=8&params=%26modestbranding%3D1%26autohide%3D2%26em%3D0%26tags%3D&id=&wmode=2&"
     "allowFullScreen=TRUE&loop=FALSE&youtube=true&%",
     "youtube.gif"},
};

// The widgets of the Widgets bar whose dialogs write files of the project
// (a hidden layer with its content, Flash audio, an audio list, an
// audio/video player, a Flash object, an HTML5 video, a font image, a
// roll-over picture, a form widget and a form of the form builder), as the
// running program put them on the English home page: the files they wrote
// are copied into Project, and the page items are returned.
inline std::string AddEditorInsertedWidgets(const std::string& project) {
  const std::string fixture = std::string(VLM_SOURCE_DIR) + "tools/tests/fixtures/widget_inserts/";
  std::filesystem::copy(fixture + "project", project,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  return ReadFileBytes(fixture + "inserted_items.vdoc-part");
}

// A randomizer of two entries written into the project "demo" of Projects
// as its dialog's OK writes it (the entries' documents and pages in
// randomizer/, the entries file in web/rnd/); its tag.
inline std::string WriteTwoEntryRandomizer(const std::string& projects) {
  const ScopedProgramFolder program(BuiltProgramFolder());
  const BuildTimeServices services;
  if (OpenProject(projects, "demo", false, false) != kOpenOk) return {};
  TWebIni& web = *Project()->settings;
  web.RANDOMIZER_ID += 1;
  RandomizerSettings randomizer{.identifier = std::to_string(web.RANDOMIZER_ID), .entries = {}};
  for (const auto& [name, text] : {std::pair{"spring_offer", "Spring offer"}, {"summer", "Summer prices"}}) {
    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>" +
                                 std::string(text) + "</text>\n</vdoc>\n";
    EnsureFolder(web.ProjectFolder() + "randomizer/");
    SaveTextFile(RandomizerEntryFile(web.ProjectFolder(), randomizer.identifier, name, ".rvf"), document);
    ExportRandomizerEntry(web, randomizer.identifier, name, document, RandomizerEntryPage(false, {"en/", -1}));
    randomizer.entries.push_back({.name = name, .link = {}, .classes = {}});
  }
  const std::string tag = WriteRandomizer(web, randomizer, {});
  CloseProject();
  return tag;
}

}  // namespace vlm::testing
