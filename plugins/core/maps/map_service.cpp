/*
 * Keeps one set of addresses for the whole program, changeable through the returned reference.
 */
#include "plugins/core/maps/map_service.h"

namespace vlm {

MapServiceAddresses& mapService() {
  static MapServiceAddresses addresses;
  return addresses;
}

}  // namespace vlm
