/*
 * Holds both sides of editing a field list in a browser page. RenderDataFieldTable writes the list
 * as an HTML table whose small forms post to nfx.html; PostedFormValue takes single values out of
 * a posted body, and AddDataField checks a new field and appends it. The forms know a field only
 * by its position in the vector, so the list must keep its order between showing the table and
 * handling a post.
 */
#include "specialpages/core/lister/data_field_editing.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// The ftype texts must match the choices in the add row of RenderDataFieldTable; AddDataField
// refuses a choice that has no row here.
struct NewFieldKind {
  const char *ftype, *it, *type, *opt;
};

// What a chosen field type stores: input kind, column type and options.
constexpr NewFieldKind kNewFieldKinds[] = {
    {"html editor", "editor", "text", ""},
    {"text area", "area", "text", ""},
    {"user input", "userinput", "varchar(255)", "NOT NULL default ''"},
    {"checkbox", "checkbox", "tinyint(1)", ""},
    {"country", "country", "text", ""},
    {"dropdown", "dropdown", "text", ""},
    {"text", "", "varchar(255)", "NOT NULL default ''"},
    {"longtext", "", "mediumtext", "NOT NULL default ''"},
    {"number", "", "decimal(15,4)", ""},
    {"price", "price", "decimal(15,4)", "NOT NULL"},
    {"integer", "integer", "integer", ""},
    {"boolean", "bool", "tinyint(1)", ""},
    {"image", "image", "varchar(255)", "NOT NULL default ''"},
    {"mp3", "mp3", "varchar(255)", "NOT NULL default ''"},
    {"file", "file", "varchar(255)", "NOT NULL default ''"},
    {"datetime", "datetime", "timestamp", ""},
    {"date", "date", "timestamp", ""},
};

// Compares whole words without regard to ASCII case: a line "ORDER" catches "order" but not
// "order_no".
bool IsReservedWord(const std::string& name, const std::string& reservedWords) {
  const std::string upper = UpperAscii(name);
  // Blank lines are skipped because an empty name would equal one and be reported as reserved
  // instead of missing.
  for (const std::string& line : SplitTextLines(reservedWords))
    if (!Trim(line).empty() && UpperAscii(Trim(line)) == upper) return true;
  return false;
}

std::string Attr(const std::string& text) { return HtmlEncode(text); }

// The kinds whose fields the site search never reads.
bool NoSearchCell(const std::string& kind) {
  static constexpr const char* kKinds[] = {"dbid",   "bool",     "image",       "timestamp", "pid",      "cid",
                                           "hidden", "integer",  "checkbox",    "stock",     "download", "price",
                                           "file",   "category", "subcategory", "date",      "rel",      "userinput"};
  for (const char* k : kKinds)
    if (kind == k) return true;
  return false;
}

// A form with one tick box that submits itself on a click. Browsers leave an unticked box out of
// the post, so switching a flag off sends only the id, and the request in the action tells which
// flag is meant.
std::string CheckForm(const std::string& request, const std::string& field, const std::string& value, int index,
                      bool checked) {
  return "<form method=\"post\" action=\"nfx.html?" + request + "\"><input type=\"hidden\" name=\"id\" value=\"" +
         std::to_string(index) + "\"><input type=\"checkbox\" name=\"" + field + "\" value=\"" + value + "\"" +
         (checked ? " checked" : "") + " onclick=\"this.form.submit()\"></form>";
}

std::string Cell(const std::string& content) { return "<td><span class=\"rvt\">" + content + "</span></td>"; }

}  // namespace

std::string RenderDataFieldTable(const std::vector<FFieldEntry>& fields, const DataFieldTableOptions& o) {
  std::string html = "<table class=\"at\"><tr class=\"s_bg\"><td>Name</td><td>Field Type</td>";
  if (o.requiredColumn) html += "<td>Required</td>";
  if (o.hideColumns) html += "<td>Hidden</td><td>Search</td>";
  html += "<td>System</td><td></td></tr>";
  for (size_t n = 0; n < fields.size(); ++n) {
    const FFieldEntry& f = fields[n];
    const int i = static_cast<int>(n);
    // A skipped row does not change the numbering: i stays the position in the whole list, not
    // among the rows shown. The bars around the name make the match whole, so "ip" is not found in
    // "|zip|".
    if (o.userInputOnly && o.excludedNames.find("|" + f.name + "|") != std::string::npos) continue;
    // The content field is a system field that is still handled as a user field here; the name
    // tests further down withhold its delete button and keep "Yes" in its System column.
    const bool userField = f.system != "1" || f.name == "content";
    std::string required, hidden, search, actions;
    const std::string searchForm =
        NoSearchCell(f.it) ? std::string() : CheckForm("hidesearch", "hide", "hide", i, f.hiddensearch == "1");
    if (userField) {
      // The choices are held in a hidden input named by position, and a second one leads from the
      // field's name to that position.
      if (f.it == "dropdown")
        actions += "<a class=\"add_btn ui_shandle_edit\" title=\"Edit choices\" onClick=\"edit_choices(" +
                   std::to_string(i) + ")\"></a><input type=\"hidden\" id=\"fvalues_" + std::to_string(i) +
                   "\" value=\"" + Attr(f.values) + "\"><input type=\"hidden\" id=\"fid_" + Attr(f.name) +
                   "\" value=\"" + std::to_string(i) + "\">";
      if (f.name != "content")
        actions += "<form id=\"frm_" + std::to_string(i) +
                   "\" method=\"post\" action=\"nfx.html?delete\"><input type=\"hidden\" name=\"id\" value=\"" +
                   std::to_string(i) + "\"><a class=\"add_btn ui_shandle_del\" title=\"Delete\" onclick=\"submitF(" +
                   std::to_string(i) + ")\"></a></form>";
      required = CheckForm("required", "required", "required", i, f.required == "1");
      hidden = "<input type=\"checkbox\" name=\"hide\" value=\"hide\">";
      search = searchForm;
    } else {
      required = "<input type=\"checkbox\" checked disabled>";
      if (f.name != "id" && f.name != "pid" && f.name != "cid" && f.name != "category") {
        hidden = CheckForm("hide", "hide", "hide", i, f.hidden == "1");
        search = searchForm;
      }
    }
    html += "<tr class=\"t_bg\">" + Cell(Attr(f.name)) + Cell(Attr(GetDataFieldTypeLabel(f.type, f.it)));
    if (o.requiredColumn) html += "<td>" + required + "</td>";
    if (o.hideColumns) html += "<td>" + hidden + "</td><td>" + search + "</td>";
    html += Cell(userField && f.name != "content" ? "No" : "Yes") + "<td>" + actions + "</td></tr>";
  }
  const int span = o.requiredColumn ? 5 : o.hideColumns ? 6 : 4;
  html += "<tr class=\"s_bg\"><td colspan=\"" + std::to_string(span) +
          "\">ADD NEW FIELD<br>to apply database changes do upload and login into online administration</td></tr>"
          "<tr class=\"t_bg\"><td colspan=\"" +
          std::to_string(span) +
          "\"><form method=\"post\" action=\"nfx.html?add\">Name <input type=\"text\" name=\"name\" "
          "style=\"width:160px\"> <select name=\"ftype\">";
  const std::vector<const char*> types =
      o.userInputOnly ? std::vector<const char*>{"user input", "dropdown", "country"}
                      : std::vector<const char*>{"text",        "integer",  "number", "checkbox", "text area",
                                                 "html editor", "image",    "mp3",    "file",     "user input",
                                                 "price",       "datetime", "date",   "longtext"};
  for (const char* type : types) html += std::string("<option value=\"") + type + "\">" + type + "</option>";
  html +=
      "</select><input type=\"hidden\" name=\"dummy\" value=\"\"> <input type=\"submit\" value=\"Add\"></form>"
      "</td></tr></table><a name=\"scroll\"></a>";
  return html;
}

std::string DataFieldColumnName(const std::string& typed) {
  std::string name = LowerAscii(typed);
  // Works byte by byte, so a character of several bytes becomes several underscores: "Größe" in
  // UTF-8 gives "gr____e".
  for (char& c : name)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) c = '_';
  return name;
}

// The list is touched only after every check has passed, so a refusal leaves it as it was.
std::string AddDataField(std::vector<FFieldEntry>& fields, const std::string& typedName, const std::string& fieldType,
                         const std::string& choices, const std::string& reservedWords) {
  const std::string lower = LowerAscii(typedName);
  if (IsReservedWord(lower, reservedWords))
    return "\"" + lower + "\" is MYSQL reserved word and can not be used as field name!";
  const std::string name = DataFieldColumnName(lower);
  if (name.empty()) return "Please define Field Name!";
  // The name becomes a database column and a PHP key.
  if (name.size() > 64) return "Field name \"" + name + "\" is longer than 64 characters!";
  // MySQL does not take digits alone as an unquoted column name, and PHP turns an array key such
  // as "12" into an integer. "2024" is refused, "_2024" passes.
  if (name.find_first_not_of("0123456789") == std::string::npos)
    return "Field name \"" + name + "\" must hold a letter or \"_\"!";
  for (const FFieldEntry& f : fields)
    if (f.name == name) return "Field with same name already exists!";
  const NewFieldKind* kind = nullptr;
  for (const NewFieldKind& k : kNewFieldKinds)
    if (fieldType == k.ftype) kind = &k;
  if (!kind) return "Unknown field type \"" + fieldType + "\"!";
  FFieldEntry field;
  field.name = field.display = name;
  field.values = choices;
  field.it = kind->it;
  field.type = kind->type;
  field.opt = kind->opt;
  // A text field with this name gets a "text" column instead of varchar(255); its input kind and
  // options stay the same.
  if (fieldType == "text" && name == "slideshow") field.type = "text";
  // Only visits_count gets a zero default; other integer columns have no options and so may be
  // null.
  if (fieldType == "integer") field.opt = name == "visits_count" ? "NOT NULL default 0" : "";
  fields.push_back(field);
  return {};
}

// Line breaks separate pairs just as "&" does. The first pair with the name wins, and a part
// without "=" is passed over.
std::string PostedFormValue(const std::string& body, const std::string& name) {
  const std::string text = ReplaceAll(ReplaceAll(body, "\r\n", "&"), "\n", "&");
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t eq = pair.find('=');
    // Plus signs become spaces before decoding; the other way round, a real plus sent as %2B would
    // turn into a space too. "1%2B1+x" gives "1+1 x".
    if (eq != std::string::npos && pair.substr(0, eq) == name)
      return UrlDecode(ReplaceAll(pair.substr(eq + 1), "+", " "));
    start = end + 1;
  }
  return {};
}

// Matches the stored text as DataFieldTag writes it, with name, display and type side by side. A
// field with another display text is left alone, and a second run finds nothing more to change.
std::string WidenOptionFields(std::string fields) {
  for (const char* option : {"1", "2", "3"}) {
    const std::string head = std::string("name=\"option") + option + "\" display=\"Option" + option + "\" type=\"";
    fields = ReplaceFirst(fields, head + "varchar(255)\"", head + "text\"");
  }
  return fields;
}

}  // namespace vlm
