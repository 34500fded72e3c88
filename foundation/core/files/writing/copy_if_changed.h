// Copying a file only when the target differs, so that copies made on every
// open or build (scripts, template pictures) keep their file time and are
// not uploaded again.
#pragma once
#include <string>

namespace vlm {

// Dest is compared with Source (sizes first, then bytes) and replaced through
// the atomic writer only when they differ; Dest's folder is created when
// missing. True when Dest now holds Source's bytes (copied or equal already);
// false when Source is missing or unreadable or Dest cannot be written, the
// old Dest then intact.
bool CopyFileIfChanged(const std::string& source, const std::string& dest);
// Source copied over Dest when Dest is missing or its size differs (installed
// site scripts and data files, whose copies the site may change in place
// keeping their size, are left alone otherwise). A missing Source copies
// nothing. True when a copy was made.
bool CopyFileIfSizeDiffers(const std::string& source, const std::string& dest);

}  // namespace vlm
