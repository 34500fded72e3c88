/*
 * Changes how a finished page loads its scripts, working on the text of its script elements.
 * ScriptElements lists the elements with their offsets and kinds; LoadJqueryWhereUsed first goes
 * through that list to learn whether jQuery is loaded and used, then edits a copy of the page from
 * back to front. Inline code that needs a deferred file is wrapped by RunWhenParsed, whose opening
 * text also marks it as done, so a page can pass through again. WithoutDefaultScriptTypes uses the
 * same list and the same backward order on its own.
 */
#include "generation/core/headfix/jquery_loading.h"

#include <cctype>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

enum class ScriptKind { kInline, kJquery, kUtils, kPlugin, kOther };

// One script element as offsets into the scanned text. They hold for an edited copy as long as
// nothing in front of the element has changed.
struct ScriptElement {
  size_t start = 0;       // "<script"
  size_t openEnd = 0;     // just after the opening tag's ">"
  size_t closeStart = 0;  // "</script>"
  size_t end = 0;         // just after "</script>"
  ScriptKind kind = ScriptKind::kOther;
  std::string src;
  bool javascript = true;  // an inline script of no type or a JavaScript type
  bool inPhp = false;
};

std::string AttributeValue(std::string_view tag, std::string_view name) {
  for (size_t at = FindAsciiNoCase(tag, name); at != std::string_view::npos; at = FindAsciiNoCase(tag, name, at + 1)) {
    // The name must follow white space, so a search for "src" passes over "data-src".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t value = at + name.size();
    while (value < tag.size() && tag[value] == ' ') ++value;
    if (value >= tag.size() || tag[value] != '=') continue;
    ++value;
    while (value < tag.size() && tag[value] == ' ') ++value;
    if (value >= tag.size()) return {};
    const char quote = tag[value];
    // An unquoted value ends at the first blank or at the tag's ">".
    if (quote != '"' && quote != '\'') return std::string(tag.substr(value, tag.find_first_of(" >", value) - value));
    const size_t close = tag.find(quote, value + 1);
    // A value whose quote is never closed runs to the end of the tag.
    return std::string(tag.substr(value + 1, close == std::string_view::npos ? close : close - value - 1));
  }
  return {};
}

// Finds attributes with or without a value. The character after the name is checked too, so
// "defer>" and "defer=" count but "deferred" does not.
bool HasAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = FindAsciiNoCase(tag, name); at != std::string_view::npos; at = FindAsciiNoCase(tag, name, at + 1)) {
    const size_t after = at + name.size();
    if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && after < tag.size() &&
        (tag[after] == ' ' || tag[after] == '=' || tag[after] == '>' || tag[after] == '/'))
      return true;
  }
  return false;
}

// The file name of a script address, without folders and query.
std::string FileNameOf(const std::string& src) {
  std::string name = src.substr(0, src.find_first_of("?#"));
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The exact names are tested before the search for "jquery", which would otherwise class
// "jquery_utils.js" as a plug-in. For example, "../lib/jquery.min.js?v=3" is reduced to
// "jquery.min.js" and gives kJquery. An empty src counts as inline, like a missing one.
ScriptKind KindOf(const std::string& src) {
  if (src.empty()) return ScriptKind::kInline;
  const std::string name = FileNameOf(src);
  if (name == "jquery.js" || name == "jquery.min.js") return ScriptKind::kJquery;
  if (name == "jquery_utils.js") return ScriptKind::kUtils;
  // The shipped plug-ins: named after jQuery, or the program's own slide
  // scripts written on it.
  static const std::set<std::string> kOwnPlugins = {"vlm_gallery.js", "vlm_slider.js"};
  if (name.find("jquery") != std::string::npos || kOwnPlugins.contains(name)) return ScriptKind::kPlugin;
  return ScriptKind::kOther;
}

// Compares the last "<?" before the position with the last "?>": the position is inside when no
// close follows that opening. A closed XML declaration at the top therefore does not count.
bool InsidePhp(const std::string& html, size_t at) {
  const size_t open = html.rfind("<?", at);
  if (open == std::string::npos) return false;
  const size_t close = html.rfind("?>", at);
  return close == std::string::npos || close < open;
}

bool IsXhtmlPage(const std::string& html) {
  // The first 400 characters are searched, so the word "xhtml" further down in the content has no
  // effect.
  return FindAsciiNoCase(std::string_view(html).substr(0, 400), "xhtml") != std::string::npos;
}

// The span of Tag's " type=…" attribute when its value is the JavaScript
// default; {npos, 0} else.
std::pair<size_t, size_t> DefaultTypeAttribute(std::string_view tag) {
  for (size_t at = FindAsciiNoCase(tag, "type="); at != std::string_view::npos;
       at = FindAsciiNoCase(tag, "type=", at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) || at + 5 >= tag.size()) continue;
    const char quote = tag[at + 5];
    if (quote != '"' && quote != '\'') continue;
    const size_t close = tag.find(quote, at + 6);
    if (close == std::string_view::npos) continue;
    // The span includes the blank before the name, so no double blank is left. In <script
    // type="text/javascript" src="a.js"> the name is at 8 and the closing quote at 29, which gives
    // {7, 23} and leaves <script src="a.js">.
    if (SameTextAscii(tag.substr(at + 6, close - at - 6), "text/javascript")) return {at - 1, close + 1 - (at - 1)};
  }
  return {std::string_view::npos, 0};
}

void Erase(std::string& page, const ScriptElement& script) {
  // The line ends after the element go with it, so no empty line remains.
  size_t stop = script.end;
  while (stop < page.size() && (page[stop] == '\r' || page[stop] == '\n')) ++stop;
  page.erase(script.start, stop - script.start);
}

// Lists the script elements in page order, which the callers rely on when they walk the list
// backwards. The scan ends at the first tag or element that is never closed.
std::vector<ScriptElement> ScriptElements(const std::string& html) {
  std::vector<ScriptElement> scripts;
  for (size_t at = FindAsciiNoCase(html, "<script"); at != std::string::npos;
       at = FindAsciiNoCase(html, "<script", at + 1)) {
    const size_t after = at + 7;
    // A longer tag name that merely begins with "script" is passed over.
    if (after >= html.size() || (html[after] != '>' && !std::isspace(static_cast<unsigned char>(html[after]))))
      continue;
    const size_t tagEnd = html.find('>', after);
    if (tagEnd == std::string::npos) break;
    const size_t close = FindAsciiNoCase(html, "</script>", tagEnd);
    if (close == std::string::npos) break;
    const std::string_view tag(html.data() + at, tagEnd + 1 - at);
    const std::string type = AttributeValue(tag, "type");
    ScriptElement script{.start = at,
                         .openEnd = tagEnd + 1,
                         .closeStart = close,
                         .end = close + 9,
                         .kind = KindOf(AttributeValue(tag, "src")),
                         .src = AttributeValue(tag, "src"),
                         .javascript = type.empty() || FindAsciiNoCase(type, "javascript") != std::string::npos,
                         .inPhp = InsidePhp(html, at)};
    scripts.push_back(script);
    // The scan goes on from the closing tag, so a "<script" inside a script's own code is not
    // taken for an element.
    at = close;
  }
  return scripts;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The functions "jquery_utils.js" declares (read from the program's copy,
// once per program folder; pages are composed on several threads): an inline
// call of one must wait for the deferred file.
std::vector<std::string> UtilityFunctions() {
  static std::mutex guard;
  static std::string folder;
  static std::vector<std::string> names;
  // The lock covers the check, the reload and the copying of the result, so a caller keeps its own
  // list even if another thread reloads the names.
  const std::lock_guard lock(guard);
  if (folder == ProgramFolder()) return names;
  folder = ProgramFolder();
  names.clear();
  bool failed = false;
  // The added line end lets a function on the very first line match the search for a line start.
  const std::string code = "\n" + TryLoadTextFile(folder + "webtemplates/___shared/jquery_utils.js", failed);
  for (size_t at = code.find("\nfunction "); at != std::string::npos; at = code.find("\nfunction ", at + 1)) {
    size_t stop = at + 10;
    while (stop < code.size() && IsIdentifierChar(code[stop])) ++stop;
    // The 10 is the length of the search text "\nfunction ". The "(" is stored with the name, so
    // "show" becomes "show(" and a mere mention of the word is not a call.
    if (stop > at + 10) names.push_back(code.substr(at + 10, stop - at - 10) + "(");
  }
  return names;
}

bool CallsUtility(const std::string& code, const std::vector<std::string>& functions) {
  // This is a plain text search, so a longer name that ends in a listed one also matches; the code
  // is then made to wait although it need not.
  for (const std::string& call : functions)
    if (Contains(code, call)) return true;
  return false;
}

// "window.NAME=NAME" for each function and variable the code declares at the
// start of a line, so that handlers and later scripts still find them.
std::string GlobalExports(const std::string& code) {
  std::string exports;
  std::set<std::string> seen;
  for (size_t line = 0; line < code.size();) {
    size_t next = code.find('\n', line);
    if (next == std::string::npos) next = code.size();
    const std::string_view text(code.data() + line, next - line);
    for (std::string_view keyword : {"function ", "var "}) {
      if (!text.starts_with(keyword)) continue;
      size_t at = keyword.size();
      while (at < text.size() && text[at] == ' ') ++at;
      size_t stop = at;
      while (stop < text.size() && IsIdentifierChar(text[stop])) ++stop;
      const std::string name(text.substr(at, stop - at));
      // A name is exported once, however many lines declare it. The typeof test keeps a name that
      // does not exist in the wrapping function, such as one from a line of a comment or an inner
      // function, from raising an error.
      if (!name.empty() && seen.insert(name).second)
        exports += "if(typeof " + name + "!==\"undefined\")window." + name + "=" + name + ";\r\n";
    }
    line = next + 1;
  }
  return exports;
}

// WaitsForParse recognises wrapped code by exactly this text. If it is changed, scripts wrapped
// with the former text are no longer recognised and get wrapped again.
constexpr std::string_view kRunWhenParsed =
    "(function(run){if(document.readyState===\"loading\")document.addEventListener(\"DOMContentLoaded\",run);"
    "else run();})(function(){";

// Code that waits already (a page passed again, or written so).
bool WaitsForParse(std::string_view code) {
  // RunWhenParsed puts a line end in front of the wrapper, so leading white space is skipped
  // before comparing.
  const size_t start = code.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && code.substr(start).starts_with(kRunWhenParsed);
}

}  // namespace

std::string RunWhenParsed(const std::string& code) {
  // The code runs once the page is parsed, when a listener it adds for that
  // moment would never be called: such a listener runs at once instead.
  std::string body = code;
  // The handler argument and the closing bracket stay as they are:
  // document.addEventListener("DOMContentLoaded",start); becomes (function(run){run();})(start);
  // and calls start directly.
  for (const char* waits :
       {"document.addEventListener(\"DOMContentLoaded\",", "document.addEventListener('DOMContentLoaded',"})
    body = ReplaceAll(body, waits, "(function(run){run();})(");
  // Inside the wrapper the declarations would be local, so the exports are needed. They come after
  // the body, and window gets the values the variables have once the body has run.
  return "\r\n" + std::string(kRunWhenParsed) + "\r\n" + body + "\r\n" + GlobalExports(code) + "});\r\n";
}

bool CallsJquery(const std::string& code) {
  return Contains(code, "$(") || Contains(code, "$.") || Contains(code, "jQuery");
}

std::string LoadJqueryWhereUsed(const std::string& html) {
  const std::vector<ScriptElement> scripts = ScriptElements(html);
  bool loadsJquery = false;
  bool used = false;
  // A page passed through again (a menu refresh) gets its tags once more.
  std::set<std::string> loaded;
  std::vector<bool> repeated(scripts.size());
  std::string others;  // the page without its jQuery and utility tags
  size_t copied = 0;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const ScriptElement& script = scripts[i];
    if (script.inPhp) continue;
    if (script.kind == ScriptKind::kJquery || script.kind == ScriptKind::kUtils) {
      // A repeat is a tag with the same src text; the first one stays, and the others are erased
      // in the second pass.
      repeated[i] = !loaded.insert(script.src).second;
      loadsJquery = loadsJquery || script.kind == ScriptKind::kJquery;
      // The text between the tags is copied and the tags themselves are left out, so that a jQuery
      // tag cannot count as a use of jQuery.
      others.append(html, copied, script.start - copied);
      copied = script.end;
    }
    // A plug-in file counts as a use by itself, even when no inline code calls jQuery.
    used = used || script.kind == ScriptKind::kPlugin;
  }
  // Without a jQuery tag outside PHP blocks nothing is changed, so the utility tag is not deferred
  // either.
  if (!loadsJquery) return html;
  others.append(html, copied, std::string::npos);
  // The search covers all the remaining text, including event attributes, PHP code and visible
  // words. A mere mention therefore keeps jQuery on the page.
  used = used || CallsJquery(others);

  const bool xhtml = IsXhtmlPage(html);
  // XHTML requires a value for each attribute, so the short form is for HTML pages.
  const std::string defer = xhtml ? " defer=\"defer\"" : " defer";
  const std::vector<std::string> utilities = UtilityFunctions();
  std::string page = html;
  // Back to front, so the offsets of the elements not yet changed hold.
  for (size_t i = scripts.size(); i-- > 0;) {
    const ScriptElement& script = scripts[i];
    if (script.inPhp) continue;
    if (repeated[i]) {
      Erase(page, script);
      continue;
    }
    // The tag is read from the unchanged html, where the offsets hold in any case.
    const std::string_view tag(html.data() + script.start, script.openEnd - script.start);
    const bool deferred = HasAttribute(tag, "defer") || HasAttribute(tag, "async");
    switch (script.kind) {
      case ScriptKind::kJquery:
        // An unused jQuery tag goes; a used one falls through to be deferred like the others.
        if (!used) {
          Erase(page, script);
          break;
        }
        [[fallthrough]];
      case ScriptKind::kUtils:
      case ScriptKind::kPlugin:
        // The attribute goes in just before the tag's ">", at openEnd - 1. Deferred scripts run in
        // page order, so jQuery still comes before the plug-ins that follow it. A tag that already
        // has defer or async is left as it is.
        if (!deferred && (used || script.kind == ScriptKind::kUtils)) page.insert(script.openEnd - 1, defer);
        break;
      case ScriptKind::kInline: {
        const std::string code = html.substr(script.openEnd, script.closeStart - script.openEnd);
        // Inline code cannot be deferred by an attribute, so it is wrapped instead. Calls to
        // utility functions are reason enough even when jQuery is unused, because that file is
        // deferred in both cases. Code of another type, such as a template or JSON, must stay as
        // it is.
        if (script.javascript && !WaitsForParse(code) && ((used && CallsJquery(code)) || CallsUtility(code, utilities)))
          page.replace(script.openEnd, script.closeStart - script.openEnd, RunWhenParsed(code));
        break;
      }
      case ScriptKind::kOther: break;
    }
  }
  return page;
}

std::string WithoutDefaultScriptTypes(const std::string& html) {
  if (IsXhtmlPage(html)) return html;
  const std::vector<ScriptElement> scripts = ScriptElements(html);
  std::string page = html;
  // Going from back to front keeps the offsets of the earlier elements right after each erasure.
  for (size_t i = scripts.size(); i-- > 0;) {
    if (scripts[i].inPhp) continue;
    const std::string_view tag(html.data() + scripts[i].start, scripts[i].openEnd - scripts[i].start);
    const auto [at, length] = DefaultTypeAttribute(tag);
    // The position found is relative to the tag, so the element's start is added. A tag with
    // another type gives npos and keeps it.
    if (at != std::string_view::npos) page.erase(scripts[i].start + at, length);
  }
  return page;
}

}  // namespace vlm
