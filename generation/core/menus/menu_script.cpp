/*
 * Replaces a template's script macro with the menu script it stands for. FindScriptMarker takes
 * the macro from the page, ScriptKey turns it into a block name for the template type, and the
 * block is read from the template's settings, with fallbacks. The script is then formatted and put
 * between the menu_java markers, by which the menu patcher later finds it.
 */
#include "generation/core/menus/menu_script.h"

#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/web_template.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

// The script key's text form by template type: type 6 templates name their
// scripts after type 5.
struct KeyRename {
  int templateType;
  const char* from;
  const char* to;
};
// At most one entry applies, as each template type occurs once. Type 6 is the odd one: it looks
// for "TYPE5-" and not for its own number.
constexpr KeyRename kKeyRenames[] = {
    {1, "TYPE1-", "TYPE1-TEXT-"}, {2, "TYPE2-", "TYPE2-TEXT-"}, {4, "TYPE4-", "TYPE4-TEXT-"},
    {6, "TYPE5-", "TYPE6-TEXT-"}, {7, "TYPE7-", "TYPE7-TEXT-"},
};

std::string ScriptKey(const TWebTemplate& engine, const std::string& marker) {
  std::string key = marker;
  for (const KeyRename& rename : kKeyRenames) {
    if (rename.templateType == engine.templateType) ReplaceFirstNoCaseIn(key, rename.from, rename.to);
  }
  if (engine.settings.SPACESAVINGMENUS) {
    // Runs after the renames and changes only the number: with type 2, "TYPE2-X" became
    // "TYPE2-TEXT-X" and now becomes "TYPE3-TEXT-X". Type 4 goes to "TYPE5-" in the same way.
    if (engine.templateType == 2) ReplaceFirstNoCaseIn(key, "TYPE2-", "TYPE3-");
    if (engine.templateType == 4) ReplaceFirstNoCaseIn(key, "TYPE4-", "TYPE5-");
  }
  // The percent signs go last, leaving a bare block name.
  return ReplaceAll(key, "%", "");
}

std::string ArtScript(const TWebTemplate& engine) {
  const TWebIni& settings = engine.settings;
  std::string script =
      GetSiteIniSection(engine.templateFolder, engine.programFolder, "DROPDOWN-ANIM-TEXT_JQUERY", engine.projectFolder);
  if (settings.WEBTEMPLATE_ART) {
    const std::string menuClass = settings.WEBTEMPLATE_ART_V3 ? "hmenu" : "menu";
    // Art templates mark their menu with a prefixed class instead of the id "mmenu", so the
    // selector changes from "#" to ".". A prefix of "x-" with the V3 setting gives ".x-hmenu".
    ReplaceFirstIn(script, "#mmenu", "." + settings.ART_PREFIX + menuClass);
  }
  return script;
}

// Script comments on lines of their own, and for XHTML the script body
// marked as character data.
std::string FormatScript(std::string script, bool xhtml) {
  ReplaceFirstIn(script, "<script type=\"text/javascript\"><!--",
                 std::string("<script type=\"text/javascript\">") + kCrLf + "<!--");
  ReplaceFirstIn(script, "//--></script>", std::string("//-->") + kCrLf + "</script>");
  if (xhtml) {
    // A conditional comment must keep its "<!--", or browsers would no longer recognise it.
    if (script.find("<!--[if") == std::string::npos) ReplaceFirstIn(script, "<!--", "/* <![CDATA[ */");
    // Brings the spelling with a space to the one the next line searches for.
    ReplaceFirstIn(script, "// -->", "//-->");
    ReplaceFirstIn(script, "//-->", "/* ]]> */");
  }
  return script;
}

// The first "%JAVASCRIPT-…%" macro as the page spells it; "" when none.
std::string FindScriptMarker(const std::string& html) {
  const size_t start = FindAsciiNoCase(html, "%JAVASCRIPT-");
  if (start == std::string::npos) return {};
  // The prefix is 12 characters long, so the search starts after it and finds the closing percent
  // sign instead of the opening one. Without a closing sign no macro is reported.
  const size_t end = html.find('%', start + 12);
  return end == std::string::npos ? std::string() : html.substr(start, end + 1 - start);
}

}  // namespace

std::string MenuScriptBlockName(const TWebTemplate& engine, const std::string& marker) {
  return ScriptKey(engine, marker) + "-NF";
}

// Handles only the first script macro; a page without one still gets its preload images filled in.
std::string InsertMenuScript(const TWebTemplate& engine, const std::string& html, const std::string& preloadImages) {
  const TWebIni& settings = engine.settings;
  const std::string marker = FindScriptMarker(html);
  std::string result = html;
  if (!marker.empty()) {
    const std::string key = ScriptKey(engine, marker);
    // The "-NF" block is the first choice. An animated script may replace it, and the block
    // without the suffix is tried only when the result is still empty and the template is not an
    // art template.
    std::string script = GetSiteIniSection(engine.templateFolder, engine.programFolder, key + "-NF");
    // A template without an animated drop-down script keeps its own menu
    // script: without one its menu would not open at all.
    if (settings.WEBTEMPLATE_ANIMATED && settings.WEBDEFTEMPLATE_TYPE == 4) {
      if (std::string animated = ArtScript(engine); !animated.empty()) script = std::move(animated);
    }
    if (!settings.WEBTEMPLATE_ART && script.empty()) {
      script = GetSiteIniSection(engine.templateFolder, engine.programFolder, key);
    }
    script = FormatScript(script, settings.IsXhtml());
    // The markers are written even around an empty script, so the macro does not stay in the page.
    ReplaceFirstIn(result, marker, "<!--menu_java-->" + script + "<!--/menu_java-->");
  }
  return ReplaceAllCases(result, "%BODY_PRELOAD_IMAGES%", preloadImages);
}

}  // namespace vlm
