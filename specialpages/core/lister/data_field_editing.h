// Editing a page's data fields: the rules for adding a field (a column name
// of the database), the flags a field's row sets, and the table of fields
// the Lister Data dialog shows in its browser page.
#pragma once
#include <string>
#include <vector>

#include "specialpages/core/lister/data_fields.h"

namespace vlm {

struct DataFieldTableOptions {
  bool userInputOnly = false;  // only the fields a visitor fills (guestbook)
  bool requiredColumn = false;
  bool hideColumns = false;
  std::string excludedNames;  // "|"-framed names left out with userInputOnly
};

// The table of fields with its add row, as the dialog's page shows it.
std::string RenderDataFieldTable(const std::vector<FFieldEntry>& fields, const DataFieldTableOptions& options);

// The column a typed name becomes: lower case, every character other than
// 0-9 and a-z as "_".
std::string DataFieldColumnName(const std::string& typed);

// Adds the field a user typed and chose ("text", "price", …). ReservedWords
// is the database server's list, one word a line. The refusal is "" when
// the field was added.
std::string AddDataField(std::vector<FFieldEntry>& fields, const std::string& typedName, const std::string& fieldType,
                         const std::string& choices, const std::string& reservedWords);

// A shop's or catalog's field set with the option fields that older sets
// stored as "varchar(255)" made "text", so long option lists fit.
std::string WidenOptionFields(std::string fields);

// The value of one field of a url-encoded form body ("" when absent).
std::string PostedFormValue(const std::string& body, const std::string& name);

}  // namespace vlm
