// The scroller container: the slides of the table's second row side by side
// in a strip that scrolls under previous and next buttons.
#pragma once
#include <string>

#include "content/core/containers/container_start.h"

namespace vlm {

// Writes the scroller's style block, start-up script and elements.
void WriteScrollerHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                       ExportContext& context, std::string& out);

}  // namespace vlm
