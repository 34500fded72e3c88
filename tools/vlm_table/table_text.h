// A table as plain text for reading and diffing: the field names, then one
// line per record, values separated by a tab. Backslash, tab, CR and LF in
// values are written \\ \t \r \n, null as \N, blobs and memos as Base64.
#pragma once
#include <string>

#include "platform/dataset/row_store.h"

namespace vlm {

std::string TableAsText(const TableContents& table);

}  // namespace vlm
