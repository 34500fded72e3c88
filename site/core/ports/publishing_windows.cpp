/*
 * One slot serves both calls, so the main window's commands reach the publishing windows without
 * depending on their subsystem.
 */
#include "site/core/ports/publishing_windows.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

PublishingWindows& publishingWindows() { return SlotWithDefault<PublishingWindows>().get(); }
PublishingWindows* setPublishingWindows(PublishingWindows* windows) {
  return SlotWithDefault<PublishingWindows>().set(windows);
}

}  // namespace vlm
