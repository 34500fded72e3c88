/*
 * Hands out and swaps the current images wizard through one slot that both functions share.
 */
#include "commands/core/images/images_wizard_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

ImagesWizardPort& imagesWizard() { return SlotWithDefault<ImagesWizardPort>().get(); }
ImagesWizardPort* setImagesWizard(ImagesWizardPort* port) { return SlotWithDefault<ImagesWizardPort>().set(port); }

}  // namespace vlm
