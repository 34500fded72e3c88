/*
 * Takes scripts, frames and addresses of outside services out of a page's text, or puts a note or
 * placeholder where they stood. Each function gets the whole text and answers the changed one,
 * keeping nothing between calls, so the caller decides which steps run and in what order. What to
 * look for comes from fixed markers and from BrowseServicePatterns, where an empty pattern turns
 * its step off.
 */
#include "shell/core/pageview/browse_outside_services.h"

#include <vector>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "shell/core/pageview/browse_page_elements.h"

namespace vlm {
namespace {

constexpr const char* kAdsNote = "Google ads are invisible inside Vellomar. Use offline preview to see result!";
constexpr const char* kExternNote =
    "External links are disabled inside Vellomar. Use offline preview to view external page!";
constexpr const char* kFeedNote = "Feeds are invisible inside Vellomar. Do upload and check feed result online!";

// The attribute from Start (" src=\"http://") to its closing quote taken out.
std::string RemoveAttributes(const std::string& text, std::string_view start, bool firstOnly) {
  // The empty string deletes the match; answering nullopt would keep it.
  return RewriteElements(
      text, start, "\"", [](const std::string&) { return std::optional<std::string>(std::string()); }, firstOnly);
}

// swfobject.embedSWF("banners…", id, width, height, …) becomes a grey box
// of the movie's size.
std::string BannerMovieBox(std::string_view call) {
  const std::string arguments = ExtractBetween(call, "swfobject.embedSWF(", "");
  std::vector<std::string> parts;
  size_t at = 0;
  // Only the first four arguments are needed. A missing comma makes the rest the last piece, and
  // at then passes the end and stops the loop. Commas inside quotes split as well.
  while (at <= arguments.size() && parts.size() < 4) {
    const size_t comma = std::min(arguments.find(',', at), arguments.size());
    parts.push_back(ReplaceAll(ReplaceAll(arguments.substr(at, comma - at), "\"", ""), "'", ""));
    at = comma + 1;
  }
  // Width and height are the third and fourth arguments: "600" and "200" give a box of 600 by 200
  // pixels. With fewer arguments they stay empty.
  const std::string width = parts.size() > 2 ? parts[2] : "", height = parts.size() > 3 ? parts[3] : "";
  // The box takes the place of a call inside a script, so it has to be a script statement itself:
  // a string in single quotes, with the attributes in double quotes.
  return "document.write('<div style=\"width:" + width + "px;height:" + height +
         "px;display: inline-block;background: rgba(0,0,0,0.2);\">ZidiveZivuz placeholder<div>');";
}

}  // namespace

std::string RemoveSupportApi(std::string text, const BrowseServicePatterns& patterns) {
  // Pages without the API keep their login statements, as those are removed only together with it.
  if (!HoldsText(text, patterns.supportApi)) return text;
  text = RewriteElements(
      text, "<script", "</script>",
      [&](const std::string& element) -> std::optional<std::string> {
        // Only the opening tag is tested, so an inline script that merely mentions the API stays.
        if (!HoldsText(OpeningTag(element), patterns.supportApi)) return std::nullopt;
        return std::string();
      },
      true);
  text = ReplaceFirst(text, "tm_check_login();", "");
  return ReplaceFirst(text, "if(logged) return;", "");
}

std::string ReplaceReaderAndToolbar(std::string text, const BrowseServicePatterns& patterns) {
  if (!patterns.rssReaderHost.empty()) {
    // The quote at the start ties the match to the beginning of an address, which keeps the
    // shorter pattern from matching inside the "../" form.
    const std::string hosted = "\"" + patterns.rssReaderHost + "/scripts/rssReaderjq.php?action=true";
    text = ReplaceAll(text, "\"../extdocs/rssReader.php?action=true", hosted);
    text = ReplaceAll(text, "\"extdocs/rssReader.php?action=true", hosted);
  }
  return ReplaceScriptElements(text, patterns.toolbarScript, "wibiya placeholder");
}

std::string RemoveOutsideSources(std::string text) {
  text = RemoveAttributes(text, "src=\"http://", false);
  // The match runs from the call to the end of its options object, so the statement disappears
  // whole and the box statement can follow in its place.
  return RewriteElements(text, "swfobject.embedSWF(\"banners", "\"});",
                         [](const std::string& call) { return std::optional<std::string>(BannerMovieBox(call)); });
}

std::string ReplaceSocialAndAds(std::string text, const BrowseServicePatterns& patterns) {
  // Only the address itself is cut here; the element around it stays.
  if (!patterns.socialApi.empty()) text = ReplaceAll(text, patterns.socialApi, "");
  text = ReplaceMarkedBlocks(text, "<!--nobm-->", "<!--/nobm-->", "<!--Placeholder-->");
  if (!patterns.socialEmbed.empty()) {
    text = RewriteElements(text, "<iframe", "</iframe>", [&](const std::string& element) -> std::optional<std::string> {
      // The test looks at the opening tag, so the frame's own content does not count.
      if (!HoldsText(OpeningTag(element), patterns.socialEmbed)) return std::nullopt;
      return std::string("Facebook Placeholder");
    });
  }
  text = ReplaceMarkedBlocks(text, "FB.init(", "});", "", true);
  text = ReplaceMarkedBlocks(text, "(function(d, s, id)", "facebook-jssdk'));", "", true);
  // These blocks are statements within scripts. They go together with their start and end texts,
  // while the script element around them remains.
  text = ReplaceMarkedBlocks(text, "var _gaq", "();", "");
  text = ReplaceMarkedBlocks(text, "(function(i,s,o,g,r,a,m)", "pageview');", "");
  if (!patterns.adsScript.empty()) {
    text = RewriteElements(text, "<script", "</script>", [&](const std::string& element) -> std::optional<std::string> {
      if (!HoldsText(element, patterns.adsScript)) return std::nullopt;
      // The script element stays without the service's address, and the note follows its end tag,
      // because text inside a script would not show.
      return ReplaceAllNoCase(element, patterns.adsScript, "") + kAdsNote;
    });
  }
  if (HoldsText(text, "<div id=\"google_translate_element\">") && !patterns.translateScript.empty()) {
    std::vector<std::string> markers;
    // The pattern is itself a "|" list, and a script that holds one of its parts is enough.
    SplitToList('|', patterns.translateScript, markers);
    // Shared by all calls of the rewrite below: the first matching script becomes the placeholder
    // and later ones vanish, so the page shows it once.
    bool first = true;
    text = RewriteElements(text, "<script", "</script>", [&](const std::string& element) -> std::optional<std::string> {
      for (const std::string& marker : markers) {
        if (!HoldsText(element, marker)) continue;
        const bool placeholder = first;
        first = false;
        return std::string(placeholder ? "Google Translate Placeholder" : "");
      }
      return std::nullopt;
    });
  }
  text = ReplaceMarkedBlocks(text, "<g:plusone", "</g:plusone>", "<b>gplus placeholder</b>");
  if (!patterns.plusOneScript.empty()) text = ReplaceAll(text, patterns.plusOneScript, "");
  if (!patterns.paymentSeal.empty()) {
    text = RewriteElements(
        text, "<script", "</script>",
        [&](const std::string& element) -> std::optional<std::string> {
          const std::string_view tag = OpeningTag(element);
          if (!HoldsText(tag, patterns.paymentSeal)) return std::nullopt;
          // Only the address is taken out of the opening tag. The rest of the element is put back
          // from where the tag ends, which works because tag is a view of the element's beginning.
          return RemoveAttributes(std::string(tag), " src=\"", true) + element.substr(tag.size());
        },
        true);
  }
  return ReplaceAllNoCase(text, "<span class=\"captcha\"></span>", "!captcha!");
}

std::string NoteExternFramesAndFeeds(std::string text) {
  text = RewriteElements(text, "<iframe", "</iframe>", [](const std::string& element) -> std::optional<std::string> {
    const std::string_view tag = OpeningTag(element);
    const std::string source = ExtractBetween(tag, "src=\"", "\"");
    // Both have to hold: a page of the site shown in the same frame has no "http" in its source
    // and is kept.
    if (!HoldsText(tag, "name=\"extern\"") || !HoldsText(source, "http")) return std::nullopt;
    return std::string(kExternNote);
  });
  return RewriteElements(text, "show_feed(", "?>",
                         [](const std::string& block) { return std::optional<std::string>(block + kFeedNote); });
}

}  // namespace vlm
