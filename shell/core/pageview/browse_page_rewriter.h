// The copy of a generated page that the page view shows: outside scripts and
// widgets become placeholders, autoplay is switched off, pictures and the
// style sheet get a cache stamp, and in edit mode the page's content becomes
// the marked box ("xm3") the rich-text editor is laid over; the box reports
// its place through the position script. Edit buttons go over the template's
// site names, banner, page header and editable areas.
#pragma once

#include <string>

#include "shell/core/pageview/browse_service_patterns.h"

namespace vlm {

class PageViewServices;

// The page being shown.
struct BrowsePageValues {
  int pageId = 0;
  int pageType = 0;
  std::string category;
  std::string language;
  std::string folder;  // the page's folder in the generated site, absolute, ends with "/"
  std::string fileName;
  bool root = true;  // the page lies in the web folder itself
  std::string externalLink;
};

// The project and template values the rewrite reads.
struct BrowseRewriteOptions {
  int editingMode = 0;
  std::string stamp;          // makes picture and style addresses unique
  std::string projectFolder;  // ends with "/"
  std::string jqueryCdnUrl;   // the https address published pages load jQuery from
  std::string bmodeEdits;     // the template's BMODE_EDITS block
  bool artTemplate = false;
  int artVersion = 0;  // 3, 4 or another version of an ART template
  std::string artClassPrefix = "art-";
  std::string artJqueryTags;  // the project's jQuery script tags for ART pages
  bool ukCookie = false;
  bool textSiteNames = false;         // TEMPLATETEXTSITENAME
  std::string editableImages;         // EDITABLEIMAGES: the image maps the template lets the user edit
  std::string sharedImagesFolder;     // the program's shared template pictures, ends with "/"
  bool disableExternalLinks = false;  // DISABLEEXTLINKS
  BrowseServicePatterns services;
  // The content builder of pages edited as HTML: the template's script and
  // HTML blocks for the project's editor, and the editor's style list.
  std::string builderScripts;
  std::string builderHtml;
  std::string builderStyles;
  // Randomizer entries, RSS widgets and the content builder's page body;
  // without them those steps leave the text as it is.
  PageViewServices* pageServices = nullptr;
};

inline constexpr const char* kRandomPlaceholder = "[random content placeholder]";

// The rewritten text; empty when the page has no "<!DOCTYPE".
std::string RewriteBrowsePage(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options);

// The content box's text: the filler, or the page's external link with the
// way to change it.
std::string BrowseContentText(const std::string& externalLink, const std::string& projectFolder);

}  // namespace vlm
