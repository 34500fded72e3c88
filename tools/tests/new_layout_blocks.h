// A page holding one layout block of each kind as the Blocks ribbon's
// pickers insert it, with the colours and texts a new block gets on a page of
// the given background: what an owner's page holds before any block is
// edited.
#pragma once
#include <memory>
#include <string>

#include "commands/core/blocks/block_inserts.h"
#include "document/core/item_tag.h"
#include "document/core/vdoc.h"
#include "foundation/core/text/shaping/char_filters.h"

namespace vlm::testing {

// The editor's width a block is sized from.
inline constexpr int kEditorWidth = 840;

// The title picture the accordion's picker draws into each title column,
// white "DBL-CLICK TO EDIT" on blue under that text as its alternative text;
// the project keeps it in images/.
inline constexpr const char* kAccordionTitlePicture = "xfi_arial_1.gif";

inline richdoc::Item AccordionTitlePicture() {
  richdoc::Item picture = richdoc::PictureItem(kAccordionTitlePicture);
  picture.tag = richdoc::ParamsToItemTag("&alt=" + EscapeNonWordChars("DBL-CLICK TO EDIT", "%") + "&", "&");
  return picture;
}

// The stored page document: a div box, tabs, vertical tabs, a vertical list,
// a slide bar and an accordion (two chosen columns, each with its title
// column), each of three parts where the picker asks how many.
inline std::string NewLayoutBlocksPage(TColor background) {
  auto styles = std::make_shared<richdoc::StyleSheet>();
  richdoc::Document page(styles);
  const BlockPlace place{.editorWidth = kEditorWidth, .cellWidth = std::nullopt, .background = background};
  page.Append(richdoc::TextItem("Layout blocks"));
  page.Append(MakeDivBlock(1, true, place, false, "", styles));
  page.Append(MakeTabsBlock(3, place, styles));
  page.Append(MakeVTabsBlock(3, place, styles));
  page.Append(MakeListBlock(3, place, styles));
  page.Append(MakeScrollerBlock(3, place, styles));
  richdoc::Item accordion = MakeAccordionBlock(4, 1, place, styles);
  for (int title = 0; title < accordion.table->colCount(); title += 2)
    accordion.table->cell(1, title).document->Append(AccordionTitlePicture());
  page.Append(std::move(accordion));
  return richdoc::SaveVdoc(page);
}

}  // namespace vlm::testing
