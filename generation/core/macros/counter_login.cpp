/*
 * Replaces the visitor counter and logged-in user macros with the markup that calls the site's
 * scripts. For a counter, aligned paragraphs are rewritten first, then the macro's argument is
 * read, turned into a visibility flag and put into the script, and the project setting is switched
 * on. The user box takes one of three ways, depending on the page's protection and type.
 */
#include "generation/core/macros/counter_login.h"

#include <algorithm>
#include <array>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/page_outcome.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

// A counter paragraph aligned by the editor becomes an aligned div.
std::string AlignCounterParagraphs(std::string text, const std::string& paragraph, const std::string& div) {
  size_t from = 0;
  while ((from = FindAsciiNoCase(text, paragraph + "%COUNTER(", from)) != std::string::npos) {
    size_t end = text.find(")%</p>", from);
    // With no closing mark after this opening tag, the search steps over the tag so that the loop
    // moves on.
    if (end == std::string::npos) {
      from += paragraph.size();
      continue;
    }
    // The closing mark found at end is six characters long, so end + 6 takes the paragraph's
    // closing tag along.
    std::string part = text.substr(from, end + 6 - from);
    std::string aligned = ReplaceAll(ReplaceAll(part, paragraph, div), "</p>", "</div>");
    // Identical paragraphs elsewhere in the text are rewritten in the same go.
    ReplaceAllIn(text, part, aligned);
  }
  return text;
}

// Gives "0" for HIDDEN in any case. The homepage form gives "1" when the page id is a field of
// HOMEPAGES, and "0" otherwise or without settings. Other arguments, the empty one included, count
// as visible.
std::string CounterVisibility(const std::string& argument, int pageId) {
  std::string upper = UpperAscii(argument);
  if (upper == "HIDDEN") return "0";
  if (upper == "VISIBLE ON HOMEPAGE ONLY") {
    TWebIni* ini = WebIni();
    return ini && FindField(ini->HOMEPAGES, std::to_string(pageId)) > 0 ? "1" : "0";
  }
  return "1";
}

std::string CounterScript(const std::string& visibility, int pageId, int pageType, bool rootPage, bool mobile) {
  std::string script =
      "\r\n<span id=\"counter\"></span>\r\n<script "
      "type=\"text/javascript\">\r\n"
      "counter_url=\"../documents/"
      "counter.php?pid=%W_ID%&d=1&root=false&visible=%VISIBLE%&w=\"+\r\n"
      "  "
      "screen.width+\"&h=\"+screen.height+\"&m=0&referrer=\"+escape(document."
      "referrer);\r\n"
      "$.get(counter_url,function(data){$(\"#counter\").html(data);});\r\n</"
      "script>\r\n";
  if (rootPage) ReplaceAllIn(script, "../documents/", "documents/");
  if (rootPage || pageType == page_type::kIntro) ReplaceFirstIn(script, "root=false", "root=true");
  // A footer's script keeps both placeholders, since neither the page id nor the visibility is
  // filled in for it.
  if (pageType != page_type::kFooter) {
    ReplaceAllIn(script, "%W_ID%", std::to_string(pageId));
    ReplaceFirstIn(script, "%VISIBLE%", visibility);
  }
  if (mobile) ReplaceFirstIn(script, "&m=0", "&m=1");
  return script;
}

}  // namespace

std::string ExpandCounterMacro(const std::string& html, int pageId, int pageType, const std::string& pageFolder,
                               bool mobile) {
  // The steps below search for the upper-case name, so two other spellings are folded into it
  // first.
  std::string text = ReplaceAll(ReplaceAll(html, "%counter(", "%COUNTER("), "%Counter(", "%COUNTER(");
  text = AlignCounterParagraphs(text, "<p class=\"rvps1\">", projectValues().alignCenter);
  text = AlignCounterParagraphs(text, "<p class=\"rvps2\">", projectValues().alignRight);
  std::string argument = ExtractBetweenCS(text, "%COUNTER(", ")%", "", true);
  // Rebuilt from the argument just read, so counters with the same argument are all replaced,
  // while one with a different argument stays as written.
  std::string macro = "%COUNTER(" + argument + ")%";
  // Without a counter the function leaves here, before USECOUNTER is touched.
  if (text.find(macro) == std::string::npos) return text;
  std::string script = CounterScript(CounterVisibility(argument, pageId), pageId, pageType, pageFolder.empty(), mobile);
  ReplaceAllIn(text, macro, "<!--counter-->" + script + "<!--/counter-->");
  if (TWebIni* ini = WebIni()) EditSettingsAfterPage(*ini, [](TWebIni& edited) { edited.USECOUNTER = true; });
  return text;
}

std::string ExpandLoggedInfoMacro(const std::string& html, int pageType, bool protectedPage) {
  std::string macro = ExtractBetweenWithMarkersCS(html, "%LOGGED_INFO", "%", true);
  if (macro.empty()) return html;
  std::string argument = ExtractBetweenCS(macro, "%LOGGED_INFO(", ")%", "", true);
  // An argument holding a comma is dropped as a whole, and the box is written without it.
  if (argument.find(',') != std::string::npos) argument.clear();
  using namespace page_type;
  constexpr std::array kUserNavigationTypes = {kNormal,     kSavedLayout,  kHtmlEditor,        kRequest,
                                               kRequestAlt, kSubmitDetail, kObsoleteRequestSub};
  std::string box;
  // This test comes before the admin-controlled one: a protected page of a listed type gets the
  // PHP call, other admin-controlled pages keep the macro, and the rest load the box by script.
  if (protectedPage && std::ranges::count(kUserNavigationTypes, pageType) > 0) {
    box =
        "<?php if(method_exists($central_admin,\"user_navigation\")) "
        "$central_admin->user_navigation(); ?>";
  } else if (IsAdminControlledPageType(pageType)) {
    return html;
  } else {
    box =
        "<script type=\"text/javascript\" "
        "src=\"../documents/"
        "centraladmin.php?process=loggedinfo&amp;pageid=%W_ID%" +
        HtmlAttributeValue(argument) + "\"></script>";
  }
  return ReplaceAll(html, macro, box);
}

}  // namespace vlm
