/*
 * Translates between column types and the names a packet gives them, through one table searched
 * from the top in both directions. On the way out, names carried by the column itself win over the
 * table's. On the way in, a fieldtype or subtype the table cannot match is stored on the column,
 * so that writing it again can give the same name.
 */
#include "foundation/core/dataset/dataset_packet_types.h"

#include <array>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

struct Entry {
  FieldType type;
  const char* fieldtype;
  const char* subtype;
};

// The first entry of a fieldtype is the one chosen when its subtype is unknown.
constexpr std::array kEntries = {
    Entry{FieldType::String, "string", ""},
    Entry{FieldType::WideString, "string.uni", ""},
    Entry{FieldType::Integer, "i4", ""},
    Entry{FieldType::AutoInc, "i4", "Autoinc"},
    Entry{FieldType::Smallint, "i2", ""},
    Entry{FieldType::Word, "ui2", ""},
    Entry{FieldType::Largeint, "i8", ""},
    Entry{FieldType::Boolean, "boolean", ""},
    Entry{FieldType::Float, "r8", ""},
    Entry{FieldType::Currency, "r8", "Money"},
    Entry{FieldType::Date, "date", ""},
    Entry{FieldType::Time, "time", ""},
    Entry{FieldType::DateTime, "dateTime", ""},
    Entry{FieldType::Blob, "bin.hex", "Binary"},
    Entry{FieldType::Memo, "bin.hex", "Text"},
    Entry{FieldType::Graphic, "bin.hex", "Graphics"},
    Entry{FieldType::FmtMemo, "bin.hex", "Formatted"},
};

const Entry* EntryOf(FieldType type) {
  for (const Entry& e : kEntries)
    if (e.type == type) return &e;
  return nullptr;
}

}  // namespace

PacketFieldType PacketTypeOf(const FieldDef& def) {
  const Entry* entry = EntryOf(def.type);
  // A type without an entry goes out as a plain "string" with no subtype.
  PacketFieldType named{entry ? entry->fieldtype : "string", entry ? entry->subtype : ""};
  if (!def.packetType.empty()) named.fieldtype = def.packetType;
  if (!def.subtype.empty()) named.subtype = def.subtype;
  return named;
}

FieldDef FieldFromPacket(std::string name, std::string_view fieldtype, std::string_view subtype, int width) {
  const Entry* match = nullptr;
  for (const Entry& e : kEntries) {
    if (fieldtype != e.fieldtype) continue;
    // A matching subtype ends the search even after a fallback was noted: "r8" with "Money" first
    // notes Float, then settles on Currency.
    if (SameTextAscii(subtype, e.subtype)) {
      match = &e;
      break;
    }
    if (!match) match = &e;
  }
  FieldDef def(std::move(name), match ? match->type : FieldType::Unknown, width);
  if (!match) def.packetType = std::string(fieldtype);
  // With "r8" and "Other" the column becomes Float and keeps "Other", which PacketTypeOf then
  // writes in place of the table's empty subtype.
  if (!match || !SameTextAscii(subtype, match->subtype)) def.subtype = std::string(subtype);
  return def;
}

// Keeps the precedence of PacketTypeOf: the column's own packetType decides before the table is
// asked.
bool IsBinHex(const FieldDef& def) {
  // Asked for every value a packet reads or writes: no strings built.
  if (!def.packetType.empty()) return def.packetType == "bin.hex";
  const Entry* entry = EntryOf(def.type);
  return entry && std::string_view(entry->fieldtype) == "bin.hex";
}

}  // namespace vlm
