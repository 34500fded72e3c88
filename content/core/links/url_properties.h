// A link's parameter text read into the fields the link, pop-up and item
// dialogs show. Texts are UTF-8; the chunks kept "with markers" hold their
// key and closing "&" ("&CAPTION=Hi&") so GetPopupParams writes them back
// exactly as they were read.
#pragma once
#include <string>

namespace vlm {

class TM_Url_properties {
 public:
  // Charset is the page's character set; Utf8 that the project writes UTF-8.
  TM_Url_properties(std::string params, int charset, bool utf8);

  // "&POPPARAMS=" + PopParams and the pop-up chunks as read; two chunks meet
  // as "&&", which the link writers expect.
  std::string GetPopupParams() const;

  std::string Params;
  std::string Html;
  std::string MaxHeightP, MaxWidthP, MaxHeightT, MaxWidthT;
  int Charset = 0;
  bool Utf8 = false;
  std::string Events;
  bool IsViewerLink = false;
  int LinkType = 0;
  std::string Title;
  std::string Id;
  std::string Url;
  std::string Target;  // without quotes, lower case; "" when written without quotes
  std::string PopParams;
  std::string PopCloseTime;
  std::string Caption;
  int LinkId = 0;        // set by the link dialog
  std::string PagePath;  // set by the link dialog
};

}  // namespace vlm
