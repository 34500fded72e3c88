// How the image factory reaches the text factory, the layer editor in which
// a text is placed on the picture, a second picture blended over it or a
// crop rectangle chosen. Until the text factory is installed, each step says
// that it is not in this version yet.
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

class TIFIni;

enum class TextFactoryMode { kText, kBlend, kCrop };

struct TextFactoryRequest {
  TextFactoryMode mode = TextFactoryMode::kText;
  Picture picture;             // a copy of the work picture; the result on acceptance
  TIFIni* settings = nullptr;  // the image factory's settings; the TF_ keys live there
  std::string title;
  int helpTopic = 0;
  PictureRect rect;  // where the text layer or the crop rectangle starts
};

enum class TextFactoryOutcome { kAccepted, kCancelled, kUnavailable };

class TextFactoryPort {
 public:
  virtual ~TextFactoryPort() = default;
  // Shows the editor modally on the request's picture; on acceptance the
  // picture is the flattened (or cropped) result.
  virtual TextFactoryOutcome Run(TextFactoryRequest& request);
};

TextFactoryPort& textFactory();
TextFactoryPort* setTextFactory(TextFactoryPort* port);  // nullptr: the stand-in

// The last rectangle cropped in the text factory (left, top, right, bottom);
// left −1 means none. The image factory's openers clear it.
PictureRect& LastCropRect();

}  // namespace vlm
