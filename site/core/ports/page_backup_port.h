// Where a posted page's content goes to be backed up. The project's backup
// routine installs its implementation; the headless default keeps nothing.
#pragma once
#include <string>

namespace vlm {

class PageBackupPort {
 public:
  virtual ~PageBackupPort() = default;
  // The stored page document (W_PAGE bytes) of the record with PageId, as
  // it is being posted.
  virtual void BackupPage(int pageId, const std::string& documentBytes) {}
};

PageBackupPort& pageBackupPort();
PageBackupPort* setPageBackupPort(PageBackupPort* port);  // nullptr: back to the default

}  // namespace vlm
