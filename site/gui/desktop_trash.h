// The desktop's trash as the place a restore's safety copy goes to, so the
// user can still take files back from it.
#pragma once
#include "site/core/ports/project_ports.h"

namespace vlm {

class DesktopTrash final : public TrashPort {
 public:
  // False when the desktop has no trash for the folder; the folder then stays.
  bool MoveToTrash(const std::string& folder) override;
};

}  // namespace vlm
