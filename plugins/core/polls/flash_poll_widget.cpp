/*
 * Builds everything a Flash poll needs in a generated page: an answers XML and a vote script
 * beside the page, a vote store, a block in polls.ini, and the object's HTML with an HTML poll
 * inside it. One digits-only poll number ties these together, since it names the XML, the store,
 * the block and the HTML poll. The answers are parsed first, because their count decides the
 * object's size and their cleaned text goes into both the XML and polls.ini.
 */
#include "plugins/core/polls/flash_poll_widget.h"

#include <cctype>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/core/polls/html_poll_widget.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {
namespace {

std::string FlashPollSetting(const std::string& params, const char* name, const char* fallback = "") {
  return ReadTagValue(params, name, fallback);
}

// A colour reaches the movie's parameters as hex digits only.
std::string FlashPollColor(const std::string& value) {
  // "#FF9900" gives "0xFF9900". More than six digits are cut, fewer are not padded, and an empty
  // value gives a bare "0x".
  std::string hex;
  for (char c : value)
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
  return "0x" + hex.substr(0, 6);
}

std::string FlashPollParam(const std::string& name, const std::string& value) {
  // Only the value is encoded; the name goes in as it is, so callers must pass plain names.
  return "<params pname=\"" + name + "\" pvalue=\"" + HtmlEncode(value) + "\" />";
}

}  // namespace

// The skin line's "*" marks the direction that takes its size from the settings. For
// "poll|20|41|*|12|" with 3 answers, automatic height and width "250", the height is 41 + 3 * 20 =
// 101, the width 12 + 250 = 262 and the bar length "250". With "*" as the row the answers stand
// side by side: "x|*|41|30|12|" with 3 answers and height "200" gives a height of 41 + 200 = 241,
// a width of 12 + 3 * 30 = 102 and the bar length "200". autoHeight plays no part in that second
// case.
FlashPollSize FlashPollSizeOf(const std::string& skin, int answers, bool autoHeight, const std::string& width,
                              const std::string& height) {
  const std::string row = GetField(skin, 2), column = GetField(skin, 4);
  const int head = ParseInt(GetField(skin, 3), 0), side = ParseInt(GetField(skin, 5), 0);
  const int barWidth = ParseInt(width, 0), barHeight = ParseInt(height, 0);
  FlashPollSize size;
  if (row != "*") {
    size.height = head + (autoHeight ? answers * ParseInt(row, 0) : barHeight);
    size.width = side + (column == "*" ? barWidth : ParseInt(column, 0));
    size.barLength = width;
  } else {
    size.height = head + barHeight;
    size.width = side + answers * (column == "*" ? barWidth : ParseInt(column, 0));
    size.barLength = std::to_string(barHeight);
  }
  return size;
}

FlashPollOutput GeneratePollPlugin(const std::string& params, const FlashPollPlace& place, TWebIni* settings) {
  std::string items;
  std::string answers;
  int count = 0;
  const std::string lines = ReplaceAll(UrlDecode(FlashPollSetting(params, "lines")), "\r\n", "\n");
  size_t start = 0;
  // With "<=" the loop also runs for the empty rest after a final line break, and once for empty
  // text; the check for an empty answer drops both.
  while (start <= lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    const std::string answer = TrimRight(lines.substr(start, end - start));
    if (!answer.empty()) {
      items += "<item product=\"" + HtmlEncode(answer) + "\" votes=\"0\" />";
      // The postfix increment leaves the first answer without a separator. Skipped blank lines are
      // not counted, so count matches the items written and can be used for the size below.
      answers += (count++ ? "\r\n" : "") + answer;
    }
    start = end + 1;
  }
  const std::string title = UrlDecode(FlashPollSetting(params, "title"));
  std::string hint = UrlDecode(FlashPollSetting(params, "title_vote"));
  if (hint.empty()) hint = "Click bar(s) to vote or unvote";
  items += FlashPollParam("title_bar", title) + FlashPollParam("ms", hint);
  for (const char* optional : {"votes_message", "refresh_hint", "bar_hint", "pie_hint"})
    if (const std::string value = UrlDecode(FlashPollSetting(params, optional)); !value.empty())
      items += FlashPollParam(optional, value);
  items += FlashPollParam("sort_on", LowerAscii(FlashPollSetting(params, "sort_on")));

  // The name names files next to the page and the poll's store: digits only.
  std::string name;
  for (char c : FlashPollSetting(params, "poll_name"))
    if (std::isdigit(static_cast<unsigned char>(c))) name += c;
  if (name.empty()) name = "1";
  std::string xml = ReplaceFirst(Trim(FlashPollSetting(place.templateText, "xml_code")), "%POLLITEMS%", items);
  SaveTextFileIfChanged(place.pageWebFolder + name + ".xml", ReplaceAll(xml, "%POLLNAME%", name), false);
  const std::string store = place.projectFolder + "web/vlm_data/poll_" + name + ".vlm.php";
  // An existing store is left alone, since writing it again on each build would empty it.
  if (!std::filesystem::exists(store)) SaveTextFile(store, "");
  std::string engine = place.voteScript;
  // This works only while the vote script contains exactly "$noip=false;"; with other spacing the
  // replacement finds nothing and the setting has no effect.
  if (ParseBoolExpr(FlashPollSetting(params, "noip"))) engine = ReplaceFirst(engine, "$noip=false;", "$noip=true;");
  SaveTextFile(place.pageWebFolder + "pollengine.php", engine);

  // The same poll as an HTML poll, which visitors see and vote in.
  HtmlPollSettings poll;
  // Only the title, answers and id come from the Flash poll; labels, colours and CSS keep the
  // defaults of HtmlPollSettings.
  poll.title = title;
  poll.answers = answers;
  poll.pollId = name;
  StorePollBlock(place.projectFolder, name, PollBlockContent(poll));
  // The marker is put together by hand. useclass 1 makes the generator return no CSS, which is why
  // only its html and script are used below; the look comes from the block just stored in
  // polls.ini.
  const HtmlPollOutput fallback = GeneratePollHtmlPlugin(
      "<poll_id>" + name + "</poll_id><useclass>1</useclass><loading_label>Loading%2E%2E%2E</loading_label>",
      place.pageFolder, settings);

  const std::string skin = FlashPollSetting(params, "skin", "poll|20|41|*|12|");
  const FlashPollSize size =
      FlashPollSizeOf(skin, count, ParseBoolExpr(FlashPollSetting(params, "autoheight", "true")),
                      FlashPollSetting(params, "barwidth", "250"), FlashPollSetting(params, "barheight", "250"));
  std::string colors;
  // Without custom colours the string stays empty and both colour placeholders below simply
  // disappear.
  if (ParseBoolExpr(FlashPollSetting(params, "colors_on"))) {
    colors = Trim(FlashPollSetting(place.templateText, "colors"));
    static constexpr std::pair<const char*, const char*> kColors[] = {
        {"%BACKCOLOR%", "bgcol"},   {"%LCOLOR%", "lcol"},       {"%TEXTCOLOR%", "txcol"},
        {"%HEADERCOLOR%", "hecol"}, {"%BORDERCOLOR%", "bocol"}, {"%HEADERTEXTCOLOR%", "htcol"}};
    for (const auto& [placeholder, key] : kColors)
      colors = ReplaceAll(colors, placeholder, FlashPollColor(FlashPollSetting(params, key)));
  }
  std::string html = FlashPollSetting(place.templateText, "flash_code");
  html = ReplaceAll(html, "%POLLNAME%", name);
  html = ReplaceAll(html, "%TITLE%", EscapeNonWordChars(title, "%"));
  html = ReplaceAll(html, "%HEIGHT%%H_PRO%", std::to_string(size.height));
  html = ReplaceAll(html, "%WIDTH%%W_PRO%", std::to_string(size.width));
  html = ReplaceAll(html, "%BARWIDTH%", std::to_string(ParseInt(size.barLength, 0)));
  // The template has two spellings of the placeholder: "%COLORS&%" receives the text with plain
  // "&", "%COLORS%" receives it as the template wrote it.
  html = ReplaceAll(html, "%COLORS&%", ReplaceAll(colors, "&amp;", "&"));
  html = ReplaceAll(html, "%COLORS%", colors);
  std::string skinName;
  // The skin's name goes into the HTML unencoded, so it is reduced to letters, digits, "_" and
  // "-".
  for (char c : GetField(skin, 1))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') skinName += c;
  html = ReplaceAll(html, "%SKIN%", skinName);
  html = ReplaceAll(html, "%ID%", name);
  FlashPollOutput out;
  // The HTML poll goes in last, so none of the replacements above can alter its markup.
  out.html = ReplaceFirst(html, "%FALLBACK%", fallback.html);
  out.script = fallback.script;
  return out;
}

}  // namespace vlm
