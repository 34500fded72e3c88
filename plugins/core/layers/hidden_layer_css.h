// The style sheet of the hidden layers: each layer's outer frame, inner
// frame and close button filled into the layer CSS template, and its block
// in the site's documents/hdiv.css.
#pragma once
#include <string>

namespace vlm {

// The CSS template with the layer's number, z-index and the three frames'
// declarations: the stored "hdp_css", "hd_css" and "hdpc_css" when present,
// else those the older single keys describe.
std::string BuildHiddenDivCss(const std::string& params, const std::string& cssTemplate, int number);

// Puts the layer's block ("/* hd_<name> */" ... "/* hd_<name>_end */") into
// web/documents/hdiv.css of the project: replaced where the block stands,
// else appended; the file is written only when its text changed.
void WriteHiddenDivCss(const std::string& params, const std::string& cssTemplate, const std::string& projectFolder,
                       int number, const std::string& name);

// A layer id fit for an element id and a CSS block name: a letter, then
// letters, digits, "_" or "-".
bool IsLayerId(const std::string& id);

}  // namespace vlm
