/*
 * Fills the shipped builder page by text replacement on a working copy. The form's layout goes
 * into the preview panel first, because the submit button to redraw stands in that layout; then
 * come the editor background, the form kind, the field values and the theme list. The button is
 * redrawn by a table of rows, where the first row that fits the page and the template names the
 * markup to cut out and the function that builds the new one from its caption.
 */
#include "specialpages/core/visual_forms/form_builder_page.h"

#include <functional>
#include <vector>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

constexpr char kSubmitScript[] = "$(this).parents('form:first').submit();";

std::string SubmitInput(const std::string& caption) {
  return "<input class=\"submit_button button\" value=\"" + caption + "\" type=\"submit\">";
}

std::string SubmitLink(const std::string& caption) {
  return std::string("<a onclick=\"") + kSubmitScript + "\" href=\"javascript:void(0);\">" + caption + "</a>";
}

bool Holds(const std::string& text, const std::string& part) {
  return FindAsciiNoCase(text, part) != std::string::npos;
}

// One way the page's button is drawn: the chunk from Start to the next End,
// its caption after CaptionStart up to CaptionEnd.
struct ButtonRow {
  // The start may break off inside a tag, as <span class="w_button does, so that further class
  // names still match.
  std::string start, end, captionStart, captionEnd;
  std::function<std::string(const std::string& caption)> replacement;
};

// The end is searched only behind the start, and the caption only inside the chunk, so text
// elsewhere on the page cannot supply it. When either end of the chunk is missing, the page comes
// back unchanged. With the e_button row, <a class="e_button" href="javascript:void(0);">Send</a>
// gives the caption Send and becomes a submit input with value="Send".
std::string ReplaceButton(const std::string& page, const ButtonRow& row) {
  const size_t at = FindAsciiNoCase(page, row.start);
  if (at == std::string::npos) return page;
  const size_t endAt = FindAsciiNoCase(page, row.end, at + row.start.size());
  if (endAt == std::string::npos) return page;
  const std::string chunk = page.substr(at, endAt + row.end.size() - at);
  const std::string caption = ExtractBetween(chunk, row.captionStart, row.captionEnd);
  return page.substr(0, at) + row.replacement(caption) + page.substr(endAt + row.end.size());
}

}  // namespace

// Three cases: the default button turns template buttons into the plain input, a given template
// button replaces what the layout has, and with neither, script links become the plain input
// again.
std::string WithTemplateSubmitButton(const std::string& page, bool defaultButton, const std::string& prefix,
                                     const std::string& b) {
  const std::string wrapper = "<span class=\"" + prefix + "button-wrapper\">";
  const std::string artButton = "<a class=\"" + prefix + "button";
  std::vector<std::pair<bool, ButtonRow>> rows;
  if (defaultButton) {
    // The wrapper is tested before the bare link, since the wrapper's markup holds such a link;
    // taking the link first would leave the span standing around the new input.
    rows = {{Holds(page, wrapper), {wrapper, "</a></span>", ";\">", "</a>", SubmitInput}},
            {Holds(page, artButton), {artButton + "\"", "</a>", ";\">", "</a>", SubmitInput}},
            {Holds(page, "<a class=\"e_button"), {"<a class=\"e_button\"", "</a>", ";\">", "</a>", SubmitInput}},
            {Holds(page, "<span class=\"w_button"),
             {"<span class=\"w_button", "</span></span>", ";\">", "</a>", SubmitInput}}};
  } else if (!b.empty()) {
    // A template button that is itself a link with an empty href takes the bare caption, and its
    // href becomes the submit script. Other markup gets a complete link in place of %BUTTON%. So
    // <a class="e_button" href="">%BUTTON%</a> ends as one link with an onclick, not as a link
    // inside a link.
    const bool plainLink =
        Holds(b, artButton + "\" href=\"\">%BUTTON%</a>") || Holds(b, "<a class=\"e_button\" href=\"\">%BUTTON%</a>");
    const auto templateButton = [b, plainLink](const std::string& caption) {
      if (plainLink)
        return ReplaceFirst(ReplaceFirst(b, "%BUTTON%", caption), "href=\"\"",
                            std::string("onclick=\"") + kSubmitScript + "\" href=\"javascript:void(0);\"");
      return ReplaceFirst(b, "%BUTTON%", SubmitLink(caption));
    };
    const auto wrappedLink = [b](const std::string& caption) {
      return ReplaceFirst(b, "%BUTTON%", SubmitLink(caption));
    };
    // A plain input is redrawn as the template's button; a button still in the prefix's wrapper is
    // redrawn only when the template now uses w_button.
    rows = {{Holds(page, "<input class=\"submit_button button\""),
             {"<input class=\"submit_button button\"", ">", "value=\"", "\"", templateButton}},
            {Holds(b, "class=\"w_button") && Holds(page, wrapper),
             {wrapper, "</a></span>", "submit();\" href=\"javascript:void(0);\">", "</a>", wrappedLink}}};
  } else {
    // These rows expect links whose onclick is the last attribute, as the caption begins right
    // after submit();">.
    rows = {{Holds(page, "<span class=\"w_button"),
             {"<span class=\"w_button", "</span></span>", "submit();\">", "</a>", SubmitInput}},
            {Holds(page, artButton), {artButton, "</a>", "submit();\">", "</a>", SubmitInput}},
            {Holds(page, "<a class=\"e_button"), {"<a class=\"e_button", "</a>", "submit();\">", "</a>", SubmitInput}},
            {Holds(page, wrapper), {wrapper, "</a></span>", "submit();\">", "</a>", SubmitInput}}};
  }
  // Only the first row that applies is tried, so the order of the rows decides; when none applies
  // the page stays as it is.
  for (const auto& [applies, row] : rows)
    if (applies) return ReplaceButton(page, row);
  return page;
}

std::string BuildFormBuilderPage(const std::string& builderPage, const std::string& layout,
                                 const FormBuilderValues& values) {
  const VisualFormSettings& v = values.settings;
  const FormsSettings& s = v.form;
  std::string page = builderPage;
  // An empty layout keeps the shipped preview. Otherwise everything between the panel's form tag
  // and the next </form> is replaced, and both tags stay; if either is not found, the page is kept
  // whole.
  if (!layout.empty()) {
    const std::string open = "<form class=\"preview_panel\" action=\"#\">";
    const size_t at = page.find(open);
    const size_t end = at == std::string::npos ? at : page.find("</form>", at + open.size());
    if (end != std::string::npos) page = page.substr(0, at + open.size()) + layout + page.substr(end);
  }
  page = WithTemplateSubmitButton(page, v.defaultButton, values.artPrefix, values.buttonHtml);
  // Done before the field values go in, so this mark typed into a message is not replaced.
  page = ReplaceAll(page, "%PAGEBG%", values.backgroundCss);
  if (s.kind == kLoginForm) page = ReplaceFirst(page, "var formtype=\"request\";", "var formtype=\"login\";");
  if (s.kind == kNewsletterForm) page = ReplaceFirst(page, "var formtype=\"request\";", "var formtype=\"newsletter\";");

  const auto flag = [](bool on) { return std::string(on ? "TRUE" : "FALSE"); };
  const std::pair<const char*, std::string> fields[] = {
      {"fNotifyEmail", s.email},
      {"fFromEmail", s.emailFrom},
      {"fBccEmail", s.bcc},
      {"fForbidUrls", flag(s.forbidUrls)},
      {"fAutoReply", flag(s.autoreply)},
      {"fformcaptcha", flag(v.captcha)},
      {"fformTemplateInputs", flag(v.templateInputs)},
      {"fformUseDefBtn", flag(v.defaultButton)},
      {"fSubmitMessage", s.submitBody},
      {"fUnsubscribeMessage", s.submitUnsubscribe},
      {"fSubscribeMessage", s.submitSubscribe},
      {"fformname", s.formName},
      {"fformImaSize", v.imageSizeLimit},
      {"fformid", s.formId},
      {"fformtitle", s.title},
      {"fformTheme", v.theme},
      {"fformwidgetlink", s.linked},
      {"fformwidgetid", values.numberText},
  };
  // Line breaks of the messages survive an attribute as references.
  const auto attribute = [](const std::string& value) { return ReplaceAll(HtmlEncode(value), "\n", "&#10;"); };
  // A value lands only where the page has the field with an empty value attribute directly before
  // the closing bracket. Encoding comes before the line breaks are turned into references, or the
  // ampersand of &#10; would be encoded too.
  for (const auto& [name, value] : fields)
    page = ReplaceFirst(page, std::string("name=\"") + name + "\" value=\"\">",
                        std::string("name=\"") + name + "\" value=\"" + attribute(value) + "\">");
  // The width stands apart from the table because the page ships it with 490 instead of an empty
  // value.
  page = ReplaceFirst(page, "name=\"fwidth\" value=\"490\">", "name=\"fwidth\" value=\"" + attribute(s.width) + "\">");
  return ReplaceFirst(page, "%themes_list%", values.themeOptions);
}

}  // namespace vlm
