// Whether the update unpacker is at work: it holds a local socket named
// "vltools" (or "VlUpdate", its older name) in the runtime folder while it
// replaces the program's files.
#pragma once
#include <QString>

namespace vlm::ipc {

inline constexpr const char* kUnpackerSocketName = "vltools";
inline constexpr const char* kOldUnpackerSocketName = "VlUpdate";

// True when something answers on one of the unpacker's sockets in `folder`.
bool UnpackerRunning(const QString& folder);

}  // namespace vlm::ipc
