/*
 * Hands the head scripts back unchanged; the dataset is never read.
 */
#include "generation/core/passes/pending_passes.h"

namespace vlm {

std::string InsertMobileDetectionScriptStandIn(const std::string& scripts, Dataset&) { return scripts; }

}  // namespace vlm
