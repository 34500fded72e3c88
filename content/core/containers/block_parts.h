// The parts of a block the block writer puts together: its header and
// footer, the handlers of a clickable header and its columns.
#pragma once
#include <string>

#include "content/core/containers/container_start.h"

namespace vlm {

// A header or footer: picture, caption and CSS ("url(" pointing into the
// site's extimages folder).
struct BlockEdge {
  std::string picture;
  int pictureHeight = 0;
  std::string caption;
  std::string css;
};
BlockEdge ReadBlockEdge(const std::string& params, const std::string& prefix, const std::string& captionKey,
                        const std::string& cssKey);

// A line showing the picture of a header or footer, with its caption when
// it has one. ClassAttribute is ` class="…"`.
std::string EdgePictureLine(const BlockEdge& edge, const std::string& classAttribute, const ExportContext& context);

// ` onmouseover="…"` and/or ` onclick="…"` of a header that shows and hides
// the block's content; "" without an action.
std::string HeaderHandlers(const std::string& params);

struct BlockLayout {
  std::string id;       // the block's id
  std::string padding;  // the block's padding declaration
  int height = 0;       // the first cell's height
  bool framed = false;  // a header or footer picture
  bool flexible = false;
};

// The columns of a block of several columns, each a div of its own.
void WriteBlockColumns(const richdoc::Table& table, const ContainerStart& start, const BlockLayout& layout,
                       ExportContext& context, std::string& out);

}  // namespace vlm
