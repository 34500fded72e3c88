// Small frame routines shared by the per-page pipeline and the composition
// of pages into the template.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// A template block split by "<!--category_NAME-->" … "<!--/category_NAME-->"
// parts: the part of Category (lower-cased), or the text before the first
// part when Category has none. A block without parts is used whole.
std::string SelectCategoryBlock(const std::string& section, const std::string& category);

// Html in a full-size table carrying the body tag's bgcolor and background
// attributes, so a layout part keeps its background inside another page.
std::string WrapInBackgroundTable(const std::string& bodyTag, const std::string& html);

// The page shows its header above an external link in the main window:
// PAGEHEADERSON, W_NAME and W_EXTERNLINK set, the frame "" or "_main".
bool IsHeadedExternalPage(const TWebIni& settings, Dataset& page, const std::string& frame);

}  // namespace vlm
