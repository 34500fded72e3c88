// The field sets pages and the registration form start with.
#include <initializer_list>

#include "specialpages/core/lister/data_fields.h"

namespace vlm {

namespace {

// One field of a default set, in the order the rows spell it out: column name, label, SQL type,
// SQL options, input kind and system flag. A row must give at least these six, because a pointer
// left out would be null and FieldSetText builds a std::string from each.
struct DefaultFieldRow {
  const char *name, *display, *type, *opt, *it, *system;
  // Stands last so that rows can leave it out; only the guestbook's name and email rows give a
  // seventh value, "1".
  const char* required = "0";
};

// Turns the rows into entries and lets DataFieldsText write them, so the defaults have the same
// stored form that ParseDataFields reads back. Choices and the two hide flags have no place in a
// row and keep the initial values of FFieldEntry.
std::string FieldSetText(std::initializer_list<DefaultFieldRow> rows) {
  std::vector<FFieldEntry> fields;
  for (const DefaultFieldRow& r : rows) {
    FFieldEntry f;
    f.name = r.name, f.display = r.display, f.type = r.type, f.opt = r.opt, f.it = r.it, f.system = r.system;
    f.required = r.required;
    fields.push_back(f);
  }
  return DataFieldsText(fields);
}

// GetDataFieldTypeLabel has no case for bigint columns, so the catalogue counters that use this
// type are labelled by their input kind, "hidden".
constexpr const char* kCounterType = "bigint (20)";
constexpr const char* kCounterOpt = "unsigned NOT NULL default 0";

// The lister set; the shop set adds its fields at the places marked.
std::string CatalogueFields(bool shop) {
  // Elements follow one another without a separator, so the set can be built in pieces with the
  // shop fields added in between. The order counts, because RenderDataFieldTable posts a field's
  // position as its id. The five fields here take positions 0 to 4 in both sets.
  std::string text = FieldSetText({{"id", "Id", "int(10)", "unsigned NOT NULL auto_increment", "dbid", "1"},
                                   {"pid", "Product Id", "int(10)", "", "pid", "1"},
                                   {"cid", "Category Id", "int(10)", "", "cid", "1"},
                                   {"created", "Created", "timestamp", "DEFAULT CURRENT_TIMESTAMP", "timestamp", "1"},
                                   {"updated", "Last Updated", "timestamp", "DEFAULT 0", "timestamp", "1"}});
  // These two shift what follows: "rel" is at position 5 in a lister set and at 7 in a shop set.
  if (shop)
    text += FieldSetText({{"stock", "Stock", "int(10)", "", "stock", "1"},
                          {"salescount", "Sales Count", "int(10)", "DEFAULT 0", "hidden", "1"}});
  // The option fields are "text" from the start, the type WidenOptionFields gives to stored sets
  // that still have "varchar(255)".
  text += FieldSetText({{"rel", "related", "int(10)", "DEFAULT 0", "rel", "1"},
                        {"posted_by", "posted_by", kCounterType, kCounterOpt, "hidden", "1"},
                        {"comment_count", "comment_count", kCounterType, kCounterOpt, "hidden", "1"},
                        {"visits_count", "visits_count", kCounterType, kCounterOpt, "hidden", "1"},
                        {"ranking_count", "ranking_count", kCounterType, kCounterOpt, "hidden", "1"},
                        {"ranking_total", "ranking_total", kCounterType, kCounterOpt, "hidden", "1"},
                        {"publish", "Publish", "tinyint(1)", "DEFAULT 1", "bool", "1"},
                        {"code", "Code", "varchar(255)", "", "", "1"},
                        {"name", "Name", "varchar(255)", "", "", "1"},
                        {"option1", "Option1", "text", "", "subname", "1"},
                        {"option2", "Option2", "text", "", "subname", "1"},
                        {"option3", "Option3", "text", "", "subname", "1"},
                        {"category", "Category", "varchar(255)", "", "category", "1"},
                        {"subcategory", "Sub Category", "varchar(255)", "", "subcategory", "1"}});
  // All three are decimals, but "vat" has no input kind, so GetDataFieldTypeLabel calls it
  // "number" and the other two "price".
  if (shop)
    text += FieldSetText({{"price", "Price", "decimal(15,4)", "", "price", "1"},
                          {"vat", "Vat", "decimal(15,4)", "", "", "1"},
                          {"shipping", "Shipping", "decimal(15,4)", "", "price", "1"}});
  text += FieldSetText({{"html_description", "Html Description", "mediumtext", "", "editor", "1"},
                        {"short_description", "Short Description", "text", "", "area", "1"},
                        {"image1", "Image1", "varchar(255)", "", "image", "1"},
                        {"image2", "Image2", "varchar(255)", "", "image", "1"},
                        {"image3", "Image3", "varchar(255)", "", "image", "1"},
                        {"mp3", "Mp3", "varchar(255)", "", "mp3", "1"}});
  // The last of the six shop additions, which bring the set from 30 fields to 36.
  if (shop) text += FieldSetText({{"download", "Download", "varchar(255)", "", "download", "1"}});
  // The system flag "0" makes brand and country user fields, which get a delete button in
  // RenderDataFieldTable; the other three are system fields and get none.
  text += FieldSetText({{"keywords", "Meta Keywords", "varchar(255)", "", "", "1"},
                        {"description", "Meta Description", "text", "", "area", "1"},
                        {"friendlyurl", "Friendly Url", "varchar(255)", "", "", "1"},
                        {"brand", "brand", "varchar(255)", "", "", "0"},
                        {"country", "country", "varchar(255)", "", "", "0"}});
  return text;
}

}  // namespace

// Only first_name and surname have the system flag "0" and the kind "userinput"; the account
// fields around them are system fields.
const std::string& DefaultRegistrationFields() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and static initialisers elsewhere cannot find it empty.
  static const std::string text = FieldSetText({
      {"uid", "uid", "bigint(20)", "unsigned NOT NULL auto_increment", "dbid", "1"},
      {"creation_date", "Created", "datetime", "NOT NULL default '0000-00-00 00:00:00'", "timestamp", "1"},
      {"status", "status", "tinyint(1)", "unsigned NOT NULL default 1", "bool", "1"},
      {"confirmed", "confirmed", "tinyint(1)", "unsigned NOT NULL default 1", "bool", "1"},
      {"self_registered", "self registered", "tinyint(1)", "unsigned NOT NULL default 1", "bool", "1"},
      {"self_registered_id", "self reg id", "varchar(255)", "NOT NULL default ''", "", "1"},
      {"username", "username", "varchar(100)", "NOT NULL default ''", "", "1"},
      {"display_name", "display name", "varchar(100)", "NOT NULL default ''", "", "1"},
      {"first_name", "Name", "varchar(255)", "NOT NULL default ''", "userinput", "0"},
      {"surname", "Surname", "varchar(255)", "NOT NULL default ''", "userinput", "0"},
      {"email", "Email", "varchar(255)", "NOT NULL default ''", "", "1"},
      {"password", "Password", "varchar(255)", "NOT NULL default ''", "", "1"},
  });
  return text;
}

const std::string& DefaultListerFields() {
  static const std::string text = CatalogueFields(false);
  return text;
}

// Built separately from the lister text, since the shop fields sit in the middle of the set and
// could not simply be appended.
const std::string& DefaultShopFields() {
  static const std::string text = CatalogueFields(true);
  return text;
}

// The content field has the system flag "1", yet RenderDataFieldTable knows it by name and still
// offers its required tick. Name and email start out required.
const std::string& DefaultGuestbookFields() {
  constexpr const char* kText = "NOT NULL default ''";
  constexpr const char* kCount = "unsigned NOT NULL default 0";
  static const std::string text = FieldSetText({
      {"id", "Id", "bigint(20)", "unsigned NOT NULL auto_increment", "dbid", "1"},
      {"entry_id", "Entry Id", "bigint(20)", "unsigned NOT NULL", "cid", "1"},
      {"category", "Category", "bigint(20)", "unsigned NOT NULL default 1", "cid", "1"},
      {"date", "Date", "datetime", "NOT NULL default '0000-00-00 00:00:00'", "timestamp", "1"},
      {"name", "Name", "varchar(255)", kText, "userinput", "0", "1"},
      {"surname", "Surname", "varchar(255)", kText, "userinput", "0"},
      {"email", "Email", "varchar(255)", kText, "userinput", "0", "1"},
      {"content", "Content", "text", "NOT NULL", "area", "1"},
      {"country", "Country", "varchar(255)", kText, "userinput", "0"},
      {"ip", "Ip", "varchar(100)", kText, "", "1"},
      {"host", "Host", "varchar(255)", kText, "", "1"},
      {"agent", "Agent", "varchar(255)", kText, "", "1"},
      {"approved", "Approved", "tinyint(1)", "unsigned NOT NULL default 1", "bool", "1"},
      {"comment_count", "Comment Count", "bigint(20)", kCount, "", "1"},
      {"visits_count", "Visits Count", "bigint(20)", kCount, "", "1"},
      {"ranking_count", "Ranking Count", "bigint(20)", kCount, "", "1"},
      {"ranking_total", "Ranking Total", "bigint(20)", kCount, "", "1"},
  });
  return text;
}

}  // namespace vlm
