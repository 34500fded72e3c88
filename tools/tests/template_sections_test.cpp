// The template sections the program reads, found in its sources, against
// the shipped template vandel21 in both styles: each one is there (in the
// style's site.ini, or in the shared one where the reader falls back to it),
// or the code does without it, as the table of optional sections says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/testing/program_home.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Readers that look in the template's own site.ini (and the user's copy) only.
const std::set<std::string> kTemplateOnlyReaders = {"ReadTemplateSection", "GetTemplateSection", "TemplateSection"};
// A call to a function not named here goes unseen, so a new reader has to be added, and to
// kTemplateOnlyReaders too if it never falls back to the shared site.ini. Some names end in
// others, as GetTemplateSection ends in TemplateSection and in Section; the scan tells them apart
// by the character before the match.
const char* const kReaders[] = {"GetSiteIniSection",  "ReadTemplateSection", "TemplateBlock",
                                "GetTemplateSection", "TemplateSection",     "Section",
                                "PageSection"};

// Sections whose names the code puts together; the scan sees only their parts.
const char* const kComposed[] = {
    "SITEMAP_VERTICAL_CAT",      "SITEMAP_VERTICAL_ITEM",   "SITEMAP_VERTICAL_BODY",    "SITEMAP_HORIZONTAL_CAT",
    "SITEMAP_HORIZONTAL_ITEM",   "SITEMAP_HORIZONTAL_BODY", "SITEMAP_CATEGORYLINE_CAT", "SITEMAP_CATEGORYLINE_ITEM",
    "SITEMAP_CATEGORYLINE_BODY", "ABSITEMAP_ITEM",          "COLUMNSITEMAP_ITEM",       "COLUMNSITEMAP_SUBITEM",
    "IFRAME_AUTO_JQUERY",        "IFRAME_AUTOH_JQUERY",     "IFRAME_AUTOW_JQUERY",
};

// Read by the code, not shipped, and not needed: what the code does instead.
const std::map<std::string, std::string> kOptional = {
    {"DOC_TOP", "nothing goes before the document type"},
    {"HEAD_TOP", "nothing is added at the head's start"},
    {"HEAD_BOTTOM", "nothing is added at the head's end"},
    {"EMPTYSUBMENU-NF", "the fall-back of EMPTYSUBMENU-TEXT, which ships"},
    {"MAINMENU_1", "its presence switches to numbered menu wrappers; MAINMENU serves"},
    {"MIN_CAT", "read as a number, 0 without it"},
    {"MAINMENU-ROWS", "read as a number, 0 (one row) without it"},
    {"MAINMENU_CONTAINER", "the menu stands without a container"},
    {"SUBMENU_CONTAINER", "the submenu stands without a container"},
    {"RUNTIME_CSS", "CSS a template adds to the runtime styles; none"},
    {"RUNTIME_CSS_HTML5", "CSS a template adds to the runtime styles; none"},
    {"AWESOME_IMPORT", "an icon font import; the administration CSS goes without it"},
    {"GLOBAL_JS", "the project's own global script, empty until the user writes one"},
    {"PURE_HTML", "the name of an outside page builder's block; the program's own editor serves"},
    {"PURE_JS", "the name of an outside page builder's block; the program's own editor serves"},
    {"MOBILE_HEAD_TOP", "nothing is added at the mobile head's start"},
    {"MOBILE_HEAD_BOTTOM", "nothing is added at the mobile head's end"},
    {"MOBILE_META", "mobile pages take META, which ships"},
    {"AWESOME", "an icon font link; added only when the template names one"},
    {"CAPTCHA_HTML", "the program's own captcha field serves"},
    {"CAPTCHA_XHTML", "the program's own captcha field serves"},
    {"CAPTCHA_JS_JQUERY", "the form's own script shows and renews the program's captcha picture"},
    {"SLIDING_CAPTCHA_JS_JQUERY", "the program's picture captcha serves every captcha kind (see CAPTCHA_JS_JQUERY)"},
    {"SLIDING_CAPTCHA_CSS", "the program's picture captcha serves every captcha kind (see CAPTCHA_JS_JQUERY)"},
    {"RECAPTCHA_JS_JQUERY",
     "the program's picture captcha serves every captcha kind; an outside service's script "
     "needs that service's key, which no setting holds"},
    {"FACEBOOK_HTML", "extra attributes of the html element for the social script; HTML5 pages need none"},
    {"SMENU_AREA", "read by the split menus of menu type 7 only; vandel21's menus are type 4"},
    {"BUTTONIMAGE", "a button picture without it is sized to its caption with padding of the program's own"},
    {"DROPDOWN-ANIM-TEXT_JQUERY", "an animated drop-down menu without it keeps the template's own menu script"},
    {"RESPONSIVE_JS",
     "the responsive mode's menu script for templates that are not responsive; vandel21 is, "
     "by its style sheet and menu button"},
    {"TABS_JS", "read only when a randomizer entry's own text calls init_vtab(); nothing the program makes does"},
};

// Literals inside a reader's call that are not section names.
const std::set<std::string> kNotSections = {"SUBMENU", "SUBSUBMENU", "audurl"};

// Sorts section names from the other literals in a call by their shape: three characters or more,
// a letter or digit at both ends, and only letters, digits, _ and - between. MAINMENU_1 passes,
// while a piece of a composed name such as SITEMAP_ or _ITEM fails at its underscore. Lower case
// passes too, which is why audurl has to stand in kNotSections.
bool IsSectionName(const std::string& text) {
  // The length test comes first because front() and back() may not be called on an empty string.
  // The casts keep a byte above 127 from reaching isalnum as a negative number, which is
  // undefined.
  if (text.size() < 3 || !std::isalnum(static_cast<unsigned char>(text.front())) ||
      !std::isalnum(static_cast<unsigned char>(text.back())))
    return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// The text of a call from its opening parenthesis to the matching one.
std::string CallText(const std::string& source, size_t open) {
  // Open must be the index of the parenthesis itself, so that depth becomes 1 on the first
  // character. For (ini, Name("A")) the depth runs 1, 2, 1, 0 and the result is ini, Name("A")
  // without the outer pair.
  int depth = 0;
  for (size_t at = open; at < source.size(); ++at) {
    const char c = source[at];
    if (c == '"') {
      // A string literal is stepped over whole, so a parenthesis inside it does not change the
      // depth. A backslash skips the character after it, which keeps \" from ending the literal
      // early.
      for (++at; at < source.size() && source[at] != '"'; ++at)
        if (source[at] == '\\') ++at;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return source.substr(open + 1, at - open - 1);
    }
  }
  // The source ended before the parenthesis closed; with empty text the caller finds no literal
  // and records nothing.
  return {};
}

struct SectionUse {
  // Starts true and is only ever and-ed, so a single reader that also looks in the shared file
  // turns it false for good.
  bool templateOnly = true;  // every reader of it looks in the template alone
  // The source file for the failure message; with several readers the last one scanned stays.
  std::string where;
};

// Every section name written as a literal in a reader's call in the program's
// sources (tests, test support and benchmarks left out).
std::map<std::string, SectionUse> SectionsTheCodeReads() {
  std::map<std::string, SectionUse> found;
  for (auto entry = fs::recursive_directory_iterator(VLM_SOURCE_DIR); entry != fs::recursive_directory_iterator();
       ++entry) {
    const std::string path = entry->path().string();
    const std::string relative = path.substr(std::string(VLM_SOURCE_DIR).size());
    const std::string name = entry->path().filename().string();
    // Depth 0 means directly under the source folder: only there are build folders and bench left
    // out, and a folder named bench further down is still scanned.
    const bool topLevelOnly = entry.depth() == 0 && (name.starts_with("build") || name == "bench");
    if (entry->is_directory() && (topLevelOnly || name.starts_with(".") || name == "tests" || name == "testing")) {
      // Without this the iterator would still go down into the folder on its next step, as
      // continue alone skips just the folder's own entry.
      entry.disable_recursion_pending();
      continue;
    }
    if (entry->path().extension() != ".cpp") continue;
    const std::string source = LoadTextFile(path);
    for (const char* reader : kReaders) {
      const std::string call = std::string(reader) + "(";
      // The search goes on one character after the match, not after the call's end, so a reader
      // called within another's arguments is found as well. Its literals then count for both
      // readers.
      for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
        // Drops a match that is the tail of a longer name. Otherwise GetTemplateSection("X") would
        // also count as a call of Section, which is not a template-only reader, and X would
        // wrongly be allowed to come from the shared file.
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_')) continue;
        // The last character of call is the parenthesis, hence the minus one.
        const std::string args = CallText(source, at + call.size() - 1);
        for (size_t quote = args.find('"'); quote != std::string::npos; quote = args.find('"', quote + 1)) {
          const size_t end = args.find('"', quote + 1);
          if (end == std::string::npos) break;
          const std::string literal = args.substr(quote + 1, end - quote - 1);
          // Moves to the closing quote, so the next search starts behind it and does not take it
          // for an opening one.
          quote = end;
          if (!IsSectionName(literal) || kNotSections.contains(literal)) continue;
          SectionUse& read = found[literal];
          read.templateOnly = read.templateOnly && kTemplateOnlyReaders.contains(reader);
          read.where = relative;
        }
      }
    }
  }
  return found;
}

// A section whose text is empty after trimming counts as not shipped, so a bare heading in
// site.ini does not satisfy the test.
bool Holds(const std::string& iniText, const std::string& name) {
  return !Trim(GetTextSection(iniText, name, false)).empty();
}

TEST(TemplateSections, EverySectionTheProgramReadsShipsOrHasADefault) {
  std::map<std::string, SectionUse> sections = SectionsTheCodeReads();
  // Guards against a scan that finds nothing, for instance with a wrong source folder: the loops
  // below would then have hardly anything to check and pass. It stands before the composed names
  // are added, so it judges the scan alone.
  ASSERT_TRUE(sections.contains("COLUMNSITEMAP_CSS") && sections.contains("BACKTOTOP")) << "the scan finds readers";
  // False for templateOnly lets the shared file supply these names. The assignment replaces
  // whatever the scan recorded under the same name.
  for (const char* composed : kComposed) sections[composed] = {false, "a name the code puts together"};

  const std::string program = testing::BuiltProgramFolder();
  const std::string shared = LoadTextFile(program + "webtemplates/___shared/site.ini");
  for (const char* style : {"v4", "v5"}) {
    const std::string own = LoadTextFile(program + "webtemplates/vandel21/" + style + "/site.ini");
    // Stops here with one message when the style's file gives no text, instead of a failure for
    // nearly every section.
    ASSERT_FALSE(own.empty()) << style;
    for (const auto& [name, read] : sections) {
      // The shared file counts only if some reader of the section falls back to it; for a
      // template-only section, text there would never be read.
      const bool ships = Holds(own, name) || (!read.templateOnly && Holds(shared, name));
      // A name in kOptional is passed over in both styles, whether it ships or not, so an entry
      // there takes the section out of the check.
      if (!kOptional.contains(name)) {
        // EXPECT rather than ASSERT, so one run lists every missing section of both styles.
        EXPECT_TRUE(ships) << style << ": " << name << ", read in " << read.where
                           << (read.templateOnly ? ", from the template's own site.ini" : "");
      }
    }
  }
}

}  // namespace
}  // namespace vlm
