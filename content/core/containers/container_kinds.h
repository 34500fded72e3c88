// A container writer in the shape the table writer calls: the table's
// common start becomes the container's start, with the cell export and the
// cell style of the table writer behind its hooks.
#pragma once
#include "content/core/containers/container_start.h"
#include "content/core/tables/table_kinds.h"

namespace vlm {

using ContainerWriter = void (*)(const richdoc::Item& item, const richdoc::Table& table, const ContainerStart& start,
                                 ExportContext& context, std::string& out);

TableKindWriter ContainerKindWriter(ContainerWriter writer);

}  // namespace vlm
