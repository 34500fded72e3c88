// The image factory's way into the text factory: the editor shown modally on
// a copy of the work picture, the flattened or cropped picture handed back.
#pragma once
#include "imaging/core/factory/text_factory_port.h"

namespace vlm {

class TextFactoryDialogPort : public TextFactoryPort {
 public:
  TextFactoryOutcome Run(TextFactoryRequest& request) override;
};

}  // namespace vlm
