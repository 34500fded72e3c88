// What the form converter hands a form's PHP handler: the form's identity,
// its settings text and the field lists collected while its fields converted.
#pragma once
#include <string>

namespace vlm {

struct FormHandlerRequest {
  std::string folder;     // the page folder in the web folder ("rnd/" for a randomizer entry)
  std::string relPrefix;  // "../" + the page folder, "" at the site root
  bool randomizer = false;
  bool captcha = false;
  int kind = 0;  // -1 request form, 2 request page, -2 newsletter form, 3 newsletter page
  int pageId = 0;
  std::string fieldTypes, fieldLabels, uploadFields;  // each entry followed by ","
  std::string requiredFields, emailFields;            // the last "," already cut
  std::string firstEmailField;
  std::string settings;    // the form's decoded settings text
  std::string scriptName;  // the request handler's file name
  std::string pageName;    // the page's file name
  std::string formId;
};

}  // namespace vlm
