// Date pickers, file fields and the date-picker and multi-upload extras of
// visual forms.
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_extras.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/language_table.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {

// The date picker's option pairs of a language from presets/cal_set_jquery.txt
// (".uni" in UTF-8 projects), followed by "," when there are any.
std::string DatePickerLanguage(const TWebIni* settings, const std::string& language) {
  // English needs no option pairs, and neither does a missing language, so the file is not read
  // for them.
  if (language.empty() || language == "English") return {};
  const bool utf8 = settings != nullptr && settings->UNICODE2;
  const std::string file = ProgramFolder() + "presets/cal_set_jquery.txt" + (utf8 ? ".uni" : "");
  const std::string options = ReadFileSection(file, GetLanguageCode(language, true), true);
  // The comma lets callers append further options directly; an empty result has none, so the list
  // cannot start with a comma.
  return options.empty() ? options : options + ",";
}

}  // namespace

std::string TRequest::ConvertDatePickerField(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=dpicker");
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  const bool required = ListField(link, name, false);
  // The class "dp_" plus the name ties the input to its script, which gets the same text for %ID%.
  // The trailing space matters because further attributes are appended directly.
  std::string classText = "class=\"input1 dp_" + name + "\" ";
  if (const std::string width = LinkValue(link, "width"); !width.empty())
    classText += "style=\"width:" + width + "px\" ";
  std::string events = EventsOf(link);
  // Has to run before both texts go into the tag, since a browser keeps just the first of two
  // style attributes.
  MergeEventStyle(classText, events);
  const std::string preset = LinkText(link, "defaultval");
  std::string format = LinkText(link, "format");
  if (format == "d-m-y") format.clear();

  std::string control = "<input " + classText + "type=\"text\" name=\"" + name + "\" ";
  // "TODAY" is a keyword and not a date, so the input starts empty and the word is handled in the
  // script options below.
  control += preset.empty() || preset == "TODAY" ? " value=\"\"" : " value=\"" + HtmlAttributeValue(preset) + "\"";
  control += MaxLengthAttribute(link) + events + NamingAttributes(link) + TagCloser();
  if (required) control += HintArea(FormId, name);

  std::string options = DatePickerLanguage(settings_, LinkText(link, "language"));
  if (preset == "TODAY") options += "currentText:'Now',";
  // The format comes last and ends without a comma. With no language, the preset "TODAY" and the
  // format "dd.mm.yy", the options are currentText:'Now',dateFormat:'dd.mm.yy'.
  options += "dateFormat:'" + (format.empty() ? std::string("d-m-y") : format) + "'";
  // Scripts gathers the code of the form's fields; ConvertFormBlock empties it before a block and
  // puts the sum into the page head afterwards.
  Scripts += ReplaceAll(ReplaceAll(Section("DATEPICKER"), "%ID%", "dp_" + name), "%PARAMS%", options);
  if (settings_ != nullptr) InstallJqueryPlus(settings_->ProjectFolder());
  return ReplaceAll(block, link, control);
}

// Sets up pickers for the form as a whole, with language and date format taken from the page and
// not from a field's link. Without a data set the language is empty and no language pairs are
// added.
void TRequest::AddFormDatePickers() {
  const std::string language = DataSet != nullptr ? GetPageLanguageKey(DataSet) : std::string();
  std::string options = DatePickerLanguage(settings_, language);
  options += "currentText:'Now',";
  const std::string format =
      settings_ != nullptr ? settings_->GetJsDateFormat(codepage::Utf8ToUtf16(language)) : std::string("mm/dd/yy");
  // The jQuery UI date picker uses "mm/dd/yy" by default, so that format is not passed.
  if (format != "mm/dd/yy") options += "dateFormat:'" + format + "'";
  Scripts += ReplaceAll(Section("DATEPICKER_FORMS"), "%PARAMS%", options);
  if (settings_ != nullptr) InstallJqueryPlus(settings_->ProjectFolder());
}

void TRequest::AddMultiUpload() {
  HasUpload = true;
  Scripts += Section("MULTIUPLOAD_FORM");
}

std::string TRequest::ConvertFileField(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=file");
  if (link.empty()) return block;
  // OpeningTag runs after the fields are converted and reads this flag to force
  // multipart/form-data, whatever ENCTYPE the settings hold. Without that encoding a browser sends
  // the file's name but not its content.
  HasUpload = true;
  const std::string name = FieldNameOf(link);
  AddFieldColumn(name, name, false);
  // The comparison is exact, so "true" or "1" leaves the field optional. Just required file fields
  // enter UploadFields here.
  if (LinkValue(link, "required") == "TRUE") {
    AddListed(RequiredFields, name);
    AddListed(UploadFields, name);
  }
  std::string classText = "class=\"input1\" ";
  if (const std::string width = LinkValue(link, "width"); !width.empty())
    classText += "style=\"width:" + width + "px\"";
  const std::string events = EventsOf(link);
  std::string control;
  // The multiple variant has the fixed id "multi" and is followed by the template's MULTIUPLOAD
  // section.
  if (LinkFlag(link, "multiple"))
    control = "<input " + classText + " type=\"file\"  id=\"multi\" name=\"" + name + "\"" + events +
              NamingAttributes(link) + TagCloser() + "\r\n\r\n" + Section("MULTIUPLOAD");
  else
    control = "<input " + classText + " type=\"file\"  name=\"" + name + "\"" + events + NamingAttributes(link) +
              TagCloser() + "\r\n";
  // Written for optional files as well, unlike the date field's hint area.
  control += HintArea(FormId, name);
  return ReplaceAll(block, link, control);
}

}  // namespace vlm
