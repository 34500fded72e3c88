// Box lists (one box per table row, optionally an accordion of toggles and
// contents) and horizontal accordions (title and content boxes from the
// column pairs of the second row).
#pragma once
#include <string>

#include "content/core/containers/container_start.h"

namespace vlm {

void WriteBoxListHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                      ExportContext& context, std::string& out);

void WriteAccordionHtml(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                        ExportContext& context, std::string& out);

}  // namespace vlm
