// The hidden layers a page document holds, for offering them as link targets.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

// One "id|name" line per hidden-layer object, table cells included, in
// document order; the name is the layer's user id, else "hdp_" + id.
std::string ListHiddenDivs(const richdoc::Document& document);

}  // namespace vlm
