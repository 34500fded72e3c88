// The roll-over dialog's preview page: the kind and effect choices, the
// picture buttons and the sample roll-over built from the dialog's state,
// written beside the working pictures so their file names resolve.
#pragma once
#include <string>

#include "properties/core/rollover/rollover_state.h"

namespace vlm::props {

struct RolloverPreviewInput {
  int charset = 0;
  std::string inlineScript;  // the template's roll-over script
  std::string html;          // the HTML fragment in the page's encoding; shown only with HtmlShown()
};

std::string RolloverPreviewPage(const RolloverState& state, const RolloverPreviewInput& input);

// The first inline script of type "text/javascript" in a template block.
std::string FirstInlineScript(const std::string& block);

}  // namespace vlm::props
