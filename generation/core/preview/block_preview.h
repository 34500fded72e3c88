// One layout block shown alone in a dialog's preview: the block's table
// exported as the page that holds it would export it, its class styles
// collected and the page objects pass run over it, so the preview shows
// what the build will write.
#pragma once
#include <functional>
#include <string>

#include "generation/core/pipeline/stored_content_export.h"

namespace vlm {

class TWebIni;

struct BlockPreview {
  bool ok = false;
  std::string html;     // the block's body HTML
  std::string css;      // rules from the block's class markers
  std::string script;   // the content of the block's "<zstyle>" element
  std::string message;  // why nothing was exported
};

// StoredBlock is a stored document holding the block (and nothing the
// preview should not show). BeforeObjects, when given, changes the block's
// HTML before its page objects (boxes, forms, plug-ins) are drawn.
BlockPreview RenderBlockPreview(const TWebIni& settings, const std::string& storedBlock, const ContentPage& page,
                                const std::function<std::string(std::string)>& beforeObjects = {});

}  // namespace vlm
