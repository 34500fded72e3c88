/*
 * Builds the template of one shop or catalog page and, for a main page of the desktop site, the
 * group's script as well. Generate first works out the page's own link and the main page's link,
 * which the later steps read from the members. PageText then cuts the body into header, body and
 * footer and wraps them in pseudo tags, and ConvertMarkers turns the markers in that text into
 * controls. WriteScript comes last and gathers the input for FillListerScript. The steps share the
 * DataSet cursor, so code that moves it to another page of the group has to bring it back.
 */
#include "specialpages/core/lister/lister_page.h"

#include <span>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/wrappers/marker_wrappers.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "specialpages/core/lister/if_macro_translation.h"
#include "specialpages/core/languages/lang_set_file.h"
#include "specialpages/core/generators/social_comments_box.h"
#include "specialpages/core/generators/template_submenu_line.h"
#include "site/core/ports/page_services.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/lister/lister_buttons.h"
#include "specialpages/core/lister/lister_script.h"
#include "specialpages/core/settings_panel/setting_defaults.h"

namespace vlm {

namespace {

// Only the start of each marker link: parameters follow the "&", so the end is looked for
// separately.
constexpr const char* kHeaderStop = "<a href=\"%HEADERSTOP&";
constexpr const char* kFooterStart = "<a href=\"%FOOTERSTART&";

// The pages of a group have consecutive ids, and this is the distance from the main page. A cart
// with id 104 belongs to main page 100, and FrameNames adds the same offset to get from 100 back
// to 104. Main pages have 0. FillListerScript relies on the same distances for the categories and
// detail pages.
int Offset(int pageType) {
  using namespace page_type;
  switch (pageType) {
    case kShopCategories: return 6;
    case kShopDetail: return 5;
    case kShopCart: return 4;
    case kShopCheckout: return 3;
    case kShopReturn:
    case kCatalogCategories: return 2;
    case kShopError:
    case kCatalogDetail: return 1;
    default: return 0;
  }
}

// The group's sub-pages by the part of the engine that shows them.
constexpr std::pair<int, const char*> kShopParts[] = {
    {page_type::kShopCategories, "categories"}, {page_type::kShopDetail, "detail"}, {page_type::kShopCart, "basket"},
    {page_type::kShopCheckout, "checkout"},     {page_type::kShopReturn, "return"}, {page_type::kShopError, "error"}};
constexpr std::pair<int, const char*> kCatalogParts[] = {{page_type::kCatalogCategories, "categories"},
                                                         {page_type::kCatalogDetail, "detail"}};

// Whether the page gets the script that sets window.name. For the detail, return and error pages,
// and for the catalog detail page, this depends on the page not being hidden from the menu.
bool WindowNamed(int pageType, bool hidden) {
  using namespace page_type;
  switch (pageType) {
    case kShop:
    case kShopCategories:
    case kShopCart:
    case kShopCheckout:
    case kCatalogCategories: return true;
    case kShopDetail:
    case kShopReturn:
    case kShopError:
    case kCatalogDetail: return !hidden;
    default: return false;
  }
}

// Header, body and footer of the page's body text, cut at the marker links.
struct Sections {
  // Neither marker link is part of any section. A missing marker leaves its section empty and the
  // text in the body.
  std::string header, body, footer;
};

Sections CutSections(std::string body) {
  Sections s;
  const size_t stop = FindAsciiNoCase(body, kHeaderStop);
  const size_t start = FindAsciiNoCase(body, kFooterStart);
  // This only warns; the cutting goes on with the markers as they stand.
  if (stop != std::string::npos && start != std::string::npos && start < stop) ShowMessage("Header after Footer!");
  if (stop != std::string::npos) {
    s.header = body.substr(0, stop);
    // With the header gone the body starts at the stop marker, so the first "</a>" found below
    // closes that marker.
    TakeOutFirstNoCase(body, s.header);
    const size_t close = body.find("</a>");
    body = Trim(close == std::string::npos ? std::string() : body.substr(close + 4));
    // The marker stood in a paragraph of its own, whose closing tag would otherwise open the body.
    if (body.starts_with("</p>")) body = Trim(body.substr(4));
  }
  // Searched again because taking out the header has moved the positions found above.
  if (const size_t at = FindAsciiNoCase(body, kFooterStart); at != std::string::npos) {
    s.footer = body.substr(at);
    TakeOutFirstNoCase(s.footer, ExtractBetweenWithMarkers(s.footer, kFooterStart, "</a>", true));
    body = body.substr(0, at);
    // The counterpart at the other end: the "<p>" opened for the footer marker is left at the end
    // of the body, so "text<p>" becomes "text".
    if (body.size() >= 3 && LowerAscii(body.substr(body.size() - 3)) == "<p>")
      body = Trim(body.substr(0, body.size() - 3));
  }
  s.body = body;
  return s;
}

}  // namespace

int TListerPage::GetListerMainPageId(int pageType, int id) { return id - Offset(pageType); }

std::string TListerPage::GroupKind(int pageType) {
  // Relies on the catalog types being one unbroken range; every type outside it counts as a shop.
  return pageType >= page_type::kCatalog && pageType <= page_type::kCatalogDetail ? "LISTER" : "SHOP";
}

std::string TListerPage::Setting(const std::string& name, const std::string& defaultValue) const {
  return GetTextValue(PageSettings, name, defaultValue);
}

std::string TListerPage::Generate(int pageType, const std::string& html) {
  Dataset& pages = *DataSet;
  // Read before the cursor moves, since the link comes from the current record.
  ownLink_ = GetPageLinkFileName(pages, nullptr);
  const auto showMenu = pages.FindField("W_SHOWMENU");
  // A table without the W_SHOWMENU field counts as showing the page.
  const bool hidden = showMenu && !showMenu->AsBoolean();
  const int mainId = GetListerMainPageId(pageType, PageId);
  // Main pages, and sub-pages whose main page is not found, use their own link as the target of
  // forms and actions.
  mainLink_ = ownLink_;
  if (pageType != page_type::kShop && pageType != page_type::kCatalog && pages.Locate("W_ID", Value(mainId))) {
    mainLink_ = GetPageLinkFileName(pages, nullptr);
    // Back to this page's record, which the steps below read from.
    pages.Locate("W_ID", Value(PageId));
  }
  const std::string kind = GroupKind(pageType);
  std::string text = ConvertMarkers(pageType, PageText(pageType, html, kind, hidden), kind);
  // Sub-pages are only templates; one script serves the whole group, so the main page alone writes
  // it, and not in the mobile run.
  if ((pageType == page_type::kShop || pageType == page_type::kCatalog) && Mobile == 0) WriteScript(pageType);
  return text;
}

std::string TListerPage::PageText(int pageType, const std::string& html, const std::string& kind, bool hidden) {
  // Pseudo tags typed into the editor arrive as entities. Every "&lt;" and "&gt;" of the page is
  // turned back, not just those around pseudo tags, and this has to precede the searches for tags
  // below.
  std::string text = ReplaceAll(ReplaceAll(html, "&lt;", "<"), "&gt;", ">");
  // The group's templates span the whole body, the page block's header and
  // footer included: the engine fills the body, so its page-content marks
  // go around all of it (the composition adds them).
  text = ReplaceAll(ReplaceAll(text, "<!--page-->", ""), "<!--/page-->", "");
  for (const char* marker : {"<SHOPSEARCH>", "</SHOPSEARCH>", "<QUANTITY>", "</QUANTITY>", "<FILTERS>", "</FILTERS>",
                             "<LISTERSEARCH>", "</LISTERSEARCH>", "%NAVIGATION%", "%description%"})
    text = StripMarkerWrappers(text, marker);
  const size_t bodyAt = FindAsciiNoCase(text, "<body");
  // Without a body tag the whole text counts as head and the body stays empty.
  const std::string head = text.substr(0, bodyAt == std::string::npos ? text.size() : bodyAt);
  const std::string bodyTag = GetBodyTag(text);
  const size_t tagAt = bodyTag.empty() ? std::string::npos : text.find(bodyTag);
  std::string body;
  if (tagAt != std::string::npos) {
    const size_t from = tagAt + bodyTag.size();
    const size_t end = text.find("</body>", from);
    body = Trim(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
  }
  Sections s = CutSections(body);
  const std::string open = "<" + kind + "_BODY>", close = "</" + kind + "_BODY>";
  bool explicitBody = false;
  // A page may bring its own body tags, for example <SHOP_BODY>…</SHOP_BODY>. Then the assembled
  // result is the text as it came, except in the checkout to error range, which is put together
  // from the sections. Return and error pages are not searched for these tags.
  if (pageType != page_type::kShopReturn && pageType != page_type::kShopError &&
      FindAsciiNoCase(s.body, open) != std::string::npos) {
    s.body = ExtractBetween(s.body, open, close);
    explicitBody = true;
  }
  // One stray "</p>" after a div is dropped from every body, a second one only when the page has
  // no body tags of its own.
  s.body = ReplaceFirst(s.body, "</div></p>", "</div>");
  if (!explicitBody) s.body = ReplaceFirst(s.body, "</div></p>", "</div>");

  std::string result;
  // The checkout to error range gets no header, body and footer tags, only the group tag added
  // below.
  if (pageType >= page_type::kShopCheckout && pageType <= page_type::kShopError)
    result = head + bodyTag + s.header + s.body + s.footer;
  else if (explicitBody)
    result = text;
  else
    result = head + bodyTag + "<" + kind + "_HEADER>" + s.header + "</" + kind + "_HEADER>" + open + s.body + close +
             "<" + kind + "_FOOTER>" + s.footer + "</" + kind + "_FOOTER>";
  // The closing group tag is placed in front of "</body>" further down, so there has to be one.
  if (result.find("</body>") == std::string::npos) result += "</body>";
  const std::string groupOpen = "<" + kind + ">", groupClose = "</" + kind + ">";
  // On the mobile site the group starts inside the content div, if there is one; otherwise right
  // after the body tag.
  const std::string anchor = Mobile != 0 && result.find("<div id=\"content\">") != std::string::npos
                                 ? "<div id=\"content\">"
                                 : GetBodyTag(result);
  // A group tag already in the page is kept and not doubled; the closing tag is handled the same
  // way below.
  if (result.find(groupOpen) == std::string::npos && !anchor.empty())
    result = ReplaceAll(result, anchor, anchor + groupOpen);
  // The script goes in front of the opening group tag and so stays outside the group's text.
  // Catalog pages use the same window name as shops.
  if (WindowNamed(pageType, hidden))
    result = ReplaceAll(
        result, groupOpen,
        "\r\n<script type=\"text/javascript\">\r\n<!--\r\nwindow.name=\"shopmain\";\r\n//--></script>\r\n" + groupOpen);
  if (result.find(groupClose) == std::string::npos)
    result = ReplaceAllNoCase(result, "</body>", groupClose + "</body>");
  result = ReplaceAll(result, close + "</SPAN></P>", close);
  result = ReplaceAll(result, open + "</SPAN></P>", open);
  // Catalog pages carry the shop's search mark too. It is renamed to %LISTER_SEARCH% because
  // ConvertMarkers looks for the mark of the page's kind.
  return ReplaceAll(result, "%SHOP_SEARCH%", "%" + kind + "_SEARCH%");
}

std::string TListerPage::ConvertMarkers(int pageType, std::string text, const std::string& kind) {
  const TWebIni* settings = WebIni();
  ListerButtonContext c;
  c.mainLink = mainLink_;
  // Without settings the context keeps its defaults: no button markup, no art buttons and ">" as
  // the tag end.
  if (settings) {
    c.buttonHtml = settings->BTN_HTML;
    c.artButtons = settings->WEBTEMPLATE_ART_V3;
    c.artPrefix = settings->ART_PREFIX;
    c.tagEnd = settings->IsXhtml() ? " />" : ">";
  }
  text = ConvertSearchButton(text, "%" + kind + "_SEARCH%&type=button", "searchbutton", c);
  // The buy mark comes in two forms: with "&TARGET=" it submits the quantity form, with
  // "&type=button" it becomes a pseudo tag in the next loop.
  for (const char* marker : {"%SHOP_QUANTITY%&type=button", "%SHOP_QUANTITY%&TARGET=", "%SHOP_BUY_BUTTON%&TARGET="})
    text = ConvertQuantityButton(text, marker, pageType, "quantitybutton", c);
  for (const char* marker : {"%SHOP_DELETE_BUTTON%&type=button", "%SHOP_BUY_BUTTON%&type=button"})
    text = ConvertLinkButton(text, marker);
  // On the checkout page the edit-field links stay as they are.
  if (pageType != page_type::kShopCheckout) text = ConvertEditField(text, c);
  text = ConvertCheckoutButtons(text, pageType, c);
  // Media macros inside link parameters are URL-encoded; they are brought to the plain form first
  // so that the loop below finds them too.
  text = ReplaceAll(ReplaceAll(text, "%3D%25FLASH%28%25", "=%FLASH(%"), "%25%29%25", "%)%");
  // The macro's marks go and its content stays with blanks as plus signs: "audurl=%FLASH(my
  // song)%" becomes "audurl=my+song".
  for (const char* open : {"audurl=%FLASH(", "%FLASH("}) {
    const std::string prefix = std::string(open) == "%FLASH(" ? "" : "audurl=";
    while (FindAsciiNoCase(text, open) != std::string::npos) {
      const size_t at = FindAsciiNoCase(text, open);
      const size_t end = text.find(")%", at);
      if (end == std::string::npos) break;  // a media link that never closes stays
      const std::string x = text.substr(at + std::string(open).size(), end - at - std::string(open).size());
      text = ReplaceAllNoCase(text, std::string(open) + x + ")%", prefix + ReplaceAll(x, " ", "+"));
    }
  }
  // A condition stands in running text: its blanks are the text's own.
  text = StripMarkerWrappers(StripMarkerWrappers(text, "%IF(", true), ")%", true);
  // Conditions are split while a %SELECT( inside them is still a macro; the drop-downs are
  // expanded in the result.
  text = ExpandSelectMacros(TranslateListerIfMacros(text));
  // Brings the query field to the spelling that the search for a loose search form below expects.
  text = ReplaceFirst(text, "<input class=\"q\" name=\"q\"", "<input name=\"q\"");
  const std::string searchOpen = "<" + kind + "SEARCH>", searchClose = "</" + kind + "SEARCH>";
  while (FindAsciiNoCase(text, searchOpen) != std::string::npos) {
    const std::string section = ExtractBetweenWithMarkers(text, searchOpen, searchClose, true);
    // A section that never closes ends the loop and stays in the text.
    if (section.empty()) break;
    // The first %FORMNAME% gets the name of the form written here, so the onclick from
    // ConvertSearchButton reaches it.
    const std::string inner = ReplaceFirst(ExtractBetween(section, searchOpen, searchClose), "%FORMNAME%", "searchfrm");
    const size_t at = FindAsciiNoCase(text, searchOpen);
    // Replaced by position and length, so the case in which the tags were typed does not matter.
    text.replace(at, section.size(),
                 "<div id=\"lister_search\"><form class=\"lister_search_frm\" name=\"searchfrm\" "
                 "method=\"post\" action=\"" +
                     mainLink_ + "\">" + inner + "</form></div>");
  }
  const size_t button = FindAsciiNoCase(text, "<input name=\"searchbutton\"");
  const size_t query = FindAsciiNoCase(text, "<input name=\"q\"");
  if (button != std::string::npos && query != std::string::npos) {
    // The button and the query field may come in either order; the form spans from the start of
    // the first to the end of the second.
    const size_t first = std::min(button, query), second = std::max(button, query);
    const size_t tagEnd = text.find('>', second);
    // The closing tag goes in first: inserting the opening tag earlier in the text would shift
    // this position.
    if (tagEnd != std::string::npos) text.insert(tagEnd + 1, "</form>");
    text.insert(first, "<form name=\"searchfrm\" method=\"post\" action=\"" + mainLink_ + "\">");
  }
  return text;
}

// The frame file the build writes for each sub-page of the group, as the
// script's list: the engine reads its templates by these names, so a
// protected page's frame (a script that carries its guard) is found too.
std::string TListerPage::FrameNames(int pageType) {
  Dataset& pages = *DataSet;
  std::string list;
  using Parts = std::span<const std::pair<int, const char*>>;
  for (const auto& [type, part] : pageType == page_type::kShop ? Parts(kShopParts) : Parts(kCatalogParts)) {
    // A sub-page is left out when no record has its id or when the record there is of another
    // type.
    if (!LocatePage(pages, PageId + Offset(type)) || PageTypeOf(pages) != type) continue;
    // Gives a list such as 'categories'=>'a.php','detail'=>'b.php', which goes into the script as
    // PHP code, so the file names are escaped here.
    list += std::string(list.empty() ? "" : ",") + "'" + part + "'=>'" +
            PhpSingleQuoted(GetPageFileName(pages, nullptr, false)) + "'";
  }
  // WriteScript goes on reading fields of the main page after this call.
  LocatePage(pages, PageId);
  return list;
}

ListerLogin TListerPage::Login(int pageType) const {
  if (!OptionalTrue(*DataSet, "W_PROTECT")) return ListerLogin::kNone;
  // Protecting only the checkout is a choice for shops; a protected catalog always asks for the
  // login everywhere.
  if (pageType == page_type::kShop && ParseBoolExpr(Setting("PROTECT_ONLY_CHECKOUT", "false")))
    return ListerLogin::kCheckout;
  return ListerLogin::kEverything;
}

void TListerPage::WriteScript(int pageType) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  Dataset& pages = *DataSet;
  // The group's script keeps its items, baskets and orders in the database;
  // without one it is not written rather than left empty.
  if (!settings->MYSQL_ENABLED) {
    ShowMessage("Shop and catalog pages need MySQL (Project Settings): " + ownLink_ +
                    " is not written, and menus, the mobile index and the sitemaps leave it out.",
                kIconWarning);
    return;
  }
  const std::string source = ProgramFolder() + "webtemplates/___shared/mysql_lister.php";
  bool failed = false;
  Script = TryLoadTextFile(source, failed);
  // An unreadable and an empty source are treated alike, and both stop before any file is
  // installed or written.
  if (failed || Trim(Script).empty()) {
    ShowMessage("The shared script " + source + " is missing or empty: " + ownLink_ + " is not written.", kIconWarning);
    return;
  }
  // A page whose settings tab was never saved is written as one saved unchanged.
  PageSettings = sp_panel::WithTabDefaults(
      PageSettings, pageType, {.notify = settings->GetDefaultEmail(), .sender = settings->GetDefaultEmailFrom()});
  FillEditorMacros();
  FillPathMacros(false);
  const std::string web = settings->ProjectFolder() + "web/";
  // Reached only once the database setting and the source have passed, so a group that gets no
  // script installs no files either.
  InstallListerScripts(pageType, web + "vlm_data/", web + "documents/");
  ListerScriptInput in;
  in.pageType = pageType;
  in.pageId = PageId;
  // These are the settings with the tab's defaults already filled in, as Login and ListerFieldsOf
  // also see them.
  in.pageSettings = PageSettings;
  in.ownLink = ownLink_;
  in.pageName = GetPageFileName(pages, nullptr, false);
  in.frames = FrameNames(pageType);
  in.login = Login(pageType);
  in.submenuLine = TemplateSubmenuLine(*settings);
  in.socialComments =
      SocialCommentsBox(ParseBoolExpr(GetTextValue(PageSettings, "FB_COMMENTS", "FALSE")), settings->FACEBOOKAPI_ID);
  // A field the table does not have reads as empty text.
  const auto text = [&](const char* field) {
    const auto f = pages.FindField(field);
    return f ? f->AsString() : std::string();
  };
  in.title = text("W_WAPPAGE");
  in.description = text("W_METADESCRIPTION");
  in.fields = ListerFieldsOf(PageSettings, pageType);
  in.rightToLeft = GetPageBidiMode(pages) == 1;
  in.ownerMail = settings->GetDefaultEmail();
  in.fromMail = settings->GetDefaultEmailFrom();
  // Placeholders filled from the page come first; the language texts and the site address are then
  // applied to the finished script.
  Script = FillListerScript(Script, in);
  // Both kinds use the lister texts, with the form labels.
  FillLanguageMacros(page_type::kCatalog, kLangArraysForms, in.fields);
  InstallLangSetFile(*settings, page_type::kCatalog);
  if (const TProject* project = Project(); project && project->settings) Script = project->ReplaceSiteUrl(Script);
  SaveTextFileIfChanged(web + PageFolder + ownLink_, Script, false);
}

}  // namespace vlm
