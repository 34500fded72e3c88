/*
 * Holds the one shared ProjectValues and fills the groups of it that are derived from a few
 * settings: the alignment openers with the doctype, and the CSS selector lists. Both fillers
 * overwrite their whole group and leave the other fields alone.
 */
#include "site/core/project/project_values.h"

namespace vlm {

ProjectValues& projectValues() {
  static ProjectValues values;
  return values;
}

void SetHtmlFlavour(ProjectValues& values, const std::string& htmlOutput, const std::string& doctype) {
  // The comparison is exact, so "html5" takes the other branch. In HTML5 the doctype argument is
  // ignored.
  if (htmlOutput == "HTML5") {
    values.alignLeft = "<div class=\"rvps0\">";
    values.alignRight = "<div class=\"rvps2\">";
    values.alignCenter = "<div class=\"rvps1\">";
    values.doctype = "<!doctype html>";
  } else {
    values.alignLeft = "<div align=\"left\">";
    values.alignRight = "<div align=\"right\">";
    values.alignCenter = "<div align=\"center\">";
    values.doctype = doctype;
  }
}

// The prefix goes in front of each class name, so "art-" gives "h1.art-logo-name". It must bring
// its own hyphen; an empty prefix gives "h1.logo-name".
void SetStyleSelectors(ProjectValues& values, const std::string& p) {
  values.siteNameSelectors = "h1." + p + "logo-name, h1." + p + "logo-name a, h1." + p + "logo-name a:link, h1." + p +
                             "logo-name a:visited, h1." + p + "logo-name a:hover";
  // Same as the list above without the bare heading, so a rule for it touches only the links.
  values.siteNameLinkSelectors = "h1." + p + "logo-name a,h1." + p + "logo-name a:link,h1." + p +
                                 "logo-name a:visited,h1." + p + "logo-name a:hover";
  values.headlineSelectors = "." + p + "headline,." + p + "headline a,." + p + "headline a:link,." + p +
                             "headline a:visited,." + p + "headline a:hover";
  values.logoTextSelectors = "h2." + p + "logo-text,h2." + p + "logo-text a,h2." + p + "logo-text a:link,h2." + p +
                             "logo-text a:visited,h2." + p + "logo-text a:hover";
  values.logoTextHeadSelectors = "h2." + p + "logo-text";
  values.sloganSelectors =
      "." + p + "slogan,." + p + "slogan a,." + p + "slogan a:link,." + p + "slogan a:visited,." + p + "slogan a:hover";
}

}  // namespace vlm
