/*
 * Turns the HTML of a generated page into the copy shown in the page view. RewriteBrowsePage
 * passes the whole text through a fixed chain of steps: outside scripts and navigation are
 * disarmed, content is exchanged for a box while editing, then edit buttons, template areas and
 * placeholders are added. Most steps are plain text replacements that rely on markers in the page,
 * so a step must not remove a marker that a later one searches for. Mode, page type and art
 * template version decide which steps run.
 */
#include "shell/core/pageview/browse_page_rewriter.h"

#include <optional>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "shell/core/pageview/browse_edit_buttons.h"
#include "shell/core/pageview/browse_outside_services.h"
#include "shell/core/pageview/browse_page_elements.h"
#include "shell/core/pageview/browse_template_areas.h"
#include "shell/core/pageview/page_area_layout.h"
#include "shell/core/pageview/page_view_services.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// The text between the markers (both kept) emptied, every occurrence.
std::string EmptyBetween(const std::string& text, std::string_view start, std::string_view end) {
  return ReplaceMarkedBlocks(text, start, end, std::string(start) + std::string(end));
}

// The closing quote is part of the search text, so only addresses that end in the extension match:
// a.png" becomes a.png?d=7" for the stamp 7, and an address that already has a query is left
// alone.
std::string CacheStamps(std::string text, const std::string& stamp) {
  for (const char* extension : {".jpg", ".gif", ".png"}) {
    text = ReplaceAll(text, std::string(extension) + "\"", std::string(extension) + "?d=" + stamp + "\"");
  }
  return ReplaceAll(text, "textstyles_nf.css\"", "textstyles.css?d=" + stamp + "\"");
}

std::string AutoplayOff(std::string text) {
  static const char* const kPairs[][2] = {
      {"<param name=\"AutoStart\" value=\"1\">", "<param name=\"AutoStart\" value=\"0\">"},
      {"<param name=\"AutoStart\" value=\"true\">", "<param name=\"AutoStart\" value=\"false\">"},
      {"AutoStart=\"1\"", "AutoStart=\"0\""},
      {"<param name=\"autoplay\" value=\"true\">", "<param name=\"autoplay\" value=\"false\">"},
      {"'autoplay','true'", "'autoplay','false'"},
      {"autoplay=\"true\"", "autoplay=\"false\""},
  };
  // Each pair keeps the form of its setting and changes only the value, so players still find the
  // parameter they read.
  for (const auto& pair : kPairs) text = ReplaceAllNoCase(text, pair[0], pair[1]);
  return text;
}

// The page reports its content box by navigating to a pseudo address the
// page view intercepts.
const char* const kPositionScript =
    "<script type=\"text/javascript\">\n"
    "function bl(e){var v=parseInt(window.getComputedStyle?getComputedStyle(e,null).borderLeftWidth:0);"
    "return isNaN(v)||v<0?0:v;}\n"
    "function bt(e){var v=parseInt(window.getComputedStyle?getComputedStyle(e,null).borderTopWidth:0);"
    "return isNaN(v)||v<0?0:v;}\n"
    "function showpos(){var c=document.getElementsByClassName('art-layout-cell');"
    "for(var i=0;i<c.length;i++)c[i].style.height='auto';"
    "var e=document.getElementById('xm3');if(!e)return;"
    "var r=e.getBoundingClientRect();"
    "var l=Math.round(r.left)+bl(e),t=Math.round(r.top)+bt(e);"
    "if(e.offsetParent)window.location='nf.html?action=position&left='+l+'&top='+t+'&width='+e.offsetWidth+"
    "'&height='+e.offsetHeight+'&doch='+document.documentElement.scrollHeight+'&';}\n"
    "</script>";

// Exchanges the page's content for the box "xm3", whose place and size the position script
// reports. The steps go from removing scripts and filling in the box to adding script, handlers
// and styles.
std::string ContentBox(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options) {
  text = ReplaceScriptElements(text, options.services.plusOneScript, "", true);
  text = ReplaceMarkedBlocks(text, "ga.src", ";", "", true);
  text = RewriteElements(
      text, "<script", "</script>",
      [](const std::string& element) -> std::optional<std::string> {
        // The blank before src keeps attributes whose names merely end in src from matching. Since
        // the text stops after "http", https addresses match too.
        if (!HoldsText(OpeningTag(element), " src=\"http")) return std::nullopt;
        return std::string();
      },
      true);
  const std::string content = BrowseContentText(page.externalLink, options.projectFolder);
  // Without subpage markers the whole page part is replaced, and the page header lies within it.
  // The header is therefore copied first and put back before the box.
  if (FindAsciiNoCase(text, "<!--subpage-->") == std::string::npos) {
    std::string header;
    const size_t headerAt = FindAsciiNoCase(text, "<div class=\"pageheader\"");
    if (headerAt != std::string::npos) {
      size_t headerEnd = FindAsciiNoCase(text, "<!--pheader-->", headerAt);
      if (headerEnd != std::string::npos) {
        // Steps over the 14 characters of the marker, so the copy keeps it and PageHeader can find
        // the header later.
        headerEnd += 14;
      } else {
        // Without the marker the header ends at the first closing div, 6 characters long.
        headerEnd = FindAsciiNoCase(text, "</div>", headerAt);
        if (headerEnd != std::string::npos) headerEnd += 6;
      }
      if (headerEnd != std::string::npos) header = text.substr(headerAt, headerEnd - headerAt);
    }
    text = ReplaceMarkedBlocks(
        text, "<!--page-->", "<!--/page-->",
        header + "<div id=\"xm3\" style=\"padding-top:5px;min-height:200px;\">" + content + "</div>", true);
  } else {
    // Only the part between the subpage markers is exchanged, so the text around it, with any
    // header there, needs no copy.
    text = ReplaceMarkedBlocks(text, "<!--subpage-->", "<!--/subpage-->",
                               "<div id=\"xm3\" style=\"padding-top:5px;\">" + content + "</div>");
  }
  text = ReplaceMarkedBlocks(text, "<!--footer-->", "<!--/footer-->", "", true);
  // The script goes where the scripts marker stands; without that marker the handlers added below
  // would call a function the page lacks.
  text = ReplaceFirst(text, "<!--scripts-->", kPositionScript);
  if (options.artTemplate) {
    // Only a page that does not mention jQuery gets the template's tags. Each insertion before the
    // end of the head puts the end tag back, so the next one lands behind it: jQuery, the ready
    // script, then the style.
    if (FindAsciiNoCase(text, "jquery.js") == std::string::npos) {
      text = ReplaceFirst(text, "</head>", options.artJqueryTags + "</head>");
    }
    // Plain script: the page's own jQuery loads deferred, or not at all.
    const char* ready =
        options.artVersion == 4
            ? "<script>document.addEventListener(\"DOMContentLoaded\",function(){showpos();"
              "window.addEventListener(\"scroll\",showpos);});</script>"
            : "<script>document.addEventListener(\"DOMContentLoaded\",function(){showpos();});</script>";
    text = ReplaceFirst(text, "</head>", std::string(ready) + "</head>");
    // Art templates already call showpos from the ready script, so the body gets only the resize
    // handler; other pages need onload as well. The blank at the end separates the tag's own
    // attributes.
    text = ReplaceFirst(text, "<body", "<body onresize=\"showpos();\" ");
  } else {
    text = ReplaceFirst(text, "<body", "<body onload=\"showpos();\" onresize=\"showpos();\" ");
  }
  // Version 4 pages keep their scrolling, which is why they also report on scroll: the box is
  // measured against the window and moves with it. For the others scrolling is switched off.
  const char* style = options.artTemplate && options.artVersion == 4
                          ? "<style>#xm3{height:800px;display:block;}</style>"
                          : "<style>body,html{height:100%;}\nbody{overflow:hidden;}</style>";
  return ReplaceFirst(text, "</head>", std::string(style) + "</head>");
}

std::string WrapFooter(const std::string& text, const BrowseRewriteOptions& options) {
  const size_t bodyTag = FindAsciiNoCase(text, "<body");
  const size_t bodyEnd = FindAsciiNoCase(text, "</body>");
  if (bodyTag == std::string::npos || bodyEnd == std::string::npos) return text;
  const size_t start = text.find('>', bodyTag);
  // A ">" behind the end of the body means the body tag was never closed, and cutting there would
  // give a negative length.
  if (start == std::string::npos || start > bodyEnd) return text;
  const std::string content = text.substr(start + 1, bodyEnd - start - 1);
  // The class names of an art template carry its prefix. The three layouts differ, but each gives
  // the element around the content the id "footer".
  const std::string& p = options.artClassPrefix;
  std::string wrapped;
  if (!options.artTemplate) {
    wrapped =
        "<div id=\"xm1\" style=\"height:100%;padding:0;border:0;\"><div id=\"footer\">" + content + "</div></div>";
  } else if (options.artVersion == 3) {
    wrapped = "<div class=\"" + p + "footer\"><div class=\"" + p + "footer-t\"></div><div class=\"" + p +
              "footer-body\"><div class=\"" + p + "footer-center\"><div class=\"" + p +
              "footer-wrapper\"><div class=\"" + p + "footer-text\" id=\"footer\">" + content +
              "</div></div></div><div class=\"cleared\"></div></div></div>";
  } else {
    wrapped = "<div class=\"" + p + "footer\"><div class=\"" + p + "footer-t\"></div><div class=\"" + p +
              "footer-body\"><div class=\"" + p + "footer-text\" id=\"footer\">" + content + "</div><p class=\"" + p +
              "page-footer\"></div><div class=\"cleared\"></div></div>";
  }
  return text.substr(0, start + 1) + wrapped + text.substr(bodyEnd);
}

std::string WithoutFirstPhpBlock(std::string text) {
  const size_t php = text.find("<?php");
  if (php == std::string::npos) return text;
  size_t close = text.find("?>", php);
  if (close == std::string::npos) return text;
  close += 2;
  // One line break directly after the block goes too, as PHP itself swallows it: 2 characters for
  // CR LF, 1 for LF. At the very end of the text the comparison fails without reading past it.
  if (text.compare(close, 2, "\r\n") == 0)
    close += 2;
  else if (close < text.size() && text[close] == '\n')
    close += 1;
  return text.erase(php, close - php);
}

// Widgets that need the server or the network show where they will be.
std::string PlaceholdersForWidgets(std::string text, const BrowseRewriteOptions& options) {
  // Runs before the reader step, so reader addresses in the script it writes are redirected as
  // well. Without page services the PHP stays.
  if (options.pageServices) text = options.pageServices->RssPhpToScript(text);
  text = ReplaceReaderAndToolbar(std::move(text), options.services);
  // A hidden counter goes; a visible one shows where it will be.
  text = RewriteElements(text, "<!--counter-->", "<!--/counter-->", [](const std::string& block) {
    return std::optional<std::string>(block.find("visible=0&") != std::string::npos ? ""
                                                                                    : " <b>counter placeholder</b> ");
  });
  return ReplaceMarkedBlocks(text, "<!--captcha-->", "<!--/captcha-->", " <b>captcha placeholder</b> ");
}

}  // namespace

std::string BrowseContentText(const std::string& externalLink, const std::string& projectFolder) {
  // A page without a link gets filler text, twice the sample, so the box has some content to show.
  if (externalLink.empty()) {
    const std::string sample =
        "<span class=\"rvts8\">Morbi a metus. Phasellus enim erat, vestibulum vel, aliquam a, posuere eu, velit. "
        "Nullam sapien sem, ornare ac, nonummy non, lobortis a, enim. Nunc tincidunt ante vitae massa.</span>";
    return sample + sample;
  }
  // Either word anywhere in the link makes it an outside one; other links are taken as files in
  // the project's web folder.
  const bool outside = FindAsciiNoCase(externalLink, "http") != std::string::npos ||
                       FindAsciiNoCase(externalLink, "www") != std::string::npos;
  // A file address needs three slashes, and a path like "/home/p/" brings the third itself, while
  // "C:/p/" does not.
  const std::string fileRoot = projectFolder.rfind('/', 0) == 0 ? "file://" : "file:///";
  const std::string address = outside ? externalLink : fileRoot + projectFolder + "web/" + externalLink;
  // The link comes from the page record: escaped for the attribute and the text.
  return "<br><br><span class=\"rvts32\"><b>This page is linked to external page : <a href=\"" + HtmlEncode(address) +
         "\" target=\"_blank\">" + HtmlEncode(externalLink) + "</a><br>" +
         "To change this link, go to \"Page Settings\" tab: <a href=\"?action=pageadvanced\">advanced settings</a>";
}

// The order of the steps matters: content is exchanged before buttons are placed on it, and
// picture stamps come last. The caller gets the finished text, and nothing is written to disk
// here.
std::string RewriteBrowsePage(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options) {
  // Pages outside the root lie one folder deeper, so shared files are reached through "../".
  const std::string prefix = page.root ? "" : "../";
  const bool editing = options.editingMode == kModeEdit;
  text = RemoveSupportApi(std::move(text), options.services);
  text = ReplaceFirst(text, "transition:", "-webkit-transition:");
  text = ReplaceAll(text, "class=\"hidden\"", "class=\"unhidden\"");
  // The replacement before compares the whole attribute and so misses this one, which has two
  // classes.
  text = ReplaceAll(text, "class=\"mmenu hidden\"", "class=\"mmenu\"");
  // An assignment to the address becomes one to an ordinary variable, so the page's scripts cannot
  // leave the page.
  text = ReplaceAll(text, "window.location.href", "red_rect");
  text = ReplaceAll(text, "document.location.href", "red_rect");
  if (StartsTextAscii(options.jqueryCdnUrl, "https:")) {
    // Pages shown inside the program load jQuery from the site, not the network.
    text = ReplaceAll(text, options.jqueryCdnUrl, prefix + "jquery.js");
    // The same address with "http:": 6 is the length of "https:", which the test above has made
    // sure of, and the rest starts with the two slashes.
    text = ReplaceAll(text, "http:" + options.jqueryCdnUrl.substr(6), prefix + "jquery.js");
  }
  text = ReplaceFirst(text, "script.responsive.js", "");
  text = WithoutFirstPhpBlock(std::move(text));
  // Only edit mode replaces the content; the other modes show the page's own. HTML editor pages
  // get their box from ContentBuilderBox.
  if (editing) {
    text = page.pageType == page_type::kHtmlEditor ? ContentBuilderBox(std::move(text), page, options)
                                                   : ContentBox(std::move(text), page, options);
  }
  if (page.pageType == page_type::kHtmlEditor)
    text = ReplaceFirst(text, "default/content.css\"", "default/contentInt.css\"");
  // After the content step, so in edit mode the wrapper encloses the text already changed.
  if (page.pageType == page_type::kFooter) text = WrapFooter(text, options);
  if (editing || options.editingMode == kModeBrowse) text = PlaceholdersForWidgets(std::move(text), options);
  const size_t doctype = FindAsciiNoCase(text, "<!DOCTYPE");
  // Drops whatever stands before the doctype. A page without one becomes empty here.
  text = doctype == std::string::npos ? std::string() : text.substr(doctype);
  text = ReplaceAll(text, "canvas.swf", "");
  text = ReplaceAll(text, "\"extdocs/canvas\"", "\"\"");
  text = AutoplayOff(text);
  if (options.editingMode != kModeBrowse) text = ReplaceAll(text, "zivuziriv", "");
  // Has to come before the edit buttons: BannerMap and the button's title look for a movie in the
  // banner, and the picture put in its place leads to another map.
  if (editing) text = ShowBannerMakerPictures(std::move(text), options.projectFolder, prefix);
  text = InsertEditButtons(std::move(text), options);
  if (!options.bmodeEdits.empty())
    text = ReplaceFirst(text, "<!--endscripts-->", options.bmodeEdits + "<!--endscripts-->");
  text = ShowTemplateAreas(std::move(text), page, options);
  text = ReplaceMarkedBlocks(text, "<!--rnd-->", "<!--endrnd-->", kRandomPlaceholder);
  // The text between the tags goes but the tags stay, so the page does not send the view
  // elsewhere.
  text = EmptyBetween(text, "<redirect>", "</redirect>");
  // Matches the styles ContentBox sets: version 4 art pages have to scroll, and HTML editor pages
  // have a box of their own.
  if (editing && !(options.artTemplate && options.artVersion == 4) && page.pageType != page_type::kHtmlEditor) {
    text = ReplaceAll(text, "<html", "<html style=\"overflow:hidden\"");
  }
  // Only addresses in double quotes are caught. The position script assigns its address in single
  // quotes and has to keep working.
  text = ReplaceAll(text, "window.location=\"", "xwindow.location=\"");
  // A refresh tag would reload the page or load another one after a while.
  text = ReplaceMarkedBlocks(text, "<meta http-equiv=\"refresh\"", ">", "");
  text = ReplaceMarkedBlocks(text, "<?php $thispage_id", "?>", "");
  if (options.ukCookie) text = ReplaceMarkedBlocks(text, "ukCookie(", ");", "");
  if (options.disableExternalLinks) text = RemoveOutsideSources(std::move(text));
  text = ReplaceSocialAndAds(std::move(text), options.services);
  text = NoteExternFramesAndFeeds(std::move(text));
  text = ReplaceAll(text, "&#039;", "'");
  // Last, so pictures in the parts added above get the stamp too, such as the wrench of the edit
  // buttons.
  return CacheStamps(text, options.stamp);
}

}  // namespace vlm
