// The script of a shop or lister group, written when its main page is
// generated: the shared mysql_lister.php with the page's settings, its
// database fields and its language texts.
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/project/project.h"
#include "site/core/settings/php_key_value_array.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/lister/lister_page.h"
#include "specialpages/core/lister/lister_script.h"

namespace vlm {

namespace {

std::string Shared(const std::string& name) { return ProgramFolder() + "webtemplates/___shared/" + name; }

// The fields every stored set gets that older versions did not write.
std::string UpgradeFields(std::string fields) {
  // New fields go directly in front of the publish field; a set without that field is left
  // unchanged. Since each insertion lands right before it, a set lacking them all ends up with
  // rel, the four counters, posted_by and then publish.
  const std::string publish = "<field name=\"publish\"";
  const auto insert = [&](const std::string& tags) {
    const size_t at = fields.find(publish);
    if (at != std::string::npos) fields.insert(at, tags);
  };
  // Each test keeps its field from being added twice, so running this on an already upgraded set
  // changes nothing. This one goes by the field's kind, not its name.
  if (fields.find("it=\"rel\" system=\"1\"") == std::string::npos)
    insert("<field name=\"rel\" display=\"related\" type=\"int(10)\" opt=\"DEFAULT 0\" it=\"rel\" system=\"1\">");
  // comment_count stands for all four counters: if it is missing, they are added together.
  if (fields.find("name=\"comment_count\" ") == std::string::npos) {
    std::string counters;
    for (const char* name : {"comment_count", "visits_count", "ranking_count", "ranking_total"})
      counters += std::string("<field name=\"") + name + "\" display=\"" + name +
                  "\" type=\"bigint(20)\" opt=\"unsigned NOT NULL default 0\" it=\"hidden\" system=\"1\">";
    insert(counters);
  }
  if (fields.find("<field name=\"posted_by\"") == std::string::npos)
    insert(
        "<field name=\"posted_by\" display=\"posted_by\" type=\"bigint (20)\" opt=\"unsigned NOT NULL default 0\" "
        "it=\"hidden\" system=\"1\">");
  return fields;
}

// The quoted texts of a stored PHP list ('a','b', or "k"=>"v",), unescaped.
std::vector<std::string> StoredQuotedTexts(const std::string& text) {
  std::vector<std::string> texts;
  for (size_t at = 0; at < text.size(); ++at) {
    const char quote = text[at];
    // Everything between quoted texts, such as commas and "=>", is skipped, so callers pair keys
    // and values by position alone.
    if (quote != '\'' && quote != '"') continue;
    std::string item;
    // Only the quote that opened the text closes it: "it's" between double quotes stays whole.
    for (++at; at < text.size() && text[at] != quote; ++at) {
      // A backslash is dropped and the next character taken as it is: 'a\'b' gives a'b, and \n
      // gives the letter n.
      if (text[at] == '\\' && at + 1 < text.size()) ++at;
      item += text[at];
    }
    // A text that never closes is kept up to the end of the input.
    texts.push_back(item);
  }
  return texts;
}

// A list or pair list stored in the settings, written again as literals of
// the script's own, so a hand-edited setting stays data.
std::string PhpListOf(const std::string& stored, bool pairs) {
  const std::vector<std::string> texts = StoredQuotedTexts(stored);
  std::string php;
  for (size_t i = 0; i < texts.size(); ++i) {
    // A last key without a value is dropped, since "=>" needs both sides.
    if (pairs && i + 1 >= texts.size()) break;
    if (!php.empty()) php += ",";
    php += PhpText(texts[i]);
    // Steps on to the value, so the loop's own increment reaches the next key.
    if (pairs) php += "=>" + PhpText(texts[++i]);
  }
  return php;
}

}  // namespace

CurrencySeparators GetCurrencySeparators(const std::string& pageSettings) {
  // The thousands separator comes first, then the decimal sign: format 1 writes 1.234,50 and
  // format 5 writes 1234,50. Format 0 and unknown numbers give 1,234.50, the pair that already
  // stands in the script source.
  switch (ParseInt(GetTextValue(pageSettings, "CURRENCY_FORMAT", "0"), 0)) {
    case 1: return {".", ","};
    case 2: return {" ", "."};
    case 3: return {" ", ","};
    case 4: return {"", "."};
    case 5: return {"", ","};
    default: return {",", "."};
  }
}

void InstallListerScripts(int pageType, const std::string& dataFolder, const std::string& documentsFolder) {
  const auto copy = [&](const std::string& source, const std::string& dest) {
    // A script is copied when it is missing or its size differs from the shared one; contents are
    // not compared.
    if (!(PathExists(dataFolder + dest) && FileSizeOf(dataFolder + dest) == FileSizeOf(Shared(source))))
      CopyFileTo(Shared(source), dataFolder + dest);
  };
  copy("mysql_lister_src.php", "lister.php");
  CopyFileIfChanged(Shared("lister.css"), documentsFolder + "lister.css");
  // Catalogs need only the script and the style sheet; the modules below belong to shops.
  if (pageType != page_type::kShop) return;
  for (const std::string& module : ShopModuleScripts()) copy(module, module);
}

std::vector<std::string> ShopModuleScripts() {
  // The names serve as both source and target, so the modules keep their file names in the data
  // folder.
  return {"shop_modules.php", "paypal_module.php",    "authorizenet_module.php", "worldpay_module.php",
          "eway_module.php",  "2checkout_module.php", "ccavenue_module.php"};
}

ListerScriptSettings::ListerScriptSettings(std::string pageSettings) : settings(std::move(pageSettings)) {}

std::string ListerScriptSettings::Value(const std::string& name, const std::string& defaultValue) const {
  return GetTextValue(settings, name, defaultValue);
}

bool ListerScriptSettings::Flag(const std::string& name, const std::string& defaultValue) const {
  return ParseBoolExpr(Value(name, defaultValue));
}

void ListerScriptSettings::Setting(std::string& script, const std::string& name, const std::string& defaultValue,
                                   bool lower, bool jsDecode) const {
  // Decoding comes before escaping: an encoded quote such as %27 becomes a real one first and is
  // then escaped for the PHP string it lands in. The other way round it would slip past the
  // escaping.
  std::string value = Value(name, defaultValue);
  if (lower) value = LowerAscii(value);
  value = jsDecode ? UrlDecodeForJs(value, false) : UrlDecode(value);
  script = ReplaceAllNoCase(script, "%" + name + "%", PhpTextContent(value));
}

void ListerScriptSettings::FirstField(std::string& script, const std::string& name,
                                      const std::string& defaultValue) const {
  // Only the first field of the stored list goes into the script; it is picked before decoding, so
  // an encoded separator does not split it.
  script =
      ReplaceAllNoCase(script, "%" + name + "%", PhpTextContent(UrlDecode(GetField(Value(name, defaultValue), 1))));
}

void ListerScriptSettings::Checkout(std::string& script, const std::string& name) const {
  std::string value = Value(name, "");
  // A value without "=>" belongs to a single provider. Its key is the part between the first two
  // underscores of PROVIDER: with "a_PAY_b" the value x becomes "PAY"=>"x".
  if (FindAsciiNoCase(value, "=>") == std::string::npos) {
    const std::string provider = ExtractBetweenCS(Value("PROVIDER", ""), "_", "_");
    value = "\"" + provider + "\"=>\"" + value + "\"";
  }
  script = ReplaceAllNoCase(script, "%" + name + "%", PhpListOf(value, true));
}

std::string ListerFieldsOf(const std::string& pageSettings, int pageType) {
  ListerScriptSettings s(pageSettings);
  std::string settings = pageSettings;
  // A page linked to another one shows that page's data and so takes its fields too. The default
  // set still follows the type of the page asked for.
  if (const int linked = ParseInt(s.Value("LINKEDID", "0"), 0); linked >= 1)
    settings = pageSettingsStore().GetPageSettings(linked);
  const std::string& defaults = pageType == page_type::kShop ? DefaultShopFields() : DefaultListerFields();
  // The upgrade is applied on each read, so callers get the newer fields whatever the settings
  // hold.
  return UpgradeFields(GetTextValue(settings, "LISTER_FIELDS", defaults));
}

std::string FillListerScript(const std::string& source, const ListerScriptInput& in) {
  const ListerScriptSettings s(in.pageSettings);
  const bool shop = in.pageType == page_type::kShop;
  std::string t = source;
  if (shop) {
    t = ReplaceAll(t, "%SHOP_ON%", "true");
  } else {
    // The source addresses categories and detail pages by a shop's distances, 6 and 5. In a
    // catalog they are 2 and 1, the same as in Offset of the page class.
    t = ReplaceAll(ReplaceAll(t, "$g_id+6", "$g_id+2"), "$g_id+5", "$g_id+1");
    t = ReplaceAll(t, "%SHOP_ON%", "false");
  }
  t = ReplaceAllNoCase(t, "%SMENU_LINE%", in.submenuLine);
  t = ReplaceFirst(t, "%FB_COMMENTS%", PhpTextContent(in.socialComments));
  // Switches like this one replace an exact piece of the source. If its wording or spacing in
  // mysql_lister.php changes, nothing matches and the default stays without any message.
  if (in.rightToLeft) t = ReplaceAll(t, "$g_rtl=false;", "$g_rtl=true;");
  const std::string id = std::to_string(in.pageId);
  t = ReplaceAll(t, "%SHOP_ID%", id);
  const int linked = ParseInt(s.Value("LINKEDID", "0"), 0);
  // The shop id is always the page's own; the data id is that of the linked page, if there is one.
  // The price field setting counts only for linked pages.
  if (linked >= 1) {
    t = ReplaceAll(t, "%DATA_ID%", std::to_string(linked));
    if (const std::string price = Trim(s.Value("LINKEDPRICE", "")); !price.empty())
      t = ReplaceAll(t, "$g_pricefield = \"price\";", "$g_pricefield = \"" + PhpTextContent(price) + "\";");
  } else {
    t = ReplaceAll(t, "%DATA_ID%", id);
  }
  // Setting values go into the script only as the content of its string
  // literals, or as plain numbers.
  const auto text = [&s](const char* name, const char* fallback) { return PhpTextContent(s.Value(name, fallback)); };
  t = ReplaceAll(t, "%LIMITBY%", text("LIMITBY", ""));
  t = ReplaceAllNoCase(t, "%MAX_ITEMS_INRSS%", text("MAX_ITEMS_INRSS", "30"));
  // The width stands in the script as a bare number, not in quotes, so it has to pass PhpNumber,
  // with 120 as the fallback.
  t = ReplaceAllNoCase(t, "$rss_image_width=120",
                       "$rss_image_width=" + PhpNumber(s.Value("RSS_SCALEWIDTH", "120"), "120"));
  t = ReplaceAll(t, "%SHOP_PGNAME%", PhpTextContent(in.pageName));
  // Goes in without escaping because FrameNames already built it as PHP code.
  t = ReplaceAll(t, "%SHOP_FRAMES%", in.frames);
  // Without protection the empty login of the source stays.
  if (in.login != ListerLogin::kNone)
    t = ReplaceAll(t, "$g_login=\"\";",
                   in.login == ListerLogin::kCheckout ? "$g_login=\"checkout\";" : "$g_login=\"all\";");
  t = ReplaceAll(t, "%DOWNLOADS_EXPIRE%", text("DOWNLOADS_EXPIRE", "5"));
  t = ReplaceAll(t, "%DOWNLOADS_METHOD%", text("DOWNLOADS_METHOD", "0"));
  std::string rss = BuildPhpKeyValueArray("rss.ini", in.pageSettings, "RSSSETTINGS");
  // A trailing comma is cut off the generated array.
  if (rss.ends_with(",")) rss.pop_back();
  // The stored texts write quotes as \39 and \34; here they become the escaped single and double
  // quote of PHP.
  rss = ReplaceAll(ReplaceAll(rss, "\\39", "\\'"), "\\34", "\\\"");
  // A title nobody changed is replaced by the page's own, and the description likewise. Quotes
  // become entities so that they cannot end the string around them.
  rss = ReplaceFirst(rss, "Type title here...", QuotesToEntities(in.title));
  rss = ReplaceFirst(rss, "Type description here...", QuotesToEntities(in.description));
  t = ReplaceAllNoCase(t, "%RSSSETTINGS%", rss);
  s.Setting(t, "PRICE_DECIMALS", "2");
  s.Setting(t, "RET_EMAILSUBJECT", "your order", false, true);
  s.Setting(t, "IPN_EMAILSUBJECT", "your order", false, true);
  s.FirstField(t, "ORDERBY", "none");
  s.FirstField(t, "ORDERBY2", "none");
  for (const char* name : {"FRONTHORDIRECTION", "DESCENDING", "DESCENDING2"}) s.Setting(t, name, "false");
  // Changes the source only when the condition holds. For options that are on in the source, the
  // calls below negate the flag.
  const auto sw = [&](bool on, const char* from, const char* to) {
    if (on) t = ReplaceAllNoCase(t, from, to);
  };
  sw(!s.Flag("SEND_ADMIN_NOTIFICATIONS", "TRUE"), "$send_admin_notification = true;",
     "$send_admin_notification = false;");
  // Off unless set: a page without this setting has the source's true turned into false.
  sw(!s.Flag("SEND_CALLBACKNOTIFICATIONS", "FALSE"), "$send_callback_notification = true;",
     "$send_callback_notification = false;");
  sw(s.Flag("ABSPATHS", "FALSE"), "$g_use_abs_path = false", "$g_use_abs_path = true");
  sw(s.Flag("VATEXC", "FALSE"), "$g_excmode = false;", "$g_excmode = true;");
  sw(s.Flag("SSL", "FALSE"), "$g_ssl_checkout = false;", "$g_ssl_checkout = true;");
  sw(s.Flag("TAXES", "FALSE"), "$g_tax_handling = false;", "$g_tax_handling = true;");
  t = ReplaceAllNoCase(t, "%SHOP_REALNAME%", PhpTextContent(in.ownLink));
  t = ReplaceAllNoCase(t, "%SHOP_NAME%", PhpTextContent(UrlDecode(s.Value("SHOP_NAME", ""))));
  sw(!s.Flag("COUPONS_ONLYCHECKOUT", "TRUE"), "$g_coupon_onlycheck=true;", "$g_coupon_onlycheck=false;");
  for (const auto& [name, fallback] : {std::pair{"ENABLE_COMMENTS", "TRUE"},
                                       {"REQUIRE_APPROVAL", "FALSE"},
                                       {"RATING", "FALSE"},
                                       {"FORBID_URLS", "TRUE"},
                                       {"EMAIL_ENABLED", "TRUE"},
                                       {"REQUIRE_EMAIL", "TRUE"},
                                       {"MUST_BE_LOGGED", "FALSE"},
                                       {"HIDE_NOT_LOGGED", "FALSE"}})
    t = ReplaceFirst(t, "%" + std::string(name) + "%", text(name, fallback));
  s.Setting(t, "CURRENCY", "USD");
  s.Setting(t, "SHIPPING_TYPE", "0");
  s.Setting(t, "SHIPPING_AMOUNT", "0");
  s.Setting(t, "SHIPPING_VAT", "0.00");
  // Lowered, so the stored or default FALSE arrives in the script as false.
  s.Setting(t, "SHIPPING_ABOVE_ON", "FALSE", true);
  s.Setting(t, "SHIPPING_ABOVE_LIMIT", "0");
  s.Setting(t, "SHIPPING_SETTINGS", "");
  t = ReplaceFirst(t, "%NOTIFY_COMMENT%", text("NOTIFY_COMMENT", "TRUE"));
  // Placeholder and setting name are passed separately because they can differ: the admin
  // notification marks are filled from the COMMENT_NOTIFICATION settings. Message also selects the
  // decoding mode and an exact-case match of the placeholder.
  const auto mailText = [&](const char* placeholder, const char* name, const char* fallback, bool message) {
    const std::string value = PhpTextContent(UrlDecodeForJs(s.Value(name, fallback), message));
    t = message ? ReplaceFirst(t, placeholder, value) : ReplaceFirstNoCase(t, placeholder, value);
  };
  mailText("%NOTIFICATION_SUBJECT%", "NOTIFICATION_SUBJECT", "", false);
  mailText("%NOTIFICATION_MESSAGE%", "NOTIFICATION_MESSAGE", "", true);
  mailText("%CALLBACK_NOTIFICATION_SUBJECT%", "CALLBACK_NOTIFICATION_SUBJECT", "%TYPE%", false);
  mailText("%CALLBACK_NOTIFICATION_MESSAGE%", "CALLBACK_NOTIFICATION_MESSAGE", "", true);
  mailText("%ADMIN_NOTIFICATION_SUBJECT%", "COMMENT_NOTIFICATION_SUBJECT", "", false);
  mailText("%ADMIN_NOTIFICATION_MESSAGE%", "COMMENT_NOTIFICATION_MESSAGE", "", true);
  // With percentages off the script gets 0, whatever value is still stored.
  if (s.Flag("SHIPPING_USE_PERC", "FALSE"))
    s.Setting(t, "SHIPPING_PERC_VALUE", "0");
  else
    t = ReplaceAllNoCase(t, "%SHIPPING_PERC_VALUE%", "0");
  for (const char* name : {"REQUPLOADFIELDS", "CHECK_COUNTRY", "MAILFIELDS", "REQUIREDFIELDS", "FIELDLABELS"}) {
    // Lists the form converter stored, each item written again as a literal.
    const std::string value = s.Value(name, std::string(name) == "FIELDLABELS" ? "\"P_Name\"=>\"Name\"," : "");
    // CHECK_COUNTRY is a single text, FIELDLABELS a list of pairs, and the other three plain
    // lists. The default label gives one pair, P_Name and Name; its trailing comma is skipped by
    // the reader.
    const std::string php = std::string(name) == "CHECK_COUNTRY" ? PhpTextContent(value)
                                                                 : PhpListOf(value, std::string(name) == "FIELDLABELS");
    t = ReplaceAllNoCase(t, "%" + std::string(name) + "%", php);
  }
  const CurrencySeparators separators = GetCurrencySeparators(in.pageSettings);
  // The texts searched for are those of format 0, so for that format both replacements change
  // nothing.
  t = ReplaceAllNoCase(t, "$g_thousands_sep=\",\";", "$g_thousands_sep=\"" + separators.thousands + "\";");
  t = ReplaceAllNoCase(t, "$g_decimal_sign=\".\";", "$g_decimal_sign=\"" + separators.decimal + "\";");
  s.Setting(t, "COLUMNS", "1");
  s.Setting(t, "CATCOLUMNS", "1");
  sw(s.Flag("CATCOLUMNS_AUTO", "FALSE"), "$g_catcolsauto = false;", "$g_catcolsauto = true;");
  t = ReplaceAllNoCase(t, "%CAT_PAGEMAX%", text("MAXRECORDS", "0"));
  // The setting turns the feature off, so a set flag makes $g_npfix false.
  sw(s.Flag("DIS_NP_FIX", "FALSE"), "$g_npfix = true;", "$g_npfix = false;");
  for (const char* name : {"CHECKOUT_CONTROL_STRING", "CHECKOUT_CALLBACK_STRING", "CHECKOUT_CALLBACK_ON"})
    s.Checkout(t, name);
  // The project's addresses serve only as defaults; an address in the page's settings wins.
  s.Setting(t, "SHOP_ADMIN_MAIL", in.ownerMail, false, true);
  s.Setting(t, "SHOP_FROM_MAIL", in.fromMail, false, true);
  // The fields come from the caller, already upgraded by ListerFieldsOf, so the script and the
  // language texts use the same set.
  t = ReplaceAllNoCase(t, "%LISTER_FIELDS%", DataFieldsToPhpArray(in.fields, false));
  // The stored callback text tells which name the provider uses for each returned value: from
  // "SHOP_RET_ORDERID=invoice&…" the placeholder %SHOP_RET_ORDERID% gets invoice.
  const std::string callback = s.Value("CHECKOUT_CALLBACK_STRING", "");
  for (const char* x : {"ORDERID", "DATE", "NAME", "FEE", "GROSS", "CURRENCY", "PAYMENTSTATUS", "RECEIVER_EMAIL"})
    t = ReplaceAllNoCase(t, "%SHOP_RET_" + std::string(x) + "%",
                         PhpTextContent(ExtractBetweenCS(callback, "SHOP_RET_" + std::string(x) + "=", "&")));
  return t;
}

}  // namespace vlm
