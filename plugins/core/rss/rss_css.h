// The CSS of an RSS widget's boxes: the widget box "#container_" + id and,
// inside it, each entry (".rs") and the row of entry columns (".rs_full").
#pragma once
#include <string>

namespace vlm {

// Ticker: the entries sized to the ticker's width, count and height.
std::string RssWidgetCss(const std::string& params, bool ticker);

}  // namespace vlm
