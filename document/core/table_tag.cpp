/*
 * Fills a table's block kind and background from its tag text. The picture name is looked up
 * through the resolver, and the result decides whether the background texts stay.
 */
#include "document/core/vdoc.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::richdoc {
namespace {

// The layout block a tag asks for; the first listed text found wins.
int ContainerTypeOfTag(const std::string& tag) {
  // The order decides when a tag holds several of these: "type=scr" beats "customborder=TRUE",
  // which beats "type=sp". These are plain substring matches, and a tag with none of them gives 0.
  static const std::pair<const char*, int> kinds[] = {
      {"type=div", 1},  {"type=ul", 2},  {"type=hul", 8},          {"type=tab", 3},
      {"type=vtab", 4}, {"type=scr", 7}, {"customborder=TRUE", 6}, {"type=sp", 5},
  };
  for (const auto& [text, code] : kinds)
    if (tag.find(text) != std::string::npos) return code;
  return 0;
}

}  // namespace

void ApplyTableTag(Table& table, const std::string& tag, PictureResolver* resolver) {
  table.containerType = ContainerTypeOfTag(tag);
  table.placeholder = table.containerType == 5;
  table.selectedTab = table.selectedRow = 0;
  table.backgroundName = UrlDecode(ExtractBetween(tag, "background=", "&"));
  table.backgroundRepeat = UrlDecode(ExtractBetween(tag, "background-repeat=", "&"));
  table.backgroundPosition = ReplaceAll(ExtractBetween(tag, "background-position=", "&"), "%20", " ");
  table.backgroundGraphic.reset();
  if (!resolver) return;
  if (!table.backgroundName.empty()) table.backgroundGraphic = resolver->TableBackground(table.backgroundName);
  // Without a picture, repeat and position are cleared too. With no resolver the return above
  // keeps all three texts.
  if (!table.backgroundGraphic) table.backgroundName = table.backgroundRepeat = table.backgroundPosition = "";
}

}  // namespace vlm::richdoc
