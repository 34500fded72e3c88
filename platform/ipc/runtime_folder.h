// The user's runtime folder ($XDG_RUNTIME_DIR, else a private folder Qt
// makes), where the lock and the sockets of the program and the update
// programs live.
#pragma once
#include <QString>

namespace vlm::ipc {

// Ends without a separator; the folder exists.
QString RuntimeFolder();
// RuntimeFolder() + "/" + name: the full name of a lock or socket, so no
// other user's socket of that name is ever reached.
QString RuntimePath(const QString& name);

}  // namespace vlm::ipc
