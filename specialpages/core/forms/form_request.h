// TRequest: turns the form blocks of one page (or one randomizer entry) into
// working HTML forms. A block in page HTML is
//   "<FORM_BODY>" "<params>" settings "</params>" layout "</FORM_BODY>"
// whose layout holds field links (a hyperlink "%NAME&type=KIND&KEY=value&…%"
// per control) and macros. Each block gets its opening form tag, its error
// area, its validation script, its field controls and its PHP handler; the
// field lists collected on the way feed the handler and the page settings.
// Special page kinds (request, login, newsletter and shop checkout pages) are
// forms as a whole, their settings kept in the page settings store.
#pragma once
#include <set>
#include <string>

#include "specialpages/core/handlers/form_handler_request.h"

namespace vlm {

class Dataset;
class TWebIni;

class TRequest {
 public:
  // Mode true converts a randomizer entry (its form lives in "rnd/" and
  // belongs to no page); DataSet stands on the page being generated.
  TRequest(bool mode, Dataset* dataSet, int option);

  // Every form block of Html converted; PageName is the page's file name
  // (for the handler), Language the page's language name.
  std::string ConvertForms(const std::string& html, int pageType, const std::string& pageName,
                           const std::string& language);

  // Field lists of the current page; later forms of a page keep the labels
  // and types of the earlier ones.
  bool Mode;
  int Option;
  Dataset* DataSet;
  int PageType = -1;
  std::string Language;
  std::string CountryDefault;
  std::string FieldLabels;  // "name"=>"label", each followed by ","
  std::string FieldTypes;   // "name"=>"varchar(255)" or "text", each followed by ","
  std::string FormId;
  std::string RequiredFields;  // 'name', each followed by ","
  bool HasUpload = false;
  std::string UploadFields;  // required file fields, as RequiredFields
  std::string Scripts;       // date picker and multi-upload script text
  std::string FirstEmailField;
  std::string EmailFields;  // as RequiredFields
  std::string RelPrefix;    // "../" + page folder, "" at the site root
  bool Visual = false;

  // The field converters: each converts the first link of its kind in Block.
  std::string ConvertEditField(const std::string& block, bool password);
  std::string ConvertMemoField(const std::string& block);
  std::string ConvertCheckField(const std::string& block);
  std::string ConvertRadioField(const std::string& block);
  std::string ConvertListField(const std::string& block, const std::string& marker);
  std::string ConvertDatePickerField(const std::string& block);
  std::string ConvertFileField(const std::string& block);
  std::string ConvertHiddenField(const std::string& block);
  std::string ConvertFormButton(const std::string& block, const std::string& marker);
  std::string ConvertImageButton(const std::string& block);
  void AddFormDatePickers();
  void AddMultiUpload();
  // Every field of a block, in the order the converters must run. Kind is
  // the block's form kind (request forms set up the visual form extras).
  std::string ConvertFields(const std::string& block, int kind);

 private:
  // What the kind steps of one block share.
  struct Block {
    std::string settings;  // the decoded settings text
    int kind = 0;
    int pageId = 0;
    int settingsBlockId = 0;  // page settings block of the special page kinds, 0 for none
    int linked = 0;
    std::string folder;      // page folder, "rnd/" for a randomizer entry
    std::string scriptName;  // the request handler's file
    std::string formName;
    std::string openTag;
    std::string pageName;
  };
  std::string ConvertFormBlock(const std::string& html, const std::string& pageName);
  // Wanted, or Wanted with a number when an earlier form of the page has it.
  std::string UnusedFormId(const std::string& wanted);
  std::string WrapFormBlock(const std::string& html, const std::string& openTag);
  std::string OpeningTag(const Block& block, const std::string& action, const std::string& method) const;
  void ConvertCheckout(std::string& html, const Block& block);
  void ConvertRequest(std::string& html, Block& block);
  void ConvertNewsletter(std::string& html, Block& block);
  void ConvertLogin(std::string& html, const Block& block);
  // The template section with its form id, into the head (a randomizer
  // entry: behind its "<body>").
  void PlaceScript(std::string& html, const std::string& sectionName) const;
  bool UsesCaptcha(const std::string& html, const Block& block) const;
  void InsertCaptcha(std::string& html, const std::string& imageUrl) const;
  void WriteBlockSetting(int blockId, const std::string& key, const std::string& value) const;
  // What the form's handler is given.
  FormHandlerRequest HandlerRequest(const Block& block, bool captcha) const;
  // The label and column type entry of a field.
  void AddFieldColumn(const std::string& name, const std::string& label, bool memo);
  // A field's list entries: its label and type, and its name among the
  // required fields when its "required" is exactly "TRUE" (returned).
  bool ListField(const std::string& link, const std::string& name, bool memo);
  void AddListed(std::string& list, const std::string& name);
  std::string TagCloser() const;
  // An attribute without value (" required", "CHECKED"); XHTML, which allows
  // none, gets it with its name as value.
  std::string BooleanAttribute(const std::string& name) const;
  std::string Section(const std::string& name) const;

  TWebIni* settings_;
  std::string pageName_;
  std::set<std::string> pageFormIds_;  // the ids the page's forms got so far
};

}  // namespace vlm
