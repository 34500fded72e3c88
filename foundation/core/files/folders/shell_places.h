// What the desktop shell offers: deleting a folder (optionally into the
// Trash), the user's special folders, and the system version the program
// reports.
#pragma once
#include <string>

namespace vlm {

enum ShellDeleteFlag : int {
  kShellNoConfirmation = 16,  // delete without asking
  kShellAllowUndo = 64,       // move into the Trash instead of deleting
};

// Deletes folder (a trailing "/" removed first) with its contents. Without
// kShellNoConfirmation the user is asked first. With kShellAllowUndo the folder
// goes to the freedesktop Trash ($XDG_DATA_HOME/Trash). Links inside are not
// followed. True when the folder no longer exists afterwards; "" gives false.
bool ShellDeleteFolder(const std::string& folder, int flags);

// Moves a file or folder into the Trash with its ".trashinfo" record. True on success.
bool MoveToTrash(const std::string& path);

// Shell folder ids the program asks for.
enum SpecialFolderId : int {
  kCsidlDesktop = 0x00,
  kCsidlPersonal = 0x05,  // the documents folder
  kCsidlDesktopDirectory = 0x10,
};

// The folder's path ending with "/" (from the XDG user-dirs settings, else
// $HOME/Desktop or $HOME/Documents); "" for ids the system has no folder for.
std::string GetSpecialFolderDir(int csidl);
// The same without the trailing "/".
std::string GetSpecialFolderPath(int csidl);

// The major system version the program reports to its update service.
int GetWindowsMajorVersion();

}  // namespace vlm
