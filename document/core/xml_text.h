// The little XML the page document form needs: a byte-exact writer with
// attributes in the order they are given.
#pragma once
#include <string>
#include <string_view>

#include "document/core/style_sheet.h"

namespace vlm::richdoc {

class XmlWriter {
 public:
  void Open(std::string_view name);
  void Attr(std::string_view name, std::string_view value);
  // Texts XML cannot carry go as name + "64" in Base64; empty texts are left out.
  void TextAttr(std::string_view name, std::string_view value);
  void IntAttr(std::string_view name, int value, int omitted = 0);
  void BoolAttr(std::string_view name, bool value, bool omitted = false);
  void ColourAttr(std::string_view name, Colour value, Colour omitted = kNoColour);
  // Ends the start tag with "/>" and a line end.
  void CloseEmpty();
  // Ends the start tag with ">" (and a line end when children follow).
  void CloseStart(bool lineEnd);
  // Element content; the caller checks IsXmlSafe first.
  void Content(std::string_view text);
  void End(std::string_view name);

  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

}  // namespace vlm::richdoc
