/*
 * Gathers file names from URL-encoded item tags and from the names kept in items and table cells.
 * CollectResources walks the document with one Collector: ScanParameters decodes a tag and cuts
 * names out of it, and each name passes through Add, which filters it. The list grows in walk
 * order, so what a picture's tag names comes before the picture itself.
 */
#include "document/core/resources.h"

#include <algorithm>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_search.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::richdoc {
namespace {

class Collector {
 public:
  // A name that ConfinedPictureFile turns into an empty one is dropped. The repeat check compares
  // kind and name together, so one file can be listed under two kinds.
  void Add(ResourceKind kind, const std::string& rawName) {
    const std::string name = ConfinedPictureFile(rawName);
    if (name.empty()) return;
    const Resource resource{kind, name};
    if (std::find(list.begin(), list.end(), resource) == list.end()) list.push_back(resource);
  }

  // The parameters of a picture or an object: linked files, slideshows, play lists.
  void ScanParameters(const std::string& tag) {
    const std::string params = UrlDecode(tag);
    // A slideshow's pictures are listed as such, not as a linked file.
    std::string links = params;
    // PosText counts from 1, so at - 1 is the marker's offset and at + 12 lies just past its 13
    // characters. With the marker at offset 5, at is 6 and the search starts at 18. The closing
    // "&" is kept because it opens the next parameter.
    if (const int at = PosText("&SLIDEIMAGES=", links); at > 0) {
      const size_t end = links.find('&', static_cast<size_t>(at) + 12);
      links.erase(static_cast<size_t>(at - 1), end == std::string::npos ? std::string::npos : end - (at - 1));
    }
    if (links.find("../extimages/") != std::string::npos) {
      const std::string name = ExtractBetween(links, "../extimages/", "&");
      Add(ResourceKind::ExtImage, name.substr(0, name.find('"')));
    }
    if (PosText("%FLASH", params) > 0 && PosText("mp3List", params) > 0) {
      Add(ResourceKind::MediaSource, ExtractBetween(params, "&src=", "&"));
      std::vector<std::string> songs;
      SplitToList(',', ExtractBetween(params, "mp3List=", "&"), songs);
      for (const std::string& song : songs) Add(ResourceKind::Song, song);
    }
    if (PosText("&play=", params) > 0) {
      // The skin's name follows the last comma: "&play=a,b,Blue_play.jpg" gives "Blue".
      const std::string skin = ExtractBetween(params, "&play=", "_play.jpg");
      const size_t comma = skin.rfind(',');
      Add(ResourceKind::PlayerSkin, comma == std::string::npos ? skin : skin.substr(comma + 1));
    }
    if (PosText("&SLIDEIMAGES=", params) > 0) {
      std::vector<std::string> entries;
      // The list is decoded a second time before it is split, so a "|" that was encoded twice
      // still separates entries.
      SplitToList('|', UrlDecode(ExtractBetween(params, "&SLIDEIMAGES=", "&")), entries);
      for (const std::string& entry : entries)
        if (entry.find("../extimages/") != std::string::npos)
          Add(ResourceKind::SlideshowImage, ExtractBetween(entry, "../extimages/", "\""));
    }
  }

  std::vector<Resource> list;
};

}  // namespace

std::vector<Resource> CollectResources(const Document& document) {
  Collector collector;
  document.Walk([&](const Document&, const Item& item, int) {
    if (item.kind == ItemKind::Picture) {
      collector.ScanParameters(item.tag);
      collector.Add(ResourceKind::Picture, item.text);
    } else if (item.kind == ItemKind::Table) {
      const std::string params = UrlDecode(item.tag);
      if (PosText("background=", params) > 0)
        collector.Add(ResourceKind::TableBackground, ExtractBetween(params, "background=", "&"));
      for (const Row& row : item.table->rows)
        for (const Cell& cell : row.cells)
          if (!cell.covered && !cell.backgroundImageFileName.empty())
            collector.Add(ResourceKind::CellBackground, cell.backgroundImageFileName);
    } else if (!item.tag.empty()) {
      collector.ScanParameters(item.tag);
    }
  });
  return collector.list;
}

const char* ResourceKindName(ResourceKind kind) {
  // Indexed by the enum's value, so the names must stay in the order of ResourceKind and a new
  // kind needs its name at the same place.
  static const char* names[] = {"picture", "extimage", "table-background", "cell-background", "slideshow",
                                "media",   "song",     "player-skin"};
  return names[static_cast<int>(kind)];
}

}  // namespace vlm::richdoc
