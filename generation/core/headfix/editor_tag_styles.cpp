/*
 * Builds the editor's tag list by text replacement and puts it into the settings template: each
 * entry gets its tag name first, then its fonts from the caller's filler.
 */
#include "generation/core/headfix/editor_tag_styles.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

constexpr const char* kTagEntry = ",[\"%ID%\",false,\"\",\"%STYLE%margin:0px;\"]";

struct TagStyle {
  const char* tag;
  int textStyle;
};

// The headings h1 to h6 and the text styles whose fonts they take.
constexpr TagStyle kHeadings[] = {{"h1", 33}, {"h2", 25}, {"h3", 17}, {"h4", 1}, {"h5", 9}, {"h6", 8}};

}  // namespace

std::string TagStyleEntry(int textStyle, const std::string& tag, const std::string& entryTemplate,
                          const FontCssFiller& fillFonts) {
  const std::string entry = ReplaceFirst(entryTemplate, "%ID%", tag);
  // Without a filler the "%STYLE%" mark is just removed, so the h1 entry becomes
  // ,["h1",false,"","margin:0px;"].
  return fillFonts ? fillFonts(textStyle, entry) : ReplaceFirst(entry, "%STYLE%", "");
}

std::string FillEditorTagStyles(const std::string& settingsTemplate, const FontCssFiller& fillFonts) {
  // BODY has to stay first: its entry has no leading comma, while the later ones bring their own.
  std::string list = TagStyleEntry(0, "BODY", "[\"%ID%\",false,\"\",\"%STYLE%%BACKGROUND%\"]", fillFonts);
  list += TagStyleEntry(4, "a", kTagEntry, fillFonts);
  list += ",[\"p\",false,\"\",\"text-indent:0px;padding:0px;margin:0px;\"]";
  for (const TagStyle& heading : kHeadings) list += TagStyleEntry(heading.textStyle, heading.tag, kTagEntry, fillFonts);
  return ReplaceFirst(settingsTemplate, "%ADDITIONAL_TAGS%", list);
}

}  // namespace vlm
