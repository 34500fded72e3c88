/*
 * Writes the call that makes the feed reader output a widget, either as a script tag with a query
 * or as a PHP block that fills an array and includes the reader. Both start as templates with
 * %name% placeholders, which GenerateRssPlugin fills from the settings one after another; an
 * option that is off has its placeholder replaced by nothing. The widget's CSS comes from
 * RssWidgetCss. RssPhpToScript goes the other way for finished pages, reading the PHP entries back
 * into the script template.
 */
#include "plugins/core/rss/rss_widget.h"

#include <cmath>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/rss/rss_css.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {
namespace {

// Used for the plain and ticker layouts. Optional placeholders such as %cache% follow each other
// without a separator because their filling brings its own "&amp;", which is also how an ampersand
// has to be written inside the src attribute.
constexpr const char* kRssLongQuery =
    "action=%ZAVOK%&amp;url=%url%&amp;headeron=%headeron%&amp;h=%h%&amp;style=%style%&amp;ima=%ima%&amp;datestyle="
    "%datestyle%&amp;titleon=%titleon%&amp;titlelink=%titlelink%&amp;dateon=%dateon%&amp;twidth=%twidth%&amp;df="
    "%datef%&amp;loc=%loc%&amp;descon=%descon%&amp;descstyle=%descstyle%%ENT_HEIGHT%%ENT_OVERFLOW%&amp;max=%max%&amp;"
    "rows=%rows%&amp;e_h=%e_h%&amp;align=%align%&amp;rand=%rand%&amp;rev=%rev%&amp;cnt=%cnt%&amp;etarget=%etarget%&amp;"
    "tic_h=%tic_h%&amp;tic_id=%tic_id%&amp;tic_d=%tic_d%&amp;tic_c=%tic_c%&amp;tic_du=%tic_du%&amp;tic_dir=%tic_dir%"
    "%cache%%media%%enclosure%%novid%%root%%charset%%tic_nb%%social%%appid%%rm%&amp;x=1%ap%%max_page%%do%%lm%%layout%";
// Used for the playlist layout, which takes fewer settings; filling a placeholder that is not here
// changes nothing.
constexpr const char* kRssShortQuery =
    "action=%ZAVOK%&amp;url=%url%&amp;twidth=%twidth%&amp;descon=%descon%&amp;max=%max%&amp;rand=%rand%&amp;rev=%rev%"
    "&amp;cnt=%cnt%&amp;%cache%&amp;skin=%skin%%layout%%root%%charset%%ap%%max_page%%do%%lm%%pn%";
constexpr const char* kRssScriptHead = "<script type=\"text/javascript\" src=\"../extdocs/rssReader.php?";
constexpr const char* kRssScriptTail = "\"> </script>";
// Runs after the array is filled, since the included reader's function gets it as its argument.
// The output then has each backslash before a single quote removed.
constexpr const char* kRssPhpTail =
    "include_once('../extdocs/rssReader.php');$result=show_feed2($_RSS);print str_replace(\"\\'\",\"'\",$result);?>";

// The double quotes around the placeholder belong to the template, so a value put there must be
// escaped for a PHP string, as SetValue does.
std::string RssPhpEntries(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::string text;
  for (const auto& [name, placeholder] : entries)
    text += std::string("$_RSS[\"") + name + "\"]=\"" + placeholder + "\";";
  return text;
}

// The "url" entry must stay first, right after "<?php" and its line break: RssPhpToScript finds a
// block by exactly that text. The lone ";" after the two ENT placeholders is an empty statement
// once they are cleared.
std::string RssLongPhp() {
  return "<?php\r\n" +
         RssPhpEntries({{"url", "%FEED_URL_DEC%"},
                        {"headeron", "%headeron%"},
                        {"h", "%h%"},
                        {"style", "%style%"},
                        {"e_h", "%e_h%"},
                        {"ima", "%ima%"},
                        {"datestyle", "%datestyle%"},
                        {"titleon", "%titleon%"},
                        {"titlelink", "%titlelink%"},
                        {"dateon", "%dateon%"},
                        {"twidth", "%twidth%"},
                        {"rows", "%rows%"},
                        {"descon", "%descon%"},
                        {"descstyle", "%descstyle%"}}) +
         "%ENT_HEIGHT%%ENT_OVERFLOW%;" +
         RssPhpEntries({{"max", "%max%"},
                        {"align", "%align%"},
                        {"rand", "%rand%"},
                        {"rev", "%rev%"},
                        {"cnt", "%cnt%"},
                        {"etarget", "%etarget%"},
                        {"df", "%datef%"},
                        {"loc", "%loc%"},
                        {"tic_h", "%tic_h%"},
                        {"tic_id", "%tic_id%"},
                        {"tic_c", "%tic_c%"},
                        {"tic_d", "%tic_d%"},
                        {"tic_du", "%tic_du%"},
                        {"tic_dir", "%tic_dir%"}}) +
         "$_RSS[\"x\"]=1;%cache%%media%%enclosure%%novid%%root%%charset%%tic_nb%%social%%appid%%rm%%ap%%max_page%%do%"
         "%lm%%layout%" +
         kRssPhpTail;
}

// This also starts with "url", so RssPhpToScript recognises playlist blocks too.
std::string RssShortPhp() {
  return "<?php\r\n" +
         RssPhpEntries({{"url", "%FEED_URL_DEC%"},
                        {"twidth", "%twidth%"},
                        {"descon", "%descon%"},
                        {"max", "%max%"},
                        {"rand", "%rand%"},
                        {"rev", "%rev%"},
                        {"cnt", "%cnt%"},
                        {"skin", "%skin%"}}) +
         "%cache%%layout%%root%%charset%%ap%%max_page%%lm%%pn%" + kRssPhpTail;
}

// One form of the call being filled: values are written for the form they
// go into, so a setting never ends a query value or a PHP literal.
class RssCallForm {
 public:
  explicit RssCallForm(bool php, std::string text) : php_(php), text_(std::move(text)) {}

  // Percent-encoding keeps "&", quotes and "%" in a setting from changing the query; the PHP form
  // needs string escaping instead.
  std::string Value(const std::string& raw) const { return php_ ? PhpDoubleQuoted(raw) : PercentEncode(raw, "-_.~*,"); }
  // An optional entry: the query part or the PHP statement.
  std::string Entry(const std::string& name, const std::string& value, bool quoted) const {
    // Quoted matters to the PHP form only. An unquoted value is written there as it is, so it must
    // be a number made by the code, never a setting's text: cache 0 becomes "&amp;cache=0" or
    // $_RSS["cache"]=0;.
    if (!php_) return "&amp;" + name + "=" + Value(value);
    return "$_RSS[\"" + name + "\"]=" + (quoted ? "\"" + Value(value) + "\"" : value) + ";";
  }
  // Replaces the first match only, ignoring case. Once a placeholder is filled or cleared, a later
  // Set for it finds nothing, and GenerateRssPlugin relies on this for %max_page% and %ap%.
  void Set(const char* placeholder, const std::string& filled) {
    text_ = ReplaceFirstNoCase(text_, placeholder, filled);
  }
  void SetValue(const char* placeholder, const std::string& raw) { Set(placeholder, Value(raw)); }
  bool Has(const char* placeholder) const { return FindAsciiNoCase(text_, placeholder) != std::string::npos; }
  bool Php() const { return php_; }
  std::string& Text() { return text_; }

 private:
  bool php_;
  std::string text_;
};

std::string RssSetting(const std::string& params, const char* name, const char* fallback = "") {
  return ReadTagValue(params, name, fallback);
}

bool RssSettingOn(const std::string& params, const char* name, const char* fallback = "") {
  return ParseBoolExpr(RssSetting(params, name, fallback));
}

}  // namespace

// Decoded once here; each form then escapes the address in its own way.
std::string RssFeedAddress(const std::string& params) { return UrlDecode(RssSetting(params, "feedurl")); }

// Picks the form and layout, fills the template and adds the CSS. The order of the steps matters:
// the layout's own values for shared placeholders go in before the general ones, and the array is
// renamed last.
RssOutput GenerateRssPlugin(const std::string& params, const RssPlace& place) {
  // The PHP form needs a page that runs PHP, so ".php" must occur in the page's file name, in
  // upper or lower case, and noPhp overrules it.
  const bool php = !place.noPhp && FindAsciiNoCase(place.pageFile, ".php") != std::string::npos;
  const std::string layoutText = RssSetting(params, "layout");
  int layout = ParseInt(layoutText, 0);
  bool playlist = layoutText == "2", ticker = layoutText == "1";
  // Settings without a layout are told apart by their other keys: a playlist value other than "0"
  // makes a playlist, otherwise a filled tic_h makes a ticker. With tic_h 120 and no playlist key,
  // layout becomes 1.
  if (layoutText.empty()) {
    playlist = RssSetting(params, "playlist", "0") != "0";
    ticker = !playlist && !RssSetting(params, "tic_h").empty();
    layout = playlist ? 2 : ticker ? 1 : 0;
  }
  RssCallForm form(php,
                   php ? (playlist ? RssShortPhp() : RssLongPhp())
                       : std::string(kRssScriptHead) + (playlist ? kRssShortQuery : kRssLongQuery) + kRssScriptTail);
  // The stored address is escaped already: it goes into the query as it is,
  // its characters only letters, digits, "_" and "%".
  form.Set("%url%", EscapeNonWordChars(RssFeedAddress(params), "%"));
  // Each template holds only one of the two address placeholders, so one of these two fillings has
  // no effect.
  form.SetValue("%FEED_URL_DEC%", RssFeedAddress(params));
  static constexpr std::pair<const char*, const char*> kPlain[] = {
      {"%h%", "header"},       {"%style%", "style"}, {"%ima%", "ima_on"},       {"%datestyle%", "datestyle"},
      {"%dateon%", "date_on"}, {"%e_h%", "e_h"},     {"%titleon%", "title_on"}, {"%titlelink%", "titlelink"},
      {"%datef%", "datef"},    {"%rows%", "rows"},   {"%tic_h%", "tic_h"},      {"%skin%", "skin"}};
  // A key without a value still clears its placeholder, leaving an empty value in the call.
  for (const auto& [placeholder, key] : kPlain) form.SetValue(placeholder, RssSetting(params, key));
  form.SetValue("%loc%", place.languageCode);
  form.Set("%layout%", form.Entry("l", std::to_string(layout), false));

  // The two defaults differ: cache is sent only when it is "0", whereas novid is sent unless it is
  // "0".
  form.Set("%cache%", RssSetting(params, "cache") == "0" ? form.Entry("cache", "0", false) : "");
  form.Set("%novid%", RssSetting(params, "novid") == "0" ? "" : form.Entry("novid", "1", false));
  const int perPage = ParseInt(RssSetting(params, "max_page"), 0);
  // Playlist and ticker settle %max_page% and %ap% here, before the general fillings below. For a
  // ticker with max_page 10 the placeholder is cleared first, so the 10 is not sent; in the plain
  // layout it is still there and gets the 10.
  if (playlist) {
    form.Set("%ap%", RssSettingOn(params, "autoplay") ? form.Entry("ap", "1", false) : "");
    form.Set("%pn%", RssSettingOn(params, "playnext") ? form.Entry("pn", "1", false) : "");
    if (perPage > 0) form.Set("%max_page%", form.Entry("max_page", std::to_string(perPage), false));
  } else if (ticker) {
    form.Set("%max_page%", "");
    // Autoplay counts as on when the key is missing, so only switching it off is sent.
    form.Set("%ap%", RssSettingOn(params, "autoplay_t", "1") ? "" : form.Entry("ap", "0", false));
  }
  const std::string order = RssSetting(params, "display_order");
  // The standard order is left out of the call.
  form.Set("%do%", order == "dtmse" ? "" : form.Entry("do", order, true));
  const int entryLimit = ParseInt(RssSetting(params, "max_entry"), 0);
  // Zero, a negative number or no number means no limit, and nothing is sent.
  form.Set("%lm%", entryLimit >= 1 ? form.Entry("m", std::to_string(entryLimit), false) : "");
  form.Set("%max_page%", perPage >= 1 ? form.Entry("max_page", std::to_string(perPage), false) : "");
  // Only the plain layout still has this placeholder at this point, and it has no autoplay.
  form.Set("%ap%", "");
  form.Set("%root%", place.folder.empty() ? form.Entry("root", "1", false) : "");

  form.SetValue("%tic_id%", RssSetting(params, "rss_id"));
  form.SetValue("%tic_dir%", RssSetting(params, "tic_dir"));
  form.SetValue("%tic_c%", RssSetting(params, "tic_c"));
  form.SetValue("%tic_d%", RssSetting(params, "tic_d"));
  form.SetValue("%tic_du%", RssSetting(params, "tic_du"));
  if (RssSettingOn(params, "desc_style_on")) {
    form.SetValue("%descstyle%", RssSetting(params, "descstyle", "1"));
  } else if (php) {
    // With the style off, the whole entry goes, not just its value, so the text here must match
    // the templates letter for letter. In PHP the entry's ";" stays behind as an empty statement.
    form.Text() = ReplaceFirst(form.Text(), "$_RSS[\"descstyle\"]=\"%descstyle%\"", "");
  } else {
    form.Text() = ReplaceFirst(form.Text(), "&amp;descstyle=%descstyle%", "");
  }
  form.SetValue("%descon%", RssSetting(params, "desc_on"));
  form.Set("%media%", RssSettingOn(params, "media_on") ? form.Entry("media", "1", true) : "");
  // Enclosures are reported when switched off, the opposite of media above.
  form.Set("%enclosure%", RssSettingOn(params, "enclosure_on") ? "" : form.Entry("enc", "0", true));
  const int oldHeight = ParseInt(RssSetting(params, "ent_height"), 0);
  // The older entry height and its overflow go into the script form only; in PHP both placeholders
  // are cleared.
  form.Set("%ENT_HEIGHT%", oldHeight >= 1 && !php ? "&amp;eh=" + std::to_string(oldHeight) : "");
  form.Set("%ENT_OVERFLOW%", oldHeight >= 1 && !php ? "&amp;eo=" + form.Value(RssSetting(params, "ent_overflow")) : "");
  static constexpr std::pair<const char*, const char*> kLater[] = {
      {"%headeron%", "headeron"}, {"%max%", "max"},   {"%twidth%", "t_width"}, {"%ZAVOK%", "zavok"},
      {"%align%", "align"},       {"%rand%", "rand"}, {"%rev%", "rev"}};
  for (const auto& [placeholder, key] : kLater) form.SetValue(placeholder, RssSetting(params, key));
  form.SetValue("%cnt%", RssSetting(params, "cnt", "false"));

  RssOutput out;
  // Takes the ticker flag worked out above, so older settings without a layout get matching CSS.
  out.css = RssWidgetCss(params, ticker);
  form.SetValue("%etarget%", RssSetting(params, "etarget"));
  form.Set("%tic_nb%", RssSetting(params, "tic_nb") == "1" ? form.Entry("tic_nb", "1", true) : "");
  form.Set("%charset%", place.charsetName == "UTF-8" ? "" : form.Entry("chrset", place.charsetName, true));
  // The replaced text ends before the "?", so the query stays and onlineReader must be an address
  // without one. It applies to the script form only, since the PHP block includes a local file.
  if (!php && LowerAscii(RssSetting(params, "vlm_server")) == "true" && !place.onlineReader.empty())
    form.Text() = ReplaceFirstNoCase(form.Text(), "src=\"../extdocs/rssReader.php", "src=\"" + place.onlineReader);
  const std::string fb = LowerAscii(RssSetting(params, "fb"));
  const std::string social = LowerAscii(RssSetting(params, "social"));
  // Without an fb value the single social switch rules both buttons: "true" turns on both. Once fb
  // has a value, social is ignored and tw decides for itself: fb "false" with tw "true" gives the
  // second button only.
  const bool facebook = fb.empty() ? social == "true" : fb == "true";
  const bool twitter = fb.empty() ? social == "true" : LowerAscii(RssSetting(params, "tw")) == "true";
  form.Set("%social%", (facebook ? form.Entry("fb", "1", true) : "") + (twitter ? form.Entry("tw", "1", true) : ""));
  const std::string rm = RssSetting(params, "rm");
  // An empty rm follows the buttons and is on when either is; any other value than "true" keeps it
  // off even with buttons.
  if (rm == "true" || (rm.empty() && (facebook || twitter))) {
    const std::string caption = UrlDecode(RssSetting(params, "rmc"));
    form.Set("%rm%", php ? "$_RSS[\"rm\"]=\"1\";$_RSS[\"rmc\"]=\"" + form.Value(caption) + "\";"
                         : "&amp;rm=1&amp;rmc=" + form.Value(caption));
  } else {
    form.Set("%rm%", "");
  }
  const std::string appId = RssSetting(params, "appid");
  form.Set("%appid%", appId.empty() ? "" : form.Entry("ai", appId, true));
  // Later widgets on a page get their own array, $_RSS2 for the second, so entries set for an
  // earlier one do not carry over. This has to follow all the fillings, because Entry writes the
  // plain name.
  if (php && place.ordinal > 1) form.Text() = ReplaceAll(form.Text(), "$_RSS", "$_RSS" + std::to_string(place.ordinal));
  out.html = form.Text();
  return out;
}

// Each PHP block that starts with the "url" entry becomes a script tag built from the long
// template, whatever layout it had; the rest of the page is kept.
std::string RssPhpToScript(const std::string& html) {
  std::string text = html;
  const std::string mark = "<?php\r\n$_RSS[\"url\"]";
  // Searching from the start each time ends by itself, since the script tag put in place of a
  // block does not contain the mark.
  for (size_t at; (at = text.find(mark)) != std::string::npos;) {
    const size_t end = text.find("?>", at);
    // The +2 takes in the closing "?>"; a block without one runs to the end of the text.
    const std::string chunk = text.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    std::string call = std::string(kRssScriptHead) + kRssLongQuery + kRssScriptTail;
    std::string rest = chunk;
    for (size_t entry; (entry = rest.find("$_RSS[\"")) != std::string::npos;) {
      const size_t close = rest.find("\";", entry);
      const std::string whole = rest.substr(entry, close == std::string::npos ? std::string::npos : close + 2 - entry);
      const std::string name = ExtractBetweenCS(whole, "$_RSS[\"", "\"");
      const std::string value = ExtractBetweenCS(whole, "=\"", "\"");
      // Cutting out the entry just read moves the inner loop on to the next one.
      rest = ReplaceFirst(rest, whole, "");
      if (whole.empty()) break;
      // Most entries are named like their placeholder, but "df" fills %datef%, and "div" is passed
      // over. The address gets the same escaping as in GenerateRssPlugin; a name without a
      // placeholder changes nothing.
      if (name == "url")
        call = ReplaceFirst(call, "%url%", EscapeNonWordChars(value, "%"));
      else if (name == "df")
        call = ReplaceFirst(call, "%datef%", PercentEncode(value, "-_.~*,"));
      else if (name != "div")
        call = ReplaceFirst(call, "%" + name + "%", PercentEncode(value, "-_.~*,"));
    }
    // The PHP templates carry no entry for this placeholder, so it gets a fixed value.
    call = ReplaceFirst(call, "%ZAVOK%", "true");
    text = ReplaceFirst(text, chunk, call);
  }
  return text;
}

}  // namespace vlm
