// Making table-block presets from an installed template style: which styles
// a template offers, and the preset text of a style, a box kind and a
// caption font.
#pragma once
#include <string>
#include <vector>

#include "commands/core/framed_boxes/table_block_preset.h"

namespace vlm {

// The styles to offer: the local ones (sorted); fewer than ten local styles
// offer "v1" to "v10" instead (styles that can still be fetched), unless the
// template is "zero" or a converted design.
std::vector<std::string> BoxPresetStyles(const std::string& templateName, std::vector<std::string> localStyles);

// The preset of a style folder (ending with "/") for kind 0-2: its caption
// colour from the style's caption rule, and for a CSS style ("site.ini"
// holding "TEMPLATEXM3_READY") the box and caption rules derived from its
// border images (else those of its "styles.css"), the class written ".txx".
TableBlockPreset MakeBoxPreset(const std::string& templateName, const std::string& style, int type,
                               const std::string& fontCss, const std::string& styleFolder);

// "<name>value</name>" entries in the order the presets keep them.
std::string WriteTableBlockPreset(const TableBlockPreset& preset);

}  // namespace vlm
