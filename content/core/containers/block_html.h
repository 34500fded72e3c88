// The block container: a box with its own CSS, one or more columns, an
// optional header and footer (caption or picture), a header that can show
// and hide the content, and the parallax, marquee and retractable effects.
#pragma once
#include <string>

#include "content/core/containers/container_start.h"

namespace vlm {

void WriteBlockHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                    ExportContext& context, std::string& out);

}  // namespace vlm
