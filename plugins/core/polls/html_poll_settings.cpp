/*
 * Holds the three stored forms of an HTML poll and the conversions between them: the widget's tag,
 * the settings struct, and the poll's block in polls.ini with its finished CSS. The dialog's
 * settings come from the tag and go back to it, while PollBlockContent turns the same struct into
 * the text that StorePollBlock compares with the stored block. Answers and title are handled with
 * charset -1 throughout, the labels with the caller's charset, so reading and writing must agree
 * on it for each entry.
 */
#include "plugins/core/polls/html_poll_settings.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/settings/tagged_settings.h"
#include "plugins/core/widgets/marker_params.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The fallback is returned undecoded, so it must already be in the form the dialog expects. It is
// used only when the entry itself is empty.
std::string PollDecoded(const std::string& tag, const char* name, const std::string& fallback, int charset) {
  const std::string stored = ReadTagValue(tag, name);
  return stored.empty() ? fallback : DecodePageText(UrlDecode(stored), charset);
}

std::string PollEncoded(const std::string& text, int charset) {
  return EscapedMarkerValue(EncodePageText(text, charset));
}

// Answers keep their lines apart with CR LF whatever the editor gave.
std::string PollCrLfLines(const std::string& text) {
  // CR LF is folded first so that a pair does not turn into two line breaks; existing CR LF text
  // comes out unchanged, which makes a second pass harmless.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", "\r\n");
}

}  // namespace

HtmlPollSettings ReadHtmlPollTag(const std::string& tag, int charset) {
  HtmlPollSettings s;
  const std::string answers = PollDecoded(tag, "lines", "", -1);
  // Blank answers bring back the sample ones, so the dialog does not open with an empty list.
  s.answers = Trim(answers).empty() ? kDefaultPollAnswers : PollCrLfLines(answers);
  s.title = PollDecoded(tag, "poll_title", "", -1);
  s.submitLabel = PollDecoded(tag, "submit_label", s.submitLabel, charset);
  s.totalVotesLabel = PollDecoded(tag, "totalvotes_label", s.totalVotesLabel, charset);
  s.votesLabel = PollDecoded(tag, "votes_label", s.votesLabel, charset);
  s.loadingLabel = PollDecoded(tag, "loading_label", s.loadingLabel, charset);
  s.resultColors = ParseInt(ReadTagValue(tag, "res_colors", "0"), 0);
  s.barColor = ReadTagValue(tag, "bar_color", s.barColor);
  s.pollCss = PollDecoded(tag, "poll_css", s.pollCss, -1);
  s.containerCss = PollDecoded(tag, "container_css", s.containerCss, -1);
  s.titleFontCss = PollDecoded(tag, "fonttitle_css", s.titleFontCss, -1);
  s.answerFontCss = PollDecoded(tag, "fontanswer_css", s.answerFontCss, -1);
  s.panelShown = ReadTagValue(tag, "pc_on") == "true";
  s.width = ReadTagValue(tag, "barwidth", "250");
  s.pollId = ReadTagValue(tag, "poll_id");
  return s;
}

std::string HtmlPollTag(const HtmlPollSettings& s, int charset, bool presetMode) {
  std::string entries;
  // Answers, title and id belong to one particular poll, while the remaining entries describe its
  // look and can be shared by a preset.
  if (!presetMode) entries += MakeTagValue(PollEncoded(PollCrLfLines(s.answers), -1), "lines");
  if (!presetMode) entries += MakeTagValue(PollEncoded(s.title, -1), "poll_title");
  entries += MakeTagValue(PollEncoded(s.submitLabel, charset), "submit_label");
  entries += MakeTagValue(PollEncoded(s.totalVotesLabel, charset), "totalvotes_label");
  entries += MakeTagValue(PollEncoded(s.votesLabel, charset), "votes_label");
  entries += MakeTagValue(PollEncoded(s.loadingLabel, charset), "loading_label");
  entries += MakeTagValue(std::to_string(s.resultColors), "res_colors");
  entries += MakeTagValue(s.barColor, "bar_color");
  entries += MakeTagValue(EscapedMarkerValue("width:" + s.width + "px;" + s.pollCss), "poll_css");
  entries += MakeTagValue(EscapedMarkerValue(s.containerCss), "container_css");
  entries += MakeTagValue(EscapedMarkerValue(s.titleFontCss), "fonttitle_css");
  entries += MakeTagValue(EscapedMarkerValue(s.answerFontCss), "fontanswer_css");
  entries += MakeTagValue(s.panelShown ? "true" : "false", "pc_on");
  entries += MakeTagValue(StripCssUnits(s.width), "barwidth");
  entries += MakeTagValue("1", "useclass");
  if (!presetMode) entries += MakeTagValue(s.pollId, "poll_id");
  // The height grows with the number of lines: three answers hold two line breaks, so lines is 3
  // and HEIGHT is 80 + 40 * 3 = 200. Empty text still counts as one line and gives 120.
  int lines = 1;
  for (char c : PollCrLfLines(s.answers))
    if (c == '\n') ++lines;
  return "%POLLHTML&type=PLUGIN&" + entries + "&HEIGHT=" + std::to_string(80 + 40 * lines) + "&WIDTH=" + s.width + "&%";
}

std::string HtmlPollCss(const std::string& id, const std::string& width, const std::string& pollCss,
                        const std::string& titleCss, const std::string& answerCss, const std::string& containerCss,
                        const std::string& barColor) {
  const std::string bar = barColor == "none" ? "" : barColor;
  // The rules end up inside a style element: nothing may close it. Polls
  // stored with the older default carry a stray "}" in their own CSS, which
  // would end the rule early and drop the title's rule after it.
  const auto declarations = [](const std::string& text) { return ReplaceAll(ReplaceAll(text, "{", ""), "}", ""); };
  const std::string css =
      ".poll_%id%{width:" + width + "px;" + declarations(pollCss) + "}\r\n.poll_%id% h1{margin:0; padding:5px;" +
      declarations(titleCss) + "}\r\n.poll_%id% p{margin:0;line-height:2em;" + declarations(answerCss) +
      "}\r\n.poll_%id% .pc{" + declarations(containerCss) + "}\r\n.poll_%id% .bar{background:#" + bar + ";}\r\n";
  // "<" is removed from the finished text, so it covers the width and bar colour as well as the
  // CSS fields. The id is filled in after that; "7" turns ".poll_%id% .bar" into ".poll_7 .bar".
  return ReplaceAll(ReplaceAll(css, "<", ""), "%id%", id);
}

std::string PollBlockContent(const HtmlPollSettings& s) {
  // "width:300px;border:1px solid #eeeeee;" becomes "border:1px solid #eeeeee;". Only a width at
  // the very start is looked for; one further on stays.
  std::string ownCss = s.pollCss;
  // The width box decides the width; one kept in the CSS would come second.
  if (ownCss.starts_with("width:")) ownCss = ownCss.substr(ownCss.find(';') + 1);
  // The labels are told apart by position alone: submit, votes, total votes, loading. This is not
  // the order of the struct's fields, so keep it when adding a label.
  return "<title>" + s.title + "</title>\r\n<data>" + PollCrLfLines(s.answers) + "</data><lang>" + s.submitLabel + "|" +
         s.votesLabel + "|" + s.totalVotesLabel + "|" + s.loadingLabel + "</lang><css>" +
         HtmlPollCss(s.pollId, StripCssUnits(s.width), ownCss, s.titleFontCss, s.answerFontCss, s.containerCss,
                     s.barColor) +
         "</css>";
}

void StorePollBlock(const std::string& projectFolder, const std::string& id, const std::string& content) {
  const std::string file = projectFolder + "polls.ini";
  std::string stored = GetTextSection(LoadTextFile(file), id, false);
  // The new content carries no revision, so the stored one has to be taken out before comparing;
  // otherwise every call would see a difference and write the file.
  const std::string revision = ExtractBetween(stored, "<rev>", "</rev>");
  stored = ReplaceFirst(stored, "<rev>" + revision + "</rev>", "");
  // Trimming both sides ignores the line breaks that the write below puts around the block.
  if (Trim(stored) == Trim(content)) return;
  // A block without a revision starts at 1, and a changed block with "<rev>4</rev>" is written
  // with 5.
  WriteFileSection(file, id, "\r\n" + content + "<rev>" + std::to_string(ParseInt(revision, 0) + 1) + "</rev>\r\n");
}

// The id is read before the counter moves: with POLL_ID at 7 the poll gets "7" and 8 is what gets
// saved, so the next call cannot hand out 7 again.
std::string TakeNewPollId(TWebIni& settings) {
  const std::string id = std::to_string(settings.POLL_ID);
  ++settings.POLL_ID;
  settings.TrySaveSettings();
  return id;
}

}  // namespace vlm
