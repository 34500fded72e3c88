// The files a page document uses besides itself, found by walking its items
// (cells and nested tables included): what an exported package must carry
// and what an imported one must bring into the project.
#pragma once
#include <string>
#include <vector>

#include "document/core/document.h"

namespace vlm::richdoc {

enum class ResourceKind {
  Picture,          // <project>/images/<name>
  ExtImage,         // <project>/web/extimages/<name>, linked from a picture's parameters
  TableBackground,  // <project>/web/extimages/<name>
  CellBackground,   // <project>/web/extimages/<name>
  SlideshowImage,   // <project>/web/extimages/<name>
  MediaSource,      // <project>/web/extdocs/<name>, a play list's player
  Song,             // <project>/web/documents/mp3/<name>
  PlayerSkin,       // a player skin's name (its pictures come with the skin)
};

struct Resource {
  ResourceKind kind;
  std::string name;
  bool operator==(const Resource&) const = default;
};

// In document order, each kind and name once. Names that would leave their
// folder ("..", absolute paths) are not listed.
std::vector<Resource> CollectResources(const Document& document);

// "picture", "extimage", ... as the resource lists in tests and logs name them.
const char* ResourceKindName(ResourceKind kind);

}  // namespace vlm::richdoc
