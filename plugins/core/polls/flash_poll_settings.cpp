/*
 * Converts the Flash poll's settings between the widget's tag and the struct that the dialog
 * edits. Reading fills gaps with the struct's defaults and brings line ends and colours into one
 * form; writing escapes the texts and emits the entries under the same names that reading looks
 * up, so a name changed on one side must change on the other. The skin is the one uneven value:
 * reading keeps its name alone, while writing expects the full line from the template's list.
 */
#include "plugins/core/polls/flash_poll_settings.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/settings/tagged_settings.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

std::string Decoded(const std::string& tag, const char* name, const std::string& fallback) {
  const std::string value = UrlDecode(ReadTagValue(tag, name));
  return value.empty() ? fallback : value;
}

// A stored colour that HtmlToColor cannot read is replaced by the fallback. The result passes
// through ColorToHtml in both cases, so the struct holds one spelling of a colour.
std::string Colour(const std::string& tag, const char* name, const char* fallback) {
  const TColor colour = HtmlToColor(ReadTagValue(tag, name, fallback));
  return ColorToHtml(colour == clNone ? HtmlToColor(fallback) : colour);
}

const char* Flag(bool on) { return on ? "TRUE" : "FALSE"; }

}  // namespace

FlashPollSettings ReadFlashPollTag(const std::string& tag) {
  FlashPollSettings s;
  // Folding to LF first keeps a CR LF pair from counting as two breaks: "a\r\nb\rc" becomes
  // "a\nb\nc" and then "a\r\nb\r\nc".
  const std::string answers =
      ReplaceAll(ReplaceAll(ReplaceAll(UrlDecode(ReadTagValue(tag, "lines")), "\r\n", "\n"), "\r", "\n"), "\n", "\r\n");
  // Answers made of blanks alone count as none and bring in the sample answers; otherwise the text
  // is kept untrimmed.
  s.hadAnswers = !Trim(answers).empty();
  s.answers = s.hadAnswers ? answers : "I use Internet Explorer\r\nI use FireFox\r\nI use other webbrowser";
  s.title = Decoded(tag, "title", s.title);
  s.voteHint = Decoded(tag, "title_vote", s.voteHint);
  s.votesMessage = Decoded(tag, "votes_message", s.votesMessage);
  s.duplicateVotes = ParseBoolExpr(ReadTagValue(tag, "noip", "FALSE"));
  s.customColors = ParseBoolExpr(ReadTagValue(tag, "colors_on"));
  s.autoHeight = ParseBoolExpr(ReadTagValue(tag, "autoheight", "true"));
  // The tag holds the whole skin line, so "poll1|20|41|*|12|" is cut down to "poll1" here.
  s.skin = GetField(ReadTagValue(tag, "skin", "poll1"), 1);
  s.background = Colour(tag, "bgcol", "000000");
  s.hover = Colour(tag, "lcol", "000000");
  s.header = Colour(tag, "hecol", "000000");
  s.text = Colour(tag, "txcol", "ffffff");
  s.border = Colour(tag, "bocol", "ffffff");
  s.headerText = Colour(tag, "htcol", "ffffff");
  s.panelShown = ReadTagValue(tag, "pc_on") == "true";
  s.width = ReadTagValue(tag, "barwidth", "250");
  s.height = ReadTagValue(tag, "barheight", "250");
  s.pollName = ReadTagValue(tag, "poll_name");
  return s;
}

std::string FlashPollTag(const FlashPollSettings& s, const std::string& skinLine, bool presetMode) {
  std::string entries = MakeTagValue(EscapedMarkerValue(s.answers), "lines");
  entries += MakeTagValue(EscapedMarkerValue(s.title), "title");
  entries += MakeTagValue(EscapedMarkerValue(s.voteHint), "title_vote");
  entries += MakeTagValue(EscapedMarkerValue(s.votesMessage), "votes_message");
  entries += MakeTagValue(Flag(s.duplicateVotes), "noip");
  entries += MakeTagValue(Flag(s.customColors), "colors_on");
  entries += MakeTagValue(Flag(s.autoHeight), "autoheight");
  entries += MakeTagValue(skinLine, "skin");
  // A colour that cannot be read is stored as an empty value instead of a wrong colour.
  for (const auto& [colour, name] :
       {std::pair{&s.background, "bgcol"}, std::pair{&s.hover, "lcol"}, std::pair{&s.header, "hecol"},
        std::pair{&s.text, "txcol"}, std::pair{&s.border, "bocol"}, std::pair{&s.headerText, "htcol"}})
    entries += MakeTagValue(HtmlToColor(*colour) == clNone ? "" : ColorToHtml(HtmlToColor(*colour)), name);
  entries += MakeTagValue(s.panelShown ? "true" : "false", "pc_on");
  entries += MakeTagValue(StripCssUnits(s.width), "barwidth");
  entries += MakeTagValue(StripCssUnits(s.height), "barheight");
  if (!presetMode) entries += MakeTagValue(s.pollName, "poll_name");
  return "%POLL&type=PLUGIN&" + entries + "%";
}

std::vector<std::string> FlashPollSkins(const std::string& templateText) {
  std::vector<std::string> skins;
  for (const std::string& line : SplitTextLines(ReadTagValue(templateText, "skins")))
    if (!Trim(line).empty()) skins.push_back(Trim(line));
  return skins;
}

}  // namespace vlm
