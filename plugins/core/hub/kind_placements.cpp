/*
 * Fits the CSS, scripts and HTML of a freshly run generator into the page being built.
 * PlaceKindOutputs picks the steps by kind; they edit the whole page through step.html and may
 * rewrite out.html, which the caller puts into the page afterwards. For a language footer, several
 * kinds store their CSS in the project settings, which are null when no project is open and so are
 * tested before each use. Randomizers also leave flags in step.flags for the work done after the
 * last marker.
 */
#include "plugins/core/hub/kind_placements.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/hub/page_placements.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string ScriptElement(const std::string& script) {
  return "<script type=\"text/javascript\">\r\n" + script + "\r\n</script>";
}

void PlaceSitemap(PluginOutput& out, KindStep& step) {
  if (out.css.empty()) return;
  // A footer's sitemap CSS goes to the settings instead of the page, and without an open project
  // it goes nowhere. The setting is assigned, not appended to, so the last footer sitemap decides
  // its value.
  if (!step.page.Footer())
    PlaceInHead(step.html, StyleElement(out.css));
  else if (step.settings)
    step.settings->CSS_FOOTERSITEMAP = out.css;
}

void PlaceHtmlPoll(PluginOutput& out, KindStep& step) {
  if (!out.css.empty()) {
    if (step.page.entryFragment) {
      const std::string block =
          "<style type=\"text/css\">\r\n" + out.css + "\r\n</style>\r\n" + ScriptElement(out.script);
      step.html = ReplaceFirst(step.html, "</body>", block + "</body>");
      // Both texts are already in the block before the body end. Emptying them keeps the script
      // from being placed a second time by the last step below.
      out.css.clear();
      out.script.clear();
    } else {
      // Unlike a sitemap, a footer poll puts its CSS in both places, the setting and the page.
      if (step.page.Footer() && step.settings) step.settings->CSS_FOOTERPOLL = out.css;
      PlaceInHead(step.html, StyleElement(out.css));
    }
  }
  if (!out.script.empty()) PlaceScriptInHead(step.html, "\r\n" + ScriptElement(out.script));
}

void PlaceRss(PluginOutput& out, KindStep& step) {
  if (out.css.empty()) return;
  // Appended rather than assigned, so the CSS of several footer feeds adds up. The page still
  // receives its own copy below.
  if (step.page.Footer() && step.settings) step.settings->CSS_FOOTERRSS += out.css;
  if (step.page.entryFragment || step.page.templateArea)
    PlaceBeforeBodyEnd(step.html, StyleElement(out.css));
  else
    PlaceInHead(step.html, StyleElement(out.css));
}

// Forms, visual forms and hidden layers hand out a whole style block, placed
// once per page.
void PlaceStyleBlock(const std::string& kind, PluginOutput& out, KindStep& step) {
  // The test compares the exact text of the block, so two forms with different CSS each place
  // theirs.
  if (out.css.empty() || Contains(step.html, out.css)) return;
  if (step.page.Footer()) {
    // The setting holds bare rules, so the style element around them is taken off.
    if (step.settings)
      step.settings->CSS_FOOTERFORMS = ExtractBetween(out.css, "<style type=\"text/css\">", "</style>");
  } else if (!step.settings || !Contains(step.settings->CSS_FOOTERFORMS, out.css)) {
    // Outside fragments and template areas the block needs the scripts comment in the page;
    // PlaceAtScriptsMarker does not create one as PlaceInHead would.
    if (step.page.entryFragment || step.page.templateArea)
      PlaceBeforeBodyEnd(step.html, out.css);
    else
      PlaceAtScriptsMarker(step.html, out.css);
  }
  if (kind == "forms") {
    // The form's own button classes, apart from the page's buttons of the same number.
    out.html = ReplaceAll(out.html, "css_button bpr_", "css_button bpr_f_");
    step.html = ReplaceAll(step.html, ".bpr_", ".bpr_f_");
  }
}

// A visual form's layout may bring head scripts; two forms of one layout bring them once.
void PlaceVisualForm(PluginOutput& out, KindStep& step) {
  PlaceStyleBlock("visualforms", out, step);
  if (!out.script.empty() && !Contains(step.html, out.script)) PlaceScriptInHead(step.html, out.script);
}

void PlaceHiddenLayer(PluginOutput& out, KindStep& step) {
  PlaceStyleBlock("hiddendiv", out, step);
  if (!Contains(out.html, "%ITEMS(")) out.html = "<!--hdiv-->" + out.html + "<!--/hdiv-->";
  if (!out.script.empty()) PlaceScriptInHead(step.html, out.script);
}

void PlaceRandomizer(PluginOutput& out, KindStep& step) {
  out.html = "<!--rand-->" + out.html + "<!--/rand-->";
  // A page in the site root has no folder to climb out of, so ../images/a.gif becomes
  // images/a.gif.
  if (step.page.Root()) out.html = ReplaceAll(out.html, "../", "");
  // Needs are only ever added, so a later randomizer without them cannot cancel those of an
  // earlier one. The class lists are joined without a separator, so each must end in its own "@"
  // for AddTooltipScripts to count its last entry.
  step.flags.swfObject = step.flags.swfObject || out.needsSwfObject;
  step.flags.tooltips = step.flags.tooltips || out.needsTooltips;
  step.flags.tooltipClasses += out.tooltipClasses;
  step.flags.randomizer = true;
}

void PlaceBookmarks(PluginOutput& out, KindStep& step) {
  if (!Contains(out.html, "<CODE>")) return;
  // The generator's full answer is kept because out.html is overwritten next, while the CSS part
  // is still to be read from it.
  const std::string full = out.html;
  // The placeholder's picture rides behind the tag as "&img=" + name.
  const std::string image = ExtractBetween(step.chunk, "%&img=", "<");
  out.html = ExtractBetween(full, "<CODE>", "</CODE>");
  // The name BOOKMARKS.jpg leaves the generator's bookmarks.gif in place; another name replaces it
  // wherever it occurs in the HTML.
  if (image != "BOOKMARKS.jpg")
    out.html = ReplaceAll(out.html, "src=\"../images/bookmarks.gif\"", "src=\"" + image + "\"");
  if (!Contains(full, "<CSS>")) return;
  const std::string css = ExtractBetween(full, "<CSS>", "</CSS>");
  if (step.page.templateArea || step.page.Footer())
    step.html = InsertAfterBodyTag(step.html, css);
  else
    PlaceScriptInHead(step.html, css);
}

void DecodeMarqueeText(PluginOutput& out) {
  if (!Contains(out.html, "<CODE>")) return;
  const std::string text = ReplaceAll(ExtractBetween(out.html, "<CODE>", "</CODE>"), "&#44", ",");
  const std::string decoded = UrlDecode(text);
  if (decoded != text) out.html = ReplaceFirst(out.html, "<CODE>" + text + "</CODE>", decoded);
}

// The marquees' rules, once per page; a footer or template area has no
// head of its own.
void PlaceMarquee(PluginOutput& out, KindStep& step) {
  // Searching for the raw CSS also finds an earlier copy inside a style element, since
  // StyleElement embeds the text unchanged.
  if (!out.css.empty() && !Contains(step.html, out.css)) {
    if (step.page.entryFragment || step.page.templateArea || step.page.Footer())
      PlaceBeforeBodyEnd(step.html, StyleElement(out.css));
    else
      PlaceInHead(step.html, StyleElement(out.css));
  }
  DecodeMarqueeText(out);
}

}  // namespace

void PlaceMapScript(std::string& html, std::string script) {
  if (script.empty()) return;
  // The addnew comment tells whether an earlier map has left a place for further ones. Without it
  // the whole script goes into the head; with it only the parts that a further map adds are
  // inserted.
  if (FindAsciiNoCase(html, "<!--addnew-->") == std::string::npos) {
    // Only the bracketing tags are removed here; what stands between them stays in the script,
    // because this map has to bring the shared parts itself.
    for (const char* tag : {"<multi>", "</multi>", "<header>", "</header>"}) script = ReplaceAll(script, tag, "");
    PlaceInHead(html, script);
  } else {
    if (const size_t open = script.find("<header>"); open != std::string::npos) {
      const size_t close = script.find("</header>", open);
      // The closing tag has 9 characters: opened at 0 and closed at 20, the header part is the
      // first 29. Without a closing tag it runs to the end of the script.
      const std::string header = script.substr(open, close == std::string::npos ? close : close + 9 - open);
      // The script's own addtop comment is dropped because the page already has one, which the
      // next step puts back behind the header so that another map can use it.
      script = ReplaceAll(ReplaceAll(script, header, ""), "<!--addtop-->", "");
      html = ReplaceFirst(html, "<!--addtop-->", ExtractBetween(header, "<header>", "</header>") + "<!--addtop-->");
    }
    // Parts between the multi tags are left out for a further map. Each round removes at least the
    // part just found, so the loop ends; a part that is never closed takes the rest of the script
    // with it.
    for (size_t open; (open = script.find("<multi>")) != std::string::npos;) {
      const size_t close = script.find("</multi>", open);
      script = ReplaceAll(script, script.substr(open, close == std::string::npos ? close : close + 8 - open), "");
    }
    // This uses up the addnew comment. A following map finds the place again only if the inserted
    // script carries such a comment itself.
    html = ReplaceFirst(html, "<!--addnew-->", script);
  }
  const std::string start = "$(document).ready(function(){initialize();});";
  // The call is compared as exact text, so changing its wording would let pages that hold the old
  // form start twice. The endscripts comment is written back to keep the end of the block
  // findable.
  if (!Contains(html, start))
    html = ReplaceFirst(
        html, "<!--endscripts-->",
        "<script language=\"javascript\" type=\"text/javascript\">\r\n" + start + "\r\n</script>\r\n<!--endscripts-->");
}

// Kinds are compared exactly, so they must arrive in lower case, and a kind without a branch
// leaves page and output untouched. Inline frame CSS goes in as given, without StyleElement, so
// its generator has to supply the surrounding element.
void PlaceKindOutputs(const std::string& kind, PluginOutput& out, KindStep& step) {
  if (kind == "sitemap")
    PlaceSitemap(out, step);
  else if (kind == "pollhtml" || kind == "poll")
    PlaceHtmlPoll(out, step);
  else if (kind == "inlineframe" && !out.css.empty())
    PlaceInHead(step.html, out.css);
  else if (kind == "rss")
    PlaceRss(out, step);
  else if (kind == "forms")
    PlaceStyleBlock(kind, out, step);
  else if (kind == "visualforms")
    PlaceVisualForm(out, step);
  else if (kind == "hiddendiv")
    PlaceHiddenLayer(out, step);
  else if (kind == "randomizer")
    PlaceRandomizer(out, step);
  else if (kind == "googlemaps")
    PlaceMapScript(step.html, out.script);
  else if (kind == "bookmarks")
    PlaceBookmarks(out, step);
  else if (kind == "marquee")
    PlaceMarquee(out, step);
}

}  // namespace vlm
