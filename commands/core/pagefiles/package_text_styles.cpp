/*
 * Moves a page's own text styles between the project's styles file and the page's document, by
 * loading the document and saving it again with or without its sheet. Where that cannot be done,
 * the text comes back unchanged.
 */
#include "commands/core/pagefiles/package_text_styles.h"

#include <memory>

#include "content/core/styles/page_text_styles.h"
#include "document/core/vdoc.h"

namespace vlm {

std::string DocumentWithPageStyles(const std::string& stored, richdoc::StyleSheet siteSheet,
                                   const std::string& cfontsFile, int pageId, bool utf8) {
  // Page styles already in the sheet would otherwise pass the test below and travel with this
  // page.
  RemovePageTextStyles(siteSheet);
  LoadPageTextStyles(siteSheet, cfontsFile, pageId, utf8);
  if (!HasPageTextStyles(siteSheet)) return stored;
  richdoc::Document page(std::make_shared<richdoc::StyleSheet>(std::move(siteSheet)));
  if (!richdoc::LoadVdoc(stored, page, "page " + std::to_string(pageId)).ok) return stored;
  richdoc::VdocSaveOptions options;
  options.withStyles = true;
  return richdoc::SaveVdoc(page, options);
}

std::string TakePageStyles(const std::string& document, const std::string& cfontsFile, int pageId) {
  richdoc::Document page;
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(document, page, "page " + std::to_string(pageId));
  if (!loaded.ok) return document;
  // A document without a sheet writes an empty one.
  WritePageTextStylesSection(loaded.styles ? *loaded.styles : richdoc::StyleSheet(), cfontsFile, pageId);
  return loaded.styles ? richdoc::SaveVdoc(page) : document;
}

}  // namespace vlm
