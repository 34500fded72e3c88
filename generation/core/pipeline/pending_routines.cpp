#include "generation/core/pipeline/pending_routines.h"

namespace vlm {

std::string ApplyPageBodyAndScriptsPass(Dataset&, const std::string& html) { return html; }

std::string InsertPageFooterPass(TWebIni&, Dataset&, const std::string& html, const PageFacts&) { return html; }

std::string ConvertPageObjectsPass(Dataset&, const std::string& html, const PageFacts&) { return html; }

void WriteRuntimeStylesAfterPage() {}

}  // namespace vlm
