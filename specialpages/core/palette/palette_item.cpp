/*
 * Builds palette entries from two sources that fill the same struct. LoadPaletteSection reads a
 * named section of a text file and hands each non-blank line to ParsePaletteItem, while
 * DataFieldPaletteItems makes entries in code from a page's parsed data field list. A separate
 * function turns a range such as "month(1-12)" into an escaped value list inside a parameter
 * string. No state is kept between calls.
 */
#include "specialpages/core/palette/palette_item.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/lister/data_fields.h"

namespace vlm {
namespace {

// A range test: a page type constant added between kShop and kShopCart counts as a shop page here
// and in IsListerPaletteType.
bool IsShopPaletteType(int pageType) { return pageType >= page_type::kShop && pageType <= page_type::kShopCart; }

constexpr const char* kMonthValues =
    "January|1;February|2;March|3;April|4;May|5;June|6;July|7;August|8;September|9;October|10;November|11;December|12;";

}  // namespace

PaletteItem ParsePaletteItem(const std::string& line) {
  PaletteItem item;
  // Fields go by position, counted from 1, so a new one can only follow the tenth without shifting
  // those of existing lines. The number and flag fields are trimmed; the text fields keep their
  // spaces.
  item.code = ParseInt(Trim(GetField(line, 1)), 1);
  item.caption = GetField(line, 2);
  item.name = GetField(line, 3);
  item.kind = GetField(line, 4);
  item.decimals = SameTextAscii(Trim(GetField(line, 5)), "TRUE");
  item.colour = GetField(line, 6);
  item.barColour = GetField(line, 7);
  item.defaultCaption = GetField(line, 8);
  item.hint = GetField(line, 9);
  item.valueType = ParseInt(Trim(GetField(line, 10)), -1);
  return item;
}

std::string PaletteSectionName(int pageType, bool mysqlEnabled) {
  switch (pageType) {
    case -1: return "Request_Form";
    case -2: return "Newsletter_Form";
    case -3: return "Login_Form";
    default: return GetPageTypeName(pageType, mysqlEnabled);
  }
}

std::vector<PaletteItem> LoadPaletteSection(const std::string& spfieldsFile, const std::string& section) {
  std::vector<PaletteItem> items;
  if (section.empty()) return items;
  for (const std::string& line : SplitTextLines(ReadFileSection(spfieldsFile, section, true)))
    if (!Trim(line).empty()) items.push_back(ParsePaletteItem(Trim(line)));
  return items;
}

bool IsListerPaletteType(int pageType) {
  return IsShopPaletteType(pageType) || (pageType >= page_type::kCatalog && pageType <= page_type::kCatalogDetail);
}

std::vector<PaletteItem> DataFieldPaletteItems(int pageType, const std::string& fieldsText) {
  std::vector<FFieldEntry> fields;
  ParseDataFields(fieldsText, fields);
  std::vector<PaletteItem> items;
  const bool guestbook = pageType == page_type::kGuestbook;
  for (const FFieldEntry& field : fields) {
    PaletteItem item;
    item.code = 1;  // the field as a macro
    item.colour = "000000";
    item.hint = "1";
    item.name = field.name;
    if (guestbook) {
      // The field's "it" is compared exactly, letter case included, here and in the branch below;
      // only the type is lowercased before its test.
      if (field.it != "userinput") continue;
      item.caption = item.defaultCaption = field.name;
      item.valueType = 1;
    } else {
      if (field.it == "download" || field.it == "hidden") continue;
      item.caption = item.defaultCaption = field.display;
      // A substring test, so "DECIMAL(10,2)" sets the flag as well as plain "decimal".
      item.decimals = LowerAscii(field.type).find("decimal") != std::string::npos;
      item.valueType = field.it == "image" ? 17 : field.it == "mp3" ? 34 : 1;
    }
    items.push_back(item);
  }
  return items;
}

std::string BuildDateValueList(const std::string& defaultText, const std::string& partName, int from, int to) {
  const std::string range = ExtractBetween(defaultText, partName + "(", ")", "", true);
  std::string values;
  const size_t dash = range.find('-');
  // Without a dash, the text between the brackets is taken as the value list just as it stands.
  if (dash == std::string::npos) {
    values = range;
  } else {
    const std::string low = Trim(range.substr(0, dash));
    const std::string high = Trim(range.substr(dash + 1));
    bool isNumber = !low.empty();
    for (char c : low) isNumber = isNumber && c >= '0' && c <= '9';
    // A low end that is empty or holds a non-digit is no number; of such ranges only January to
    // December gives values, others leave the list empty.
    if (!isNumber) {
      if (SameTextAscii(low, "January") && SameTextAscii(high, "December")) values = kMonthValues;
    } else {
      const int first = ParseInt(low, from);
      const int last = ParseInt(high, to);
      // Ends of equal width ask for zero padding: "01-12" gives "01|1;02|2;" and so on, while
      // "1-12" gives "1|1;2|2;". The part after the bar is never padded. A first number above the
      // last gives no entries.
      const bool pad = low.size() == high.size();
      for (int n = first; n <= last; ++n) {
        std::string shown = std::to_string(n);
        if (pad && shown.size() < low.size()) shown.insert(0, low.size() - shown.size(), '0');
        values += shown + "|" + std::to_string(n) + ";";
      }
    }
  }
  return "&Default=" + EscapeNonWordChars(values, "%") + "&defaultval=&width=" + (partName == "year" ? "60" : "40");
}

}  // namespace vlm
