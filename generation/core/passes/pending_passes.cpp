#include "generation/core/passes/pending_passes.h"

namespace vlm {

std::string InsertLightboxScriptsStandIn(const std::string& html, const std::string&) { return html; }

std::string InsertMobileDetectionScriptStandIn(const std::string& scripts, Dataset&) { return scripts; }

}  // namespace vlm
