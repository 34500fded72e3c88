// The data fields of lister, shop and guestbook pages and of the site's
// registration form: a text of "<field …>" elements (no closing tags, nothing
// between them), parsed, written back and turned into the PHP field arrays
// the generated scripts read.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct FFieldEntry {
  std::string name, display, type, opt, it, values;
  std::string system = "0", required = "0", hidden = "0", hiddensearch = "0";
};

// Appends one entry per "<field" element of Text.
void ParseDataFields(std::string text, std::vector<FFieldEntry>& list);
// One element in the stored form.
std::string DataFieldTag(const FFieldEntry& field);
std::string DataFieldsText(const std::vector<FFieldEntry>& fields);
// The PHP array body ("name"=>array(…),…); CountryKind gives a field named
// "country" the kind "country" (guestbook pages).
std::string DataFieldsToPhpArray(const std::string& text, bool countryKind);
// The dialog's label of a field's input kind, by its SQL type where the kind
// has none of its own.
std::string GetDataFieldTypeLabel(const std::string& sqlType, const std::string& kind);

// The field sets a page or the site starts with.
const std::string& DefaultRegistrationFields();
const std::string& DefaultListerFields();
const std::string& DefaultShopFields();
const std::string& DefaultGuestbookFields();

}  // namespace vlm
