// The form blocks of a page: each becomes a form element with its fields,
// error area and opening tag; the kind steps (form_kinds.cpp) add scripts,
// the captcha and the handler.
#include "content/core/links/link_markup.h"
#include "content/core/markup/author_attributes.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/wrappers/marker_wrappers.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/settings_panel/setting_defaults.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {

constexpr std::string_view kOpen = "<FORM_BODY>";
constexpr std::string_view kClose = "</FORM_BODY>";

bool IsFormPage(int pageType) {
  return pageType == page_type::kRequest || pageType == page_type::kRequestAlt || pageType == page_type::kLogin ||
         pageType == page_type::kNewsletter || pageType == page_type::kShopCheckout;
}

// Where the page content ends before the footer marker at FooterAt: before
// the marker and before the elements the template opens right around it
// ("<footer class=\"page-footer\"><!--footer-->"), so the form never closes
// inside the footer.
size_t FormEndBeforeFooter(const std::string& html, size_t footerAt) {
  size_t at = footerAt;
  for (;;) {
    size_t end = at;
    while (end > 0 && (html[end - 1] == ' ' || html[end - 1] == '\r' || html[end - 1] == '\n' || html[end - 1] == '\t'))
      --end;
    if (end == 0 || html[end - 1] != '>') return at;
    const size_t open = html.rfind('<', end - 1);
    if (open == std::string::npos || end - open < 3) return at;
    const char kind = html[open + 1];
    if (kind == '/' || kind == '!' || kind == '?' || html[end - 2] == '/') return at;
    at = open;
  }
}

// A form page without a block is one form from its header (or body) to the
// end of its content before the footer (or the end of the body).
std::string WrapPageBody(std::string html) {
  if (const size_t at = FindAsciiNoCase(html, "%PAGEHEADER%"); at != std::string::npos)
    html.insert(at + 12, kOpen);
  else if (const size_t cart = FindAsciiNoCase(html, "%SHOP_CART%"); cart != std::string::npos)
    html.insert(cart + 11, kOpen);
  else if (ContainsNoCase(html, "<SHOP>"))
    html = ReplaceFirstAnyCase(html, "<SHOP>", "<SHOP><FORM_BODY>");
  else
    html = ReplaceFirst(html, "<body>", "<body><FORM_BODY>");
  if (const size_t footer = html.find("<!--footer-->"); footer != std::string::npos) {
    html.insert(FormEndBeforeFooter(html, footer), std::string(kClose) + "\r\n");
    return html;
  }
  return ReplaceFirst(html, "</body>", "</FORM_BODY>\r\n</body>");
}

// A form's id or name as it may stand in attributes, scripts and file names:
// letters, digits, "-" and "_" stay, a name with anything else has it as "_".
std::string FormNameText(const std::string& name) {
  for (const char c : name)
    if (!(c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
      return ReplaceNonWordChars(name, false);
  return name;
}

// The first block's text between its markers (markers found without regard to case).
std::string BlockText(const std::string& html) { return ExtractBetween(html, kOpen, kClose, "", true); }

}  // namespace

std::string TRequest::ConvertForms(const std::string& html, int pageType, const std::string& pageName,
                                   const std::string& language) {
  Language = language;
  PageType = pageType;
  // Most pages hold no form: one search of the page instead of each step's own.
  if (!IsFormPage(pageType) && FindAsciiNoCase(html, "FORM_BODY") == std::string::npos) return html;
  std::string out = ReplaceAll(ReplaceAll(html, "&lt;FORM_BODY&gt;", kOpen), "&lt;/FORM_BODY&gt;", kClose);
  out = StripMarkerWrappers(StripMarkerWrappers(out, std::string(kOpen)), std::string(kClose));
  bool converted = false;
  while (Contains(out, kOpen)) {
    out = ConvertFormBlock(out, pageName);
    converted = true;
  }
  if (!converted && IsFormPage(pageType)) out = ConvertFormBlock(WrapPageBody(out), pageName);
  return out;
}

std::string TRequest::ConvertFormBlock(const std::string& html, const std::string& pageName) {
  Scripts.clear();
  HasUpload = false;
  RequiredFields.clear();
  FirstEmailField.clear();
  EmailFields.clear();
  UploadFields.clear();

  std::string out = html;
  Block block;
  block.pageName = pageName;
  if (Mode) {
    block.folder = "rnd/";
    block.pageId = -1;
    PageType = -1;
  } else if (DataSet != nullptr) {
    block.pageId = DataSet->FieldByName("W_ID").AsInteger();
    PageType = DataSet->FieldByName("W_PAGETYPE").AsInteger();
    block.folder = GetPageFolder(*DataSet, false);
  }
  RelPrefix = block.folder.empty() ? std::string() : "../" + ReplaceAll(block.folder, "\\", "/");

  if (PageType == page_type::kRequest || PageType == page_type::kRequestAlt || PageType == page_type::kLogin ||
      PageType == page_type::kNewsletter) {
    block.settingsBlockId = block.pageId;
  } else if (PageType == page_type::kShopCheckout) {
    block.settingsBlockId = block.pageId - 3;
  } else {
    const size_t start = FindAsciiNoCase(out, "<params>");
    const size_t end = start == std::string::npos ? start : FindAsciiNoCase(out, "</params>", start);
    if (end != std::string::npos) {
      block.settings = UrlDecode(out.substr(start + 8, end - start - 8));
      out.erase(start, end + 9 - start);
    }
    block.kind = ParseInt(GetTextValue(block.settings, "mode", "-1"), -1);
  }

  const bool identified = block.pageId > 0 || Mode;
  if (identified) {
    if (PageType == page_type::kRequest || PageType == page_type::kRequestAlt) block.kind = 2;
    if (PageType == page_type::kLogin) block.kind = 4;
    if (PageType == page_type::kNewsletter) block.kind = 3;
    if (PageType == page_type::kShopCheckout) block.kind = 1;
    if (block.settingsBlockId != 0) block.settings = pageSettingsStore().GetPageSettings(block.settingsBlockId);
    // A page whose settings tab was never saved is handled as one saved unchanged.
    if (block.settingsBlockId == block.pageId && settings_ != nullptr)
      block.settings = sp_panel::WithTabDefaults(
          block.settings, PageType,
          {.notify = settings_->GetDefaultEmail(), .sender = settings_->GetDefaultEmailFrom()});
  }
  const bool known = identified && block.kind >= -3 && block.kind <= 4 && block.kind != 0;
  if (!known) {
    // Nothing to post to: the fields still convert, the markers go.
    const std::string text = BlockText(out);
    out = ReplaceFirst(out, text, ConvertFields(text, block.kind));
    return ReplaceFirstNoCase(ReplaceFirstNoCase(out, kOpen, ""), kClose, "");
  }

  Visual = Contains(block.settings, "VISUAL_REQUIRED");
  if (settings_ != nullptr && (PageType == page_type::kNewsletter || block.kind == -2))
    EditSettingsAfterPage(*settings_, [](TWebIni& edited) { edited.USEEDITOR = true; });
  if (block.kind == -2) {
    FormId = ExtractBetween(block.settings, "intid=", "&", "", true);
    block.linked = ParseInt(GetTextValue(block.settings, "LINKED", "0"), 0);
  } else {
    FormId = GetTextValue(block.settings, "FORMID");
    // The forms widget names each of its forms by its number.
    if (FormId.empty()) FormId = ExtractBetween(block.settings, "intid=", "&", "", true);
  }
  if (FormId.empty()) FormId = "frm";
  // The id names the handler's file and stands in attributes and scripts:
  // a plain name, never a path or markup; and it is the page's only element
  // of that id, so each form's script and errors find their own form.
  FormId = UnusedFormId(FormNameText(FormId));

  const std::string id = std::to_string(block.pageId);
  if (Mode) {
    block.scriptName = "vlmmail_" + FormId + ".php";
  } else if (block.kind == -1) {
    block.scriptName = "vlmmail_" + id + "_" + FormId + ".php";
    if (PageType != page_type::kRequest && settings_ != nullptr)
      DeleteFiles(settings_->ProjectFolder() + "web/" + block.folder + "vlmmail_" + id + ".php");
  } else {
    block.scriptName = "vlmmail_" + id + ".php";
  }

  std::string action;
  std::string method = GetTextValue(block.settings, "METHOD", "post");
  if (PageType == page_type::kLogin) {
    action = "../documents/centraladmin.php?pageid=%LOGINID%";
  } else if (PageType == page_type::kNewsletter) {
    action = "newsletter_" + id + ".php?action=subscribe";
    method = "post";
  } else if (PageType == page_type::kShopCheckout) {
    action = "%CHECKOUT_ACTION%";
  } else if (block.kind == -3) {
    const std::string login = GetTextValue(block.settings, "loginid", "0");
    action = "../documents/centraladmin.php?pageid=" + (login == "0"    ? std::string("%W_ID%")
                                                        : login == "-2" ? "0"
                                                                        : login);
  } else if (block.kind != -2) {
    action = PageType == page_type::kFooter ? "../documents/" + block.scriptName : block.scriptName;
  } else {
    const std::string script = "newsletter_" + FormId + ".php?action=subscribe";
    action = Mode || PageType == page_type::kFooter ? "../documents/" + script : script;
  }
  // The name stands in attributes and in the form's scripts alike.
  block.formName =
      FormNameText(GetTextValue(block.settings, "FORMNAME", PageType == page_type::kLogin ? "login" : "frm"));

  const std::string text = BlockText(out);
  out = ReplaceFirst(out, text, ConvertFields(text, block.kind));
  // The names stand in this form and what comes before it, never in a later
  // form of the page, whose own names take its places.
  const size_t blockEnd = FindAsciiNoCase(out, kClose);
  const size_t named = blockEnd == std::string::npos ? out.size() : blockEnd;
  out = ReplaceAll(ReplaceAll(out.substr(0, named), "%FORMNAME%", block.formName), "%FORMID%", FormId) +
        out.substr(named);
  block.openTag = OpeningTag(block, action, method);
  if (EmailFields.empty() && block.kind != 2) AddListed(EmailFields, GetTextValue(block.settings, "EMAILFIELD"));

  switch (block.kind) {
    case 1: ConvertCheckout(out, block); break;
    case -1:
    case 2: ConvertRequest(out, block); break;
    case -2:
    case 3: ConvertNewsletter(out, block); break;
    default: ConvertLogin(out, block); break;
  }

  out = ReplaceAllCases(out, "%ENDTAG%", TagCloser());
  if (!Scripts.empty())
    out = InsertIntoPageHead(out, "<script type=\"text/javascript\">\r\n" + Scripts + "\r\n</script>", {});
  return out;
}

std::string TRequest::OpeningTag(const Block& block, const std::string& action, const std::string& method) const {
  std::string tag = Section("SUBMITFORM");
  // The action holds a value of the settings (the login form's page id): an
  // address like any other.
  tag = ReplaceFirst(tag, "%ACTION%", SafeHrefText(SafeLinkAddress(action)));
  const std::string encoding = HtmlAttributeValue(GetTextValue(block.settings, "ENCTYPE", "multipart/form-data"), true);
  tag = ReplaceFirst(tag, "%ENCTYPE%",
                     HasUpload          ? std::string(" enctype=\"multipart/form-data\"")
                     : encoding.empty() ? std::string()
                                        : " enctype=\"" + encoding + "\"");
  tag = ReplaceFirst(tag, "%METHOD%", HtmlAttributeValue(method, true));
  tag = ReplaceFirst(tag, "%ONSUBMIT%", "");
  tag = ReplaceFirst(tag, "%FORMNAME%", block.formName);
  tag = ReplaceAll(tag, "%FORMID%", FormId);
  const std::string target = SafeLinkTarget(GetTextValue(block.settings, "FORMTARGET"));
  tag = ReplaceFirst(tag, "%FORMTARGET%", target.empty() ? std::string() : " target=\"" + target + "\"");
  // The author's own scripts of the form, each attribute value escaped once.
  const std::string events = SafeAttributeText(GetTextValue(block.settings, "FORMEVENTS"));
  return ReplaceFirst(tag, "%FORMEVENTS%", events.empty() ? std::string() : " " + events);
}

std::string TRequest::UnusedFormId(const std::string& wanted) {
  std::string id = wanted;
  for (int n = 2; pageFormIds_.contains(id); ++n) id = wanted + std::to_string(n);
  pageFormIds_.insert(id);
  return id;
}

std::string TRequest::WrapFormBlock(const std::string& html, const std::string& openTag) {
  std::string out = html;
  if (Contains(out, "%FORM_ERROR_MSG%")) out = MarkerParagraphToAlignedDiv(out, "%FORM_ERROR_MSG%", true);
  // The scripts write the form's message into the area; screen readers
  // announce it as it comes.
  const std::string errorArea =
      "<div class=\"frmerror\" role=\"alert\"><span class=\"rvts12 frmhint\" id=\"" + FormId + "_error\"></span></div>";
  const std::string text = BlockText(out);
  if (Contains(text, "%FORM_ERROR_MSG%")) {
    out = ReplaceFirst(out, text, ReplaceFirst(text, "%FORM_ERROR_MSG%", errorArea));
    out = ReplaceFirstNoCase(out, kClose, "</form>");
  } else if (Visual) {
    out = ReplaceFirstNoCase(out, kClose, "</form>");
  } else {
    out = ReplaceFirstNoCase(out, kClose, errorArea + "</form>");
  }
  return ReplaceFirstNoCase(out, kOpen, openTag);
}

}  // namespace vlm
