/*
 * Gives access to the installed image factory services, with getter and setter sharing one slot
 * chosen by type.
 */
#include "site/core/ports/image_factory_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

ImageFactoryServices& imageFactoryServices() { return SlotWithDefault<ImageFactoryServices>().get(); }
ImageFactoryServices* setImageFactoryServices(ImageFactoryServices* services) {
  return SlotWithDefault<ImageFactoryServices>().set(services);
}

}  // namespace vlm
