// The entries of the Macros/Fields palette: the static entries of a page
// type from the program's spfields.dat, and the database fields of lister,
// shop and guestbook pages. One entry is a "|"-separated field list.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct PaletteItem {
  int code = 1;           // what the entry inserts and which settings it shows
  std::string caption;    // shown in the list; "" makes a separator row
  std::string name;       // the macro text or the field name
  std::string kind;       // a form field kind, or a placeholder picture's file
  bool decimals = false;  // the entry offers the Decimals setting
  std::string colour;     // row colour RRGGBB ("" 4F4F4F); codes 101-106: the parameter prefix
  std::string barColour;  // side bars RRGGBB; codes 161, 162: a field name; 201: the parameter suffix
  std::string defaultCaption;
  std::string hint;    // "1" reads "Database fields"
  int valueType = -1;  // 17 and 28 image, 34 audio
};

PaletteItem ParsePaletteItem(const std::string& line);

// The section of spfields.dat that lists a page type's entries; the Forms
// dialog's form kinds (-1, -2, -3) have sections of their own.
std::string PaletteSectionName(int pageType, bool mysqlEnabled);

// The entries of one section of spfields.dat (a missing file or section: none).
std::vector<PaletteItem> LoadPaletteSection(const std::string& spfieldsFile, const std::string& section);

// The database fields a page type lists, from its data field list: the
// user-input fields of a guestbook, all but the download and hidden fields
// of lister and shop pages.
std::vector<PaletteItem> DataFieldPaletteItems(int pageType, const std::string& fieldsText);
// Lister and shop pages and their sub-pages (181 to 184, 190 to 192).
bool IsListerPaletteType(int pageType);

// The value list of one part of a date or time default: "month(1-12)" for
// "month" gives "1|1;2|2;…;12|12;", "January-December" the month names;
// returned as "&Default=" + the list escaped + "&defaultval=&width=40"
// ("&width=60" for the year).
std::string BuildDateValueList(const std::string& defaultText, const std::string& partName, int from, int to);

}  // namespace vlm
