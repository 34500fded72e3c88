/*
 * Supplies the default text factory, whose Run tells the user that the step is unavailable and
 * leaves the request unchanged, and the slot through which another port takes its place.
 */
#include "imaging/core/factory/text_factory_port.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

const char* StepName(TextFactoryMode mode) {
  switch (mode) {
    case TextFactoryMode::kText: return "Add Text";
    case TextFactoryMode::kBlend: return "Blend";
    case TextFactoryMode::kCrop: return "Crop";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

}  // namespace

TextFactoryOutcome TextFactoryPort::Run(TextFactoryRequest& request) {
  SayNotInThisVersion(StepName(request.mode));
  return TextFactoryOutcome::kUnavailable;
}

TextFactoryPort& textFactory() { return SlotWithDefault<TextFactoryPort>().get(); }
TextFactoryPort* setTextFactory(TextFactoryPort* port) { return SlotWithDefault<TextFactoryPort>().set(port); }

// One rectangle, shared through the reference: an assignment by one caller is what the next one
// reads.
PictureRect& LastCropRect() {
  static PictureRect rect{-1, 0, 0, 0};
  return rect;
}

}  // namespace vlm
