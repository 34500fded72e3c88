/*
 * Keeps a page's own text styles in step with the shared sheet across a load and a save.
 * LoadPageOwnStyles leaves a shift in the global page style marks, and RemapLoadedPage clears it
 * once the page is loaded. NamePageStyleRuns writes style names onto runs, and SavePageOwnStyles
 * stores the styles themselves.
 */
#include "shell/core/page_editor/page_style_hooks.h"

#include "content/core/styles/page_text_styles.h"
#include "document/core/document.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_style_marks.h"
#include "site/core/table/update_applier.h"

namespace vlm {

int LoadPageOwnStyles(richdoc::StyleSheet& sheet, const std::string& projectFolder, int pageId, bool utf8) {
  PageStyleMarks& marks = pageStyleMarks();
  const int pending = marks.shift;
  RemovePageTextStyles(sheet);
  int shift = 0;
  try {
    shift = LoadPageTextStyles(sheet, projectFolder + "cfonts.ini", pageId, utf8);
  } catch (const std::exception&) {
    RemovePageTextStyles(sheet);  // what a garbled file left half read
  }
  // A load that answers 0 or throws keeps the earlier shift: with 3 pending and 0 loaded, the
  // result is 3.
  marks.shift = shift > 0 ? shift : pending;
  return marks.shift;
}

void RemapLoadedPage(richdoc::Document& page, const richdoc::StyleSheet& sheet, int shift) {
  PageStyleMarks& marks = pageStyleMarks();
  if (shift > 0) marks.remapped = RemapPageTextStyles(page, sheet);
  // Cleared even without a remap, or the next load would take this shift as pending.
  marks.shift = 0;
}

void NamePageStyleRuns(richdoc::Document& page) {
  const richdoc::StyleSheet& sheet = *page.styles();
  page.Walk([&sheet](richdoc::Document&, richdoc::Item& item, int) {
    if (item.kind != richdoc::ItemKind::Text) return;
    const richdoc::TextStyle& style = sheet.Text(item.textStyle);
    // Site styles clear the name, so no stale one survives.
    item.styleName = style.standard ? std::string() : style.styleName;
  });
}

void SavePageOwnStyles(const richdoc::StyleSheet& sheet, Dataset& pages, const std::string& projectFolder,
                       const ExportContext& context) {
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const std::string fonts = SavePageTextStyles(sheet, projectFolder + "cfonts.ini", pageId, context);
  if (auto css = pages.FindField("W_PAGECSS")) {
    const std::string old = css->AsString();
    const std::string updated = ReplacePageFontsCss(old, fonts);
    // Written only when the text differs, so an unchanged page leaves the field alone.
    if (updated != old) css->SetString(updated);
  } else {
    ForgetProjectUpdate(projectFolder);
  }
}

}  // namespace vlm
