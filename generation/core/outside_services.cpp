/*
 * Holds the one default answer defined outside the class, English search labels as PHP array
 * pairs, and the slot through which callers reach or replace the installed services.
 */
#include "generation/core/outside_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

std::string OutsideServices::BuildSearchLangArray(const std::string&, int) {
  NoteDefaultAnswer("BuildSearchLangArray");
  return "\"Search\"=>\"Search\",\"Results\"=>\"Results\",\"No results\"=>\"No results\",";
}

OutsideServices& outsideServices() { return SlotWithDefault<OutsideServices>().get(); }
OutsideServices* setOutsideServices(OutsideServices* services) {
  return SlotWithDefault<OutsideServices>().set(services);
}

}  // namespace vlm
