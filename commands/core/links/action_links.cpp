/*
 * Runs commands that are written as link targets in page content. HandleActionLink parses the
 * target, looks its verb up in a table, puts the page into edit when the entry asks for it, and
 * calls the entry's function with the editor, the link and the window callbacks. The functions do
 * little themselves: they pass the work to the program's ports, plugins and dialogs, and those
 * that need the project's settings stop when there are none.
 */
#include "commands/core/links/action_links.h"

#include "commands/core/inserts/video_object_insert.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/images/resize_settings.h"
#include "shell/core/editor_commands/style_managers.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/template_commands.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The public web search the "google" verb asks.
constexpr const char* kActionLinkSearchHost = "https://www.google.com";

// Holds references only, so it is valid just while the verb runs; a verb must not keep it for
// later.
struct ActionLinkCall {
  editor::IEditor& editor;
  const ActionLink& link;
  const ActionLinkWindows& windows;
};

// "%COUNTER%" takes its visible or hidden form, and the site then counts.
void InsertActionMacro(editor::IEditor& editor, std::string macro, int counterMode) {
  // Only the exact text "%COUNTER%" is rewritten: mode 2 gives "%COUNTER(HIDDEN)%", another mode
  // "%COUNTER(VISIBLE)%". Other macros go in as they are and ignore the mode.
  if (macro == "%COUNTER%") {
    macro = std::string("%COUNTER(") + (counterMode == 2 ? "HIDDEN" : "VISIBLE") + ")%";
    if (TWebIni* settings = WebIni()) settings->USECOUNTER = true;
  }
  if (!macro.empty()) editor.InsertText(macro);
}

// The link's id picks the macro. An id not listed inserts nothing, yet HandleActionLink still
// returns true because the verb was found.
void RunMacroVerb(const ActionLinkCall& call) {
  const std::string& id = call.link.id;
  if (id == "counter")
    InsertActionMacro(call.editor, "%COUNTER%", 1);
  else if (id == "hcounter")
    InsertActionMacro(call.editor, "%COUNTER%", 2);
  else if (id == "search")
    InsertActionMacro(call.editor, "%SITESEARCH(10,true,100)%", 0);
  else if (id == "logged")
    InsertActionMacro(call.editor, "%LOGGED_INFO(logged as,online administration,logout,change password,edit profile)%",
                      0);
}

void RunGoogleVerb(const ActionLinkCall& call) {
  const TWebIni* settings = WebIni();
  // The search is made from the site's public address, so without a project or that address the
  // user is told instead.
  if (!settings || settings->COMPANYURL.empty()) {
    ShowSiteUrlMissing();
    return;
  }
  OpenUrlOrSay(SiteSearchUrl(call.link.type, settings->COMPANYURL));
}

void RunVideoVerb(const ActionLinkCall& call) {
  TWebIni* settings = WebIni();
  // Tested before the prompt, so nobody is asked for an address that could not be inserted.
  if (!settings || call.editor.readOnly()) return;
  const std::string address = namePrompter().AskName("YouTube url", "", "");
  if (!address.empty()) InsertVideoObject(call.editor, *settings, address);
}

void RunLineVerb(const ActionLinkCall& call) {
  richdoc::Item rule(richdoc::ItemKind::Break);
  rule.lineWidth = 2;
  rule.lineStyle = 0;
  rule.lineColor = 0;
  call.editor.InsertItem(std::move(rule));
}

void RunStylesVerb(bool paragraphs) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  if (paragraphs)
    ManageParaStyles(*settings);
  else
    ManageTextStyles(*settings);
}

// Verbs that change the current page's content put the page table into
// edit first.
constexpr bool kEditsPage = true;

// The table fills these members by position, so their order must stay. An entry that leaves out
// the last one does not put the page into edit.
struct ActionLinkVerb {
  const char* name;
  std::function<void(const ActionLinkCall&)> run;
  bool editsPage = false;
};

// The mode is captured by value because the returned function lives on in the table after this
// call has ended.
std::function<void(const ActionLinkCall&)> ImagesWizardVerb(int mode) {
  return [mode](const ActionLinkCall& c) { editorCommandPort().InsertImagesWizard(c.editor, mode, 0, ""); };
}

// A verb only the program's windows carry out; without them it says so.
std::function<void(const ActionLinkCall&)> InWindow(std::function<void()> ActionLinkWindows::*window,
                                                    const char* caption) {
  // The table is built before any ActionLinkWindows exists, so the entry keeps a pointer to the
  // member and looks it up in the call's own set when it runs. The caption is kept as a bare
  // pointer and must outlive the table, as a string literal does.
  return [window, caption](const ActionLinkCall& c) {
    if (c.windows.*window)
      (c.windows.*window)();
    else
      SayNotInThisVersion(caption);
  };
}

// The link's verb must equal the first text exactly, so renaming an entry breaks links already
// written into pages. The search stops at the first match, so a name should stand here once.
const ActionLinkVerb kActionLinkVerbs[] = {
    {"page",
     [](const ActionLinkCall& c) {
       // Written out because newPage takes the page type, while InWindow handles only callbacks
       // without arguments. An id that is no number gives page type 0.
       if (c.windows.newPage)
         c.windows.newPage(ParseInt(c.link.id, 0));
       else
         SayNotInThisVersion("The New Page dialog");
     }},
    {"macro", RunMacroVerb},
    {"plugin", [](const ActionLinkCall& c) { InsertPlugin(c.editor, c.link.id); }, kEditsPage},
    {"screenshot", InWindow(&ActionLinkWindows::screenshot, "The screenshot")},
    {"templatescreenshot", InWindow(&ActionLinkWindows::templateScreenshot, "The template screenshot")},
    {"google", RunGoogleVerb},
    {"media", [](const ActionLinkCall& c) { editorCommandPort().EmbedMedia(c.editor); }, kEditsPage},
    {"psettings", [](const ActionLinkCall& c) { publishingWindows().ShowProjectSettings(ParseInt(c.link.id, 0)); }},
    {"keywords", [](const ActionLinkCall&) { ribbonServices().ShowKeywordsDialog(); }, kEditsPage},
    {"youtube", RunVideoVerb, kEditsPage},
    {"rollover", [](const ActionLinkCall& c) { editorCommandPort().InsertRolloverImage(c.editor); }, kEditsPage},
    {"flash", [](const ActionLinkCall& c) { editorCommandPort().InsertFlashMovie(c.editor); }, kEditsPage},
    {"advflash", [](const ActionLinkCall& c) { editorCommandPort().InsertMediaPlayer(c.editor); }, kEditsPage},
    {"bf", [](const ActionLinkCall& c) { editorCommandPort().EditCssButton(c.editor, "V1"); }, kEditsPage},
    {"hr", RunLineVerb, kEditsPage},
    {"fi", [](const ActionLinkCall& c) { editorCommandPort().InsertFontImage(c.editor); }, kEditsPage},
    {"images", ImagesWizardVerb(kImagesPictures), kEditsPage},
    {"slideshow", ImagesWizardVerb(kImagesSlideshow1), kEditsPage},
    {"zivuziriv", ImagesWizardVerb(kImagesViewer), kEditsPage},
    {"sitename", [](const ActionLinkCall&) { publishingWindows().ShowProjectSettings(1); }},
    {"templatebg", [](const ActionLinkCall&) { RunTemplateEditorAction("act_tp_templatebg"); }},
    {"eima", [](const ActionLinkCall&) { ribbonServices().OpenEditableImages({}); }},
    {"templateeditor", [](const ActionLinkCall&) { ribbonServices().OpenTemplateEditor(0, 0, 0); }},
    {"parastyles", [](const ActionLinkCall&) { RunStylesVerb(true); }, kEditsPage},
    {"texttyles", [](const ActionLinkCall&) { RunStylesVerb(false); }, kEditsPage},
    {"zidivezivuz",
     [](const ActionLinkCall&) { ShowMessage("The banner maker is not part of this program.", kIconInformation); }},
    {"lorem", [](const ActionLinkCall& c) { editorCommandPort().InsertLoremIpsum(c.editor); }, kEditsPage},
    {"searchbroken", InWindow(&ActionLinkWindows::brokenLinks, "The broken links check")},
    {"html", [](const ActionLinkCall& c) { InsertPlugin(c.editor, "htmlcode"); }, kEditsPage},
    {"tinynav", InWindow(&ActionLinkWindows::onlineEditor, "The online editor install")},
};

}  // namespace

// "?action=macro&type=&redirect=&id=counter" gives the verb "macro" and the id "counter". The id
// must come last, because it runs to the end of the target: "id=5&type=x" gives the id "5&type=x".
// Without "id=" it stays empty.
std::optional<ActionLink> ParseActionLink(const std::string& target) {
  if (!ContainsNoCase(target, "?action=")) return std::nullopt;
  ActionLink link;
  link.verb = ExtractBetween(target, "action=", "&");
  link.type = ExtractBetween(target, "type=", "&");
  link.redirect = ExtractBetween(target, "redirect=", "&");
  if (const size_t id = FindAsciiNoCase(target, "id="); id != std::string::npos) link.id = target.substr(id + 3);
  return link;
}

std::string SiteSearchUrl(const std::string& type, const std::string& siteUrl) {
  // Type and address are joined before encoding, so the colon is encoded with them. The type
  // "site" asks for "site:" followed by the site's address.
  return std::string(kActionLinkSearchHost) + "/search?q=" + UrlEncode(type + ":" + siteUrl) + "&hl=en";
}

// False covers both a target that is no command and a verb not in the table. True means only that
// a verb was run, even if the user cancelled its prompt or it had nothing to do.
bool HandleActionLink(editor::IEditor& editor, const std::string& target, const ActionLinkWindows& windows) {
  const std::optional<ActionLink> link = ParseActionLink(target);
  if (!link) return false;
  for (const ActionLinkVerb& verb : kActionLinkVerbs) {
    if (link->verb != verb.name) continue;
    // Must come before the verb, which may change the page as soon as it runs.
    if (verb.editsPage) EditableCurrentPage();
    verb.run({editor, *link, windows});
    return true;
  }
  return false;
}

}  // namespace vlm
