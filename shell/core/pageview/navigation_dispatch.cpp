/*
 * Classifies each browser navigation by the text of its address and posted form, and answers a
 * decision that the caller acts on. DispatchNavigation tries the page's own requests first, in a
 * fixed order: save, position report, advanced settings, area, interface. Only what none of them
 * claims reaches OrdinaryNavigation, which splits the address into an Address and settles outside
 * links, macros, PDF, PHP and page links in turn. A cancelled navigation can still carry an
 * action, so "not followed" does not mean "nothing happens". Paths and names that come from the
 * page are compared with the project's own folders before they are passed on.
 */
#include "shell/core/pageview/navigation_dispatch.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

bool Holds(std::string_view text, std::string_view part) { return FindAsciiNoCase(text, part) != std::string::npos; }

// Leaves allow at its default of false, so the browser stays where it is whether or not the
// program has an action to carry out.
NavigationDecision Cancel(NavigationAction action = NavigationAction::kNone) {
  NavigationDecision decision;
  decision.action = action;
  return decision;
}

// One field of url-encoded form data; the fields are split before they are
// decoded, so an "&" inside a value stays in it.
std::string FormField(std::string_view form, std::string_view name) {
  size_t at = 0;
  while (at <= form.size()) {
    // Without a further "&" find gives npos, which min cuts to the end of the form; at then
    // becomes size + 1 and the loop ends. In "p_id=12&html=a" the first pair ends at 7 and the
    // next starts at 8.
    const size_t end = std::min(form.find('&', at), form.size());
    const std::string_view pair = form.substr(at, end - at);
    // The size test keeps pair[name.size()] in range, and the "=" right after the name keeps "id"
    // from matching "idx=5". The first matching field wins.
    if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=') {
      // "+" becomes a space before decoding; the other way round a real plus, sent as "%2B", would
      // turn into a space too.
      return UrlDecode(ReplaceAll(pair.substr(name.size() + 1), "+", " "));
    }
    at = end + 1;
  }
  return {};
}

// The integer value after Key up to the next "&"; 0 when absent.
int ReportedNumber(std::string_view url, std::string_view key) { return ParseInt(ExtractBetween(url, key, "&"), 0); }

// A whole number and nothing else; 0 otherwise.
int WholeNumber(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int; a tenth could overflow it.
  if (text.empty() || text.size() > 9) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  return ParseInt(text, 0);
}

// Folds "." and ".." by text alone, without asking the disk, and uses forward slashes:
// "/p/web/a/../b.html" becomes "/p/web/b.html". Links on disk are not resolved.
std::string Lexical(const std::string& path) { return std::filesystem::path(path).lexically_normal().generic_string(); }

struct Address {
  std::string url;    // before the query
  std::string query;  // from the "?" on
  std::string local;  // the file it names on disk, empty when outside
  std::string name;
  std::string extension;
  bool remote = false;  // http or https outside the local web server
};

// The query is cut off first, so a "/" or "." inside it cannot disturb the name and extension.
// Only a file address or one on the local web server gets a local path.
Address SplitAddress(const std::string& fullUrl, const NavigationState& state) {
  Address address;
  const size_t question = fullUrl.find('?');
  address.url = fullUrl.substr(0, question);
  if (question != std::string::npos) address.query = fullUrl.substr(question);
  const std::string webFolder = state.projectFolder + "web/";
  if (StartsTextAscii(address.url, "file://")) {
    address.local = Lexical(address.url.substr(7));
  } else if (!state.localhostUrl.empty() && StartsTextAscii(address.url, state.localhostUrl)) {
    // The server's root stands for the web folder. Leading slashes go because webFolder already
    // ends with one.
    std::string rest = address.url.substr(state.localhostUrl.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    address.local = Lexical(webFolder + rest);
  } else {
    address.remote = StartsTextAscii(address.url, "http:") || StartsTextAscii(address.url, "https:");
  }
  // Without a "/" find_last_of gives npos, npos + 1 wraps to 0 and the whole address is the name;
  // an address that ends with "/" has an empty name.
  address.name = address.url.substr(address.url.find_last_of('/') + 1);
  address.extension = LowerAscii(ExtractFileExt(address.name));
  return address;
}

// Keeps the closing "/", so a file name can be appended directly; a path without "/" gives an
// empty folder.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

NavigationDecision SavePureHtml(const std::string& post, const NavigationSite& site, const NavigationState& state) {
  NavigationDecision decision = Cancel();
  const int pageId = WholeNumber(FormField(post, "p_id"));
  const std::string path = FormField(post, "p_path");
  // A missing or malformed p_id counts as 0 and leaves expected empty, which refuses the save
  // below.
  const std::string expected = pageId > 0 ? site.GeneratedPageFile(pageId) : std::string();
  // The path comes from page content: it may only name the page's own
  // generated file inside the web folder.
  const bool ownFile = !expected.empty() && std::filesystem::path(path).is_absolute() &&
                       Lexical(path) == Lexical(expected) && IsInsideFolder(path, state.projectFolder + "web/") &&
                       !std::filesystem::is_symlink(path);
  if (!ownFile) {
    decision.action = NavigationAction::kShowMessage;
    decision.text = "The page was not saved: the page it names is not the page being edited.";
    return decision;
  }
  decision.action = NavigationAction::kSavePureHtml;
  decision.pageId = pageId;
  // Hands on the site's own spelling of the path, not the posted one, although both were found
  // equal after Lexical.
  decision.path = expected;
  decision.html = FormField(post, "html");
  return decision;
}

// A position report outside edit mode, or while no editor exists, is cancelled without an action.
NavigationDecision PlaceEditor(const std::string& url, const NavigationState& state) {
  NavigationDecision decision = Cancel();
  if (!state.editorExists || state.editingMode != kModeEdit) return decision;
  decision.action = NavigationAction::kPlaceEditor;
  // The order is that of ReportedContentBox: left, top, width, document height.
  // "?action=position&left=10&top=20&width=600&doch=900&" gives {10, 20, 600, 900}. Each key
  // includes its "&", so a value placed directly after the "?" is not found.
  decision.box = {ReportedNumber(url, "&left="), ReportedNumber(url, "&top="), ReportedNumber(url, "&width="),
                  ReportedNumber(url, "&doch=")};
  return decision;
}

NavigationDecision EditInterface(const NavigationRequest& request, const std::string& path) {
  NavigationDecision decision = Cancel();
  std::string text = request.postData;
  // Without posted data the fields are taken from the address's query instead.
  if (text.empty() && path.find('?') != std::string::npos) text = path.substr(path.find('?') + 1);
  // Holds is only a quick look, also true for "pageid=3"; FormField then asks for the exact field.
  // A filled id settles the request: when it is no map name the result is a plain cancel and the
  // branches below are not tried.
  if (Holds(text, "id=") && !FormField(text, "id").empty()) {
    const std::string map = FormField(text, "id");
    // The map name comes from the page: one plain ".map" name or nothing.
    if (IsSingleEntryName(map) && LowerAscii(ExtractFileExt(map)) == ".map") {
      decision.action = NavigationAction::kEditImages;
      decision.text = map;
    }
  } else if (Holds(text, "sitename=")) {
    decision.action = NavigationAction::kEditSiteName;
    decision.slogan = FormField(text, "sitename") == "sitename2";
  } else if (Holds(text, "pageheader=")) {
    decision.action = NavigationAction::kEditPageHeader;
  }
  return decision;
}

bool IsScriptMacro(const std::string& name) {
  for (const char* macro : {"%FirstPageUrl%", "%URL=DetailPage%", "<", "%SHOP_DETAIL%"}) {
    if (SameTextAscii(name, macro)) return true;
  }
  return false;
}

// A local PHP address without a local web server: PHP cannot run inside the
// program. Answers a decision when the address is settled here.
std::optional<NavigationDecision> PhpWithoutServer(const Address& address, const NavigationState& state,
                                                   const NavigationSite& site) {
  const std::string webFolder = state.projectFolder + "web/";
  // Sends the browser only to files inside the web folder; for a target elsewhere the navigation
  // is just cancelled.
  auto sendTo = [&](const std::string& file) {
    NavigationDecision decision = Cancel();
    if (IsInsideFolder(file, webFolder)) {
      decision.action = NavigationAction::kNavigateTo;
      decision.path = file;
    }
    return decision;
  };
  if (Holds(address.url, "vlmedit.php")) {
    // The part of the name before the first "_" names the page: "12_vlmedit.php" leads to
    // "12.html" in the same folder, or to "12.php" when that file does not exist.
    const std::string base = FolderOf(address.local) + address.name.substr(0, address.name.find('_'));
    return sendTo(site.FileExists(base + ".html") ? base + ".html" : base + ".php");
  }
  if (Holds(address.url, "vlmmail_") || Holds(address.url, "newsletter_")) {
    NavigationDecision decision = Cancel(NavigationAction::kShowMessage);
    decision.text = "Php scripts needs to be uploaded to php-enabled server in order to work properly!";
    return decision;
  }
  if (SameTextAscii(address.name, "login.php")) return Cancel();
  if (!address.local.empty() && site.FileExists(address.local)) {
    const std::string script = site.ReadText(address.local);
    if (!Holds(script, "$page_id")) return Cancel();
    // The page id is read from the script's own assignment: from $page_id = "45"; the text between
    // is = "45", stripping leaves 45, and the target is web/documents/45.php. An id that is no
    // whole number, or 0, falls through to the query test.
    std::string id = ExtractBetween(script, "$page_id", ";");
    for (const char* drop : {"=", "\"", "'", " "}) id = ReplaceAll(id, drop, "");
    const int pageId = WholeNumber(id);
    if (pageId != 0) return sendTo(webFolder + "documents/" + std::to_string(pageId) + address.extension);
  }
  // An address without a query stays open, so the caller can still find a page by its name.
  if (!address.query.empty()) return Cancel();
  return std::nullopt;
}

// A numeric name is the id itself, so "45.html" gives 45 without asking the site. Other names are
// looked up together with their folder, and only inside the project folder; 0 means no page.
int PageIdOf(const Address& address, const NavigationState& state, const NavigationSite& site) {
  const int byName = WholeNumber(RemoveFileExt(address.name));
  if (byName > 0) return byName;
  if (SameTextAscii(address.name, "nf.html") || address.local.empty()) return 0;
  if (!IsInsideFolder(address.local, state.projectFolder)) return 0;
  std::string folder = FolderOf(address.local);
  // The closing "/" must go before the last folder name can be cut out: "/p/web/docs/" gives
  // "docs". The web folder itself is looked up as "--root--".
  folder.pop_back();
  folder = folder.substr(folder.find_last_of('/') + 1);
  return site.FindPageIdByFile(address.name, SameTextAscii(folder, "web") ? "--root--" : folder);
}

NavigationDecision OrdinaryNavigation(const NavigationRequest& request, const NavigationState& state,
                                      const NavigationSite& site) {
  const Address address = SplitAddress(request.url, state);
  NavigationDecision decision;
  decision.statusText = kLoadingPageStatus;
  if (address.remote) {
    // Outside addresses are followed only where the view shows the site on
    // its server; a local web server does not open the rest of the web.
    decision.allow = state.editingMode == kModeAdmin;
    return decision;
  }
  // The helpers build their decisions without a status text; this adds it to every cancelled one.
  auto cancel = [&](NavigationDecision cancelled) {
    cancelled.statusText = kLoadingPageStatus;
    return cancelled;
  };
  if (IsScriptMacro(address.name)) {
    NavigationDecision message = Cancel(NavigationAction::kShowMessage);
    message.text =
        "Macros for scripts powered by Php needs to be uploaded to server and parsed by php script in order to "
        "work properly.";
    return cancel(message);
  }
  if (address.extension == ".pdf") return cancel(Cancel());
  const bool php = Holds(address.extension, ".php");
  // With a local web server this step is skipped, and PHP addresses go straight on to the page
  // lookup.
  if (state.localhostUrl.empty() && php) {
    if (auto settled = PhpWithoutServer(address, state, site)) return cancel(*settled);
  }
  const int pageId = PageIdOf(address, state, site);
  // Known pages are loaded by the program instead of the browser, but only for the main frame; the
  // same address in an inner frame is allowed below.
  if (pageId > 0 && request.mainFrame) {
    NavigationDecision load = Cancel(NavigationAction::kLoadPage);
    load.pageId = pageId;
    load.folder = address.local.empty() ? std::string() : FolderOf(address.local);
    load.fileName = address.name;
    if (php) {
      const std::string sameName = RemoveFileExt(address.name) + ".html";
      const std::string byId = std::to_string(pageId) + ".html";
      // A PHP page is shown through its HTML file when there is one. For "about.php" of page 45
      // the order is about.html, 45.html, then 45.php, the last without checking that it exists.
      load.fileName = site.FileExists(load.folder + sameName) ? sameName
                      : site.FileExists(load.folder + byId)   ? byId
                                                              : std::to_string(pageId) + ".php";
    }
    return cancel(load);
  }
  decision.allow = true;
  return decision;
}

}  // namespace

NavigationDecision DispatchNavigation(const NavigationRequest& request, const NavigationState& state,
                                      const NavigationSite& site) {
  if (!state.projectOpen) return Cancel();
  // Only spaces are decoded here, so that paths compare with names on disk; posted form values are
  // decoded field by field in FormField.
  const std::string url = ReplaceAll(request.url, "%20", " ");
  std::string path = StartsTextAscii(url, "file://") ? url.substr(7) : url;
  // Looked for in the posted data alone, and before the address tests, so a save is recognised
  // whatever address it was posted to.
  if (Holds(request.postData, "action=save_pure")) return SavePureHtml(request.postData, site, state);
  if (Holds(path, "action=position")) return PlaceEditor(path, state);
  if (Holds(url, "action=pageadvanced")) return Cancel(NavigationAction::kOpenAdvancedSettings);
  if (Holds(path, "/vlmarea.php")) {
    NavigationDecision area = Cancel(NavigationAction::kAreaRequest);
    area.text = request.postData;
    return area;
  }
  if (Holds(path, "/edit_interface.php")) return EditInterface(request, path);
  // The requests above need only an open project; following links also needs a bound one.
  if (!state.projectBound) return Cancel();
  NavigationRequest plain = request;
  plain.url = url;
  return OrdinaryNavigation(plain, state, site);
}

}  // namespace vlm
