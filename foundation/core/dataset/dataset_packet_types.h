// How column types are named in XML data packets: one table for reader and writer.
#pragma once
#include <string>
#include <string_view>

#include "platform/dataset/field_types.h"

namespace vlm {

struct PacketFieldType {
  std::string fieldtype;
  std::string subtype;
};

// The packet names of a column (a name the file gave is kept).
PacketFieldType PacketTypeOf(const FieldDef& def);
// The column a FIELD element describes; an unknown fieldtype is kept as text
// under its own name.
FieldDef FieldFromPacket(std::string name, std::string_view fieldtype, std::string_view subtype, int width);
// Columns whose packet values are Base64 (the "bin.hex" family).
bool IsBinHex(const FieldDef& def);

}  // namespace vlm
