// The hidden layer widget: a box with its own content that stays hidden
// until a link, the page load or a script shows it. The page holds the
// layer's element; its content comes from the project's hiddivs/<ID>.html
// and its look from the site's documents/hdiv.css.
#pragma once
#include <string>

namespace vlm {

struct HiddenLayerOutput {
  std::string html;         // the layer element
  std::string headScripts;  // the content's head scripts and the layer's start script
  std::string buttonStyle;  // "<style>" with the content's button rules, or ""
};

// An exported content page taken apart: its head scripts (the menu script
// block, else the scripts block) and the text of its body.
struct LayerContent {
  std::string headScripts, body;
};
LayerContent SplitHiddenDivContent(const std::string& content);

// The layer of a "%HIDDENDIV&type=PLUGIN&..." marker; Templates is the text
// of plugins/hiddendiv.ini. Also writes the layer's block of hdiv.css.
HiddenLayerOutput GenerateHiddenDiv(const std::string& params, const std::string& projectFolder,
                                    const std::string& templates);

// The layer's element id: "userid" when it is a valid id, else "hdp_" + ID.
std::string HiddenLayerId(const std::string& params);

// hiddendiv.ini of the program folder.
std::string HiddenLayerTemplatesFile();

}  // namespace vlm
