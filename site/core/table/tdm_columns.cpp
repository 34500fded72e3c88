// Captions and display formats of the page table's columns.
#include "foundation/core/web/page_field_names.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The caption of a column; a name without caption is its own caption.
std::string ColumnCaption(const std::string& name) {
  const std::string upper = UpperAscii(name);
  const std::string caption = FieldNameToCaption(upper);
  // Getting the upper-case name back means no caption was found; the column keeps its own spelling
  // then, so "Extra" stays "Extra" instead of becoming "EXTRA".
  return caption == upper ? name : caption;
}

}  // namespace

// The first match in definition order wins. When none matches, the text asked for comes back as
// given, so a result is no proof that such a column exists.
std::string Tdm::FindFieldByCaption(Dataset& dataset, std::string_view caption) {
  const std::string wanted = UpperAscii(caption);
  for (const FieldDef& def : dataset.FieldDefs())
    if (UpperAscii(ColumnCaption(def.name)) == wanted) return def.name;
  return std::string(caption);
}

void Tdm::SetFieldLabels(Dataset& dataset) {
  for (int c = 0; c < dataset.FieldCount(); ++c) {
    Field field = dataset.Fields(c);
    field.SetDisplayLabel(ColumnCaption(field.FieldName()));
  }
}

void Tdm::SetFieldFormats(Dataset& dataset) {
  // The busy mark is set and cleared here only if the dataset was idle; a mark made by the caller
  // stays in place afterwards.
  const bool wasIdle = IsDataSetIdle(dataset);
  if (wasIdle) SetDataSetBusy(dataset);
  for (int c = 0; c < dataset.FieldCount(); ++c) {
    Field field = dataset.Fields(c);
    const FieldType type = field.DataType();
    if (StorageOf(type) == StorageKind::Integer || type == FieldType::Float || type == FieldType::Currency)
      field.SetLeftAligned(true);
    if (type == FieldType::Boolean) field.SetDisplayValues("Yes;No");
  }
  if (wasIdle) ClearDataSetBusy(dataset);
}

}  // namespace vlm
