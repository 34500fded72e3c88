// Table files on disk: loading either form (told by content), saving in the
// form the file name calls for, and adding a column to a stored table.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/dataset/dataset.h"

namespace vlm {

// Opens `dataset` over the table in `fileName`. Throws DatasetError naming the
// file and the reason; the dataset is then left as it was.
void LoadDataSetFile(Dataset& dataset, const std::string& fileName);
TableContents ReadDataSetFile(const std::string& fileName);
// The table of the XML file `xmlFile` read from its compact copy instead,
// when that copy records the XML file as it is now as holding exactly its
// rows: only the copy's directory is read, and a later XML save copies the
// unchanged rows from `xmlFile`. Nothing when the copy is missing, older or
// cannot be read (the XML file is then the one to read).
std::optional<TableContents> ReadCurrentCompactCopy(const std::string& xmlFile, const std::string& compactFile);
// The file's bytes as they are; throws DatasetError naming the file.
std::string ReadTableFileBytes(const std::string& fileName);

// Writes every posted record: XML for a name ending in ".xml" in any case,
// else the compact form; through a temporary file, so a failure leaves the
// old file whole. Throws FileError or DatasetError. Rows unchanged since the
// table was read from (or saved to) an XML file still as it was are copied
// from that file; after an XML save the dataset remembers the new file.
void SaveDataSetFile(const Dataset& dataset, const std::string& fileName);
// Answers where the rows stand in the file written (XML only, else null).
std::shared_ptr<const StoredRows> WriteDataSetFile(const TableContents& table, const std::string& fileName);

// Adds an empty column to the table stored in fileName, keeping every record,
// and saves it in the form its name calls for. When the column exists
// (ignoring case) the file is not touched: result false, present true.
// Otherwise result and present are true. `dataType` is a type number; `size`
// counts when above 0. Load and save errors throw.
bool AddFieldToDataSetFile(const std::string& fileName, const std::string& fieldName, int size, int dataType,
                           bool& present);

}  // namespace vlm
