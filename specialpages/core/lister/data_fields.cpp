/*
 * Converts field lists between three forms: the stored text of field elements, a vector of
 * entries, and the body of a PHP array. Parsing and the PHP output both take elements off their
 * own copy of the text with TakeElement until none is left, and find attributes by searching for
 * their names. The PHP output works from the stored text directly, not from entries, and has its
 * own rules for kind, hidden and required.
 */
#include "specialpages/core/lister/data_fields.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/php_literal.h"

namespace vlm {

namespace {

// The value of Attribute="…" in an element; "" when absent.
std::string Attribute(const std::string& element, const std::string& attribute) {
  return ExtractBetween(element, attribute + "=\"", "\"");
}

bool HasAttribute(const std::string& element, const std::string& attribute) {
  return PosText(attribute + "=\"", element) > 0;
}

// Takes the first "<field" element (to its ">") out of Text; "" when none.
std::string TakeElement(std::string& text) {
  // PosText counts from 1 and gives 0 for no match, hence the step back to a string offset. The
  // element ends at the first ">", so attribute values must not hold one; without any, it runs to
  // the end of the text. Erasing the element is what moves the callers' loops on.
  const int start = PosText("<field", text);
  if (start == 0) return {};
  const size_t from = static_cast<size_t>(start - 1);
  const size_t end = text.find('>', from);
  const size_t stop = end == std::string::npos ? text.size() : end + 1;
  std::string element = text.substr(from, stop - from);
  text.erase(from, stop - from);
  return element;
}

std::string Pair(const char* key, const std::string& value) {
  return std::string("\"") + key + "\"=>\"" + PhpDoubleQuoted(value) + "\"";
}

}  // namespace

void ParseDataFields(std::string text, std::vector<FFieldEntry>& list) {
  for (std::string element = TakeElement(text); !element.empty(); element = TakeElement(text)) {
    FFieldEntry field;
    field.name = Attribute(element, "name");
    field.display = Attribute(element, "display");
    field.type = Attribute(element, "type");
    field.opt = Attribute(element, "opt");
    // The leading space keeps the search from stopping at an attribute whose name merely ends in
    // "it".
    field.it = Attribute(element, " it");
    field.values = Attribute(element, "values");
    field.system = Attribute(element, "system");
    // Presence alone counts, which fits DataFieldTag, as it writes the hide flags only when they
    // are set. The search includes the equals sign, so hiddensearch is not taken for hidden.
    field.hidden = HasAttribute(element, "hidden") ? "1" : "0";
    field.required = HasAttribute(element, "required") ? Attribute(element, "required") : "0";
    field.hiddensearch = HasAttribute(element, "hiddensearch") ? "1" : "0";
    list.push_back(field);
  }
}

std::string DataFieldTag(const FFieldEntry& f) {
  std::string tag = "<field name=\"" + f.name + "\" display=\"" + f.display + "\" type=\"" + f.type + "\" opt=\"" +
                    f.opt + "\" it=\"" + f.it + "\" system=\"" + f.system + "\"";
  if (f.required == "1") tag += " required=\"1\"";
  if (f.hidden == "1") tag += " hidden=\"1\"";
  if (!f.values.empty()) tag += "values=\"" + f.values + "\"";
  if (f.hiddensearch == "1") tag += " hiddensearch=\"1\"";
  return tag + ">";
}

std::string DataFieldsText(const std::vector<FFieldEntry>& fields) {
  std::string text;
  for (const FFieldEntry& field : fields) text += DataFieldTag(field);
  return text;
}

std::string DataFieldsToPhpArray(const std::string& text, bool countryKind) {
  std::string rest = text, php;
  for (std::string element = TakeElement(rest); !element.empty(); element = TakeElement(rest)) {
    const std::string name = Attribute(element, "name");
    std::string kind = Attribute(element, " it");
    // Option fields stored without a kind still come out as "subname", while a stored kind is
    // kept. The country rule after it replaces whatever kind is stored.
    if (kind.empty() && name.starts_with("option")) kind = "subname";
    if (countryKind && name == "country") kind = "country";
    std::string extra;
    if (const std::string values = Attribute(element, "values"); !values.empty())
      extra += "," + Pair("values", TrimTrailingChar(values, '|'));
    if (!Attribute(element, "hiddensearch").empty()) extra += "," + Pair("fhidesearch", "1");
    std::string pairs = Pair("display", Attribute(element, "display")) + "," +
                        Pair("type", Attribute(element, "type")) + "," + Pair("opt", Attribute(element, "opt")) + "," +
                        Pair("itype", kind);
    // Hidden wins over required, so the array never demands a value for a field that it also marks
    // as hidden.
    if (Attribute(element, "hidden") == "1")
      pairs += "," + Pair("hidden", "1");
    else if (Attribute(element, "required") == "1")
      pairs += "," + Pair("required", "1");
    pairs += "," + Pair("system", Attribute(element, "system"));
    php += "\"" + PhpDoubleQuoted(name) + "\"=>array(" + pairs + extra + "),";
  }
  // Field sets stored by older versions carry a misspelt creation field.
  php = ReplaceFirst(
      php, R"("display"=>"Cretaed","type"=>"timestamp","opt"=>"","itype"=>"pid")",
      R"("display"=>"Created","type"=>"timestamp","opt"=>"DEFAULT CURRENT_TIMESTAMP","itype"=>"timestamp")");
  // Each entry ends in a comma, so the last one is cut off; the test is needed because pop_back on
  // an empty string is undefined.
  if (!php.empty()) php.pop_back();
  return php;
}

// The kind decides first, then the start of the SQL type, as a length may follow it: decimal(15,4)
// is "price" with the kind "price" but "number" with no kind. A column type "integer" matches no
// prefix and is labelled by its kind.
std::string GetDataFieldTypeLabel(const std::string& sqlType, const std::string& kind) {
  if (kind == "editor") return "html editor";
  if (kind == "area") return "text area";
  if (kind == "userinput") return "user input";
  for (const char* own : {"image", "dropdown", "country", "mp3", "file", "price", "serials"})
    if (kind == own) return kind;
  if (kind == "dbid") return {};
  if (sqlType.starts_with("varchar")) return "text";
  if (sqlType.starts_with("mediumtext")) return "longtext";
  if (sqlType.starts_with("int(")) return "integer";
  if (sqlType.starts_with("tinyint(")) return "checkbox";
  if (sqlType.starts_with("decimal")) return "number";
  if (sqlType.starts_with("text")) return "text";
  if (sqlType.starts_with("timestamp")) return "timestamp";
  return kind;
}

}  // namespace vlm
