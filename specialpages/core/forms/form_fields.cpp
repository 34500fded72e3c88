// The field lists of a form and the order in which its fields convert.
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_html.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {}  // namespace

// settings_ holds whatever WebIni() gives at construction and may be null, so the methods test it
// before use and fall back to plain HTML or empty folders.
TRequest::TRequest(bool mode, Dataset* dataSet, int option)
    : Mode(mode), Option(option), DataSet(dataSet), settings_(WebIni()) {}

std::string TRequest::TagCloser() const { return settings_ != nullptr && settings_->IsXhtml() ? " />" : ">"; }

std::string TRequest::BooleanAttribute(const std::string& name) const {
  // Without XHTML the name goes out unchanged, case included. With it, "CHECKED" becomes
  // checked="checked".
  if (settings_ == nullptr || !settings_->IsXhtml()) return name;
  const std::string lower = LowerAscii(name);
  return lower + "=\"" + lower + "\"";
}

std::string TRequest::Section(const std::string& name) const {
  // With no settings there is no template or project folder to look in, so an empty template
  // folder is passed and the project folder argument is left off.
  if (settings_ == nullptr) return GetSiteIniSection("", ProgramFolder(), name);
  return GetSiteIniSection(settings_->projectTemplateFolder, ProgramFolder(), name, settings_->ProjectFolder());
}

// Names and labels reach the handler inside PHP string literals: single
// quotes in the name lists, double quotes in the label and type arrays.
void TRequest::AddListed(std::string& list, const std::string& name) { list += "'" + PhpSingleQuoted(name) + "',"; }

void TRequest::AddFieldColumn(const std::string& name, const std::string& label, bool memo) {
  // Both arrays use the same escaped key, so a field's label and column type can be matched by
  // name. Quotes in the label turn into character references before the PHP escaping. A field
  // "email" without a label adds "email"=>"email", to the labels and "email"=>"varchar(255)", to
  // the types.
  const std::string key = PhpDoubleQuoted(name);
  FieldLabels += "\"" + key + "\"=>\"" + PhpDoubleQuoted(QuotesToCharRefs(label.empty() ? name : label)) + "\",";
  FieldTypes += "\"" + key + "\"=>\"" + (memo ? "text" : "varchar(255)") + "\",";
}

bool TRequest::ListField(const std::string& link, const std::string& name, bool memo) {
  const bool required = LinkValue(link, "required") == "TRUE";
  if (required) AddListed(RequiredFields, name);
  AddFieldColumn(name, LinkText(link, "friendlyname"), memo);
  return required;
}

std::string TRequest::ConvertFields(const std::string& block, int kind) {
  std::string text = block;
  // Each converter takes the first link of its kind; a marker outside any
  // link is dropped so the loop always ends.
  const auto each = [&text](const std::string& marker, const auto& convert) {
    while (ContainsNoCase(text, marker)) {
      std::string converted = convert(text);
      if (converted == text) converted = ReplaceFirstNoCase(text, marker, "");
      text = std::move(converted);
    }
  };
  // Folding reset and submit links into the form button kind first lets one converter serve them
  // all. The sequence of calls from here on also sets the order of the field lists: by kind of
  // field, not by place in the layout.
  for (const char* plain : {"&type=reset", "&type=submit"}) text = ReplaceAllCases(text, plain, "&type=formbutton");
  for (const char* marker : {"&type=formbutton", "&type=RESET", "&type=SUBMIT"})
    each(marker, [&](const std::string& t) { return ConvertFormButton(t, marker); });
  each("&type=button", [&](const std::string& t) { return ConvertImageButton(t); });
  each("&type=edit", [&](const std::string& t) { return ConvertEditField(t, false); });
  each("&type=password", [&](const std::string& t) { return ConvertEditField(t, true); });
  each("&type=list", [&](const std::string& t) { return ConvertListField(t, "&type=list"); });
  // Kind -1 is the only one that gets the visual extras. The class names are looked for before the
  // date picker and file links below are converted, so they are found only in markup already
  // present at this point. When Visual is set for kind -1, those links are not converted here at
  // all.
  const bool visualExtras = kind == -1;
  if (visualExtras && text.find("class=\"dp_date") != std::string::npos) AddFormDatePickers();
  if (visualExtras && text.find("class=\"file_upload") != std::string::npos) AddMultiUpload();
  if (!visualExtras || !Visual) {
    each("&type=dpicker", [&](const std::string& t) { return ConvertDatePickerField(t); });
    each("&type=file", [&](const std::string& t) { return ConvertFileField(t); });
  }
  // Date and time parts are drop-down lists too; the marker tells the shared converter which link
  // to look for.
  each("&type=date", [&](const std::string& t) { return ConvertListField(t, "&type=date"); });
  each("&type=time", [&](const std::string& t) { return ConvertListField(t, "&type=time"); });
  each("&type=radio", [&](const std::string& t) { return ConvertRadioField(t); });
  each("&type=check", [&](const std::string& t) { return ConvertCheckField(t); });
  each("&type=memo", [&](const std::string& t) { return ConvertMemoField(t); });
  // The closing "&" means that another key must follow the type: "&type=hidden&value=1" matches, a
  // link that ends right after "hidden" does not.
  each("&type=HIDDEN&", [&](const std::string& t) { return ConvertHiddenField(t); });
  return text;
}

}  // namespace vlm
