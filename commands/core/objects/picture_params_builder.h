// A picture's parameter text from what the item properties dialog holds
// after OK, laid over the link's parameters: image map, alternative text,
// title, class, id, the link's and the picture's events, and the CSS of the
// dialog's panels. The values come as a plain record, so the rules are
// tested without widgets.
#pragma once
#include <string>

namespace vlm {

struct PictureDialogValues {
  std::string imageMap;                  // the map markup, line breaks allowed
  std::string alt, title, cssClass, id;  // the page's 8-bit text
  std::string linkEvents, imageEvents;
  std::string radiusCss, marginCss, shadowCss, transformCss, transitionsCss, borderCss;
  int floatCode = 0;  // 0 none, 1 left, 2 right
};

struct BuiltPictureParams {
  std::string params;
  std::string floatValue;  // "none", "left" or "right"
};

// LinkParams: the link's parameters (BuildLinkParams); OldTag: the tag the
// picture had before the dialog, whose "more_thumbs=" list it never changes.
BuiltPictureParams BuildPictureParams(const std::string& linkParams, const PictureDialogValues& values,
                                      const std::string& oldTag);

}  // namespace vlm
