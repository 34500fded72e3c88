// The parser's floating login box: the template's login script in the head
// and the box, in the page's language, right after the page's anchor tag.
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/parser/login_form_token.h"
#include "generation/core/parser/page_parser.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// The opening tag that starts with Marker ("" when absent).
std::string OpeningTag(const std::string& html, const std::string& marker) {
  return ExtractBetweenWithMarkersCS(html, marker, ">", true);
}

// The key is looked up in the language's array as a quoted name, so its spelling must match the
// array's; the placeholder is replaced as a whole, percent signs included.
struct LoginText {
  const char* key;          // in the language set
  const char* placeholder;  // in the box
};
constexpr LoginText kLoginTexts[] = {
    {"login", "%login%"},       {"password", "%password%"},    {"remember me", "%remember me%"},
    {"username", "%username%"}, {"forgot password", "%lost%"}, {"not a member", "%notmember%"},
    {"register", "%register%"}, {"close", "%close%"},
};

}  // namespace

// The script goes into the head first, then the box is cut from floatLoginDefinition, filled from
// the language arrays and placed after the anchor tag. A page with W_FLOATOFF set gets neither.
void TPageParser::InsertLoginBox() {
  if (OptionalTrue(pages_, "W_FLOATOFF")) return;
  const bool root = folder.empty();
  const std::string code = settings->GetInterfaceLanguageCode(languageIndex);

  // A root page 12 with code EN and login type 1 gives d:1,lang:"EN",pageid:12; in a subfolder
  // with another type it gives d:1,path:"../",pos:"left",lang:"EN",pageid:12.
  std::string options = "d:1,";
  if (!root) options += "path:\"../\",";
  if (settings->TEMPLATE_LOGIN_TYPE != 1) options += "pos:\"left\",";
  options += "lang:\"" + code + "\",pageid:" + std::to_string(pageId);
  std::string script =
      GetSiteIniSection(settings->projectTemplateFolder, ProgramFolder(), "LOGIN_CODE", settings->ProjectFolder());
  // The options land just before the script's first closing run, so a template script without that
  // run takes none of them.
  ReplaceFirstIn(script, "});});", options + "});});");
  if (root) ReplaceAllIn(script, "../", "");
  if (!script.empty()) html = InsertIntoPageHead(html, script, {});

  std::string anchor = GetBodyTag(html);
  if (settings->TEMPLATE_FLOAT_SHEET) {
    const std::string sheet = OpeningTag(html, "<div id=\"sheet\"");
    const std::string artSheet = OpeningTag(html, "<div class=\"" + settings->ART_PREFIX + "sheet");
    const std::string container = OpeningTag(html, "<div id=\"container\"");
    // The sheet wins, then the container; the prefixed sheet counts only when there is no
    // container. With none of them the body tag stays the anchor.
    if (!sheet.empty())
      anchor = sheet;
    else if (container.empty() && !artSheet.empty())
      anchor = artSheet;
    else if (!container.empty())
      anchor = container;
  }
  std::string box = ExtractBetweenCS(settings->floatLoginDefinition, "[LOGIN_HTML]", "[END]", "", true);
  if (anchor.empty() || box.empty()) return;
  const std::string sets =
      specialPageServices().BuildGlobalLangArrays(kLangArraysRegistration, languageIndex, GetPageCharset(pages_));
  // The arrays are keyed from zero while languageIndex is one higher: index 1 reads the entry "0".
  const std::string entry =
      ExtractBetweenCS(sets, "\"" + std::to_string(languageIndex - 1) + "\"=>array(", "\")", "", false);
  for (const LoginText& text : kLoginTexts) {
    const std::string value = ExtractBetweenCS(entry, "\"" + std::string(text.key) + "\"=>\"", "\"", "", true);
    ReplaceAllIn(box, text.placeholder, value);
  }
  ReplaceAllIn(box, "%lang%", code);
  ReplaceAllIn(box, "%W_ID%", std::to_string(pageId));
  ReplaceAllIn(box, "%CSRF_FIELD%", LoginFormTokenField());
  ReplaceAllIn(box, "%root%", root ? "1" : "0");
  // A root page has no folder to climb out of, so the box's relative addresses lose their prefix.
  if (root) ReplaceAllIn(box, "../", "");
  ReplaceAllIn(html, anchor, anchor + "\r\n" + box);
}

}  // namespace vlm
