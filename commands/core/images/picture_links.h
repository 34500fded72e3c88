// The link tags the images plugin gives its pictures: the caption tag of a
// plain picture, the pop-up link of a thumbnail by its pop-up kind, and the
// picture box class merged into a picture's class list.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// A caption or link for a tag: every character but letters, digits and "_"
// as "%" and two hex digits.
std::string EscapeTagText(std::string_view text);

// The caption of a pop-up link: cut before "_vlm_", escaped; "" when
// captions are off.
std::string PopupCaption(std::string_view caption, bool captionsOn);

struct PopupLinkInput {
  std::string target;   // "../extimages/" + file, or the picture's own file when shared
  std::string caption;  // escaped
  bool slideshow = false;
  int popupWidth = 0, popupHeight = 0;  // of the pop-up picture
  int boxHeight = 0, boxWidth = 0;      // the settings' pop-up box
  std::string library;
  std::string advanced;               // the advanced block's text
  std::string slideshowNumber = "0";  // "LB…" with a library
  std::string pictureClass;
};

// The pop-up link tag of Part kind in the advanced block, then the
// slideshow number ("LID=" with a library, else "ID=") and the classes.
std::string PopupLinkTag(const PopupLinkInput& in);

// The tag of a picture without a pop-up.
std::string PlainPictureTag(std::string_view link, std::string_view escapedCaption, bool captionTag,
                            std::string_view pictureClass);

// The class list with its "imabox…" word exchanged for NewClass (or NewClass
// added); without a new class the "imabox…" word is removed.
std::string MergeImageboxClass(std::string_view classes, std::string_view newClass);

}  // namespace vlm
