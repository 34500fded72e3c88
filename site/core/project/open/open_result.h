// The result codes of opening a project and the messages shown for them.
#pragma once
#include <string>

namespace vlm {

enum ProjectOpenResult : int {
  kOpenCloseFailed = -1,     // closing the previous project raised an error
  kOpenNotFound = 1,         // the project folder does not exist
  kOpenAttachFailed = 3,     // attaching the page-table file raised an error
  kOpenTableUnreadable = 7,  // the page table cannot be opened, also not from its backups
  kOpenNoLayout = 8,         // kept for its message; nothing produces it
  kOpenNoTableFile = 9,      // the folder holds no "Web.xml"
  kOpenCancelled = 10,       // the start dialog was closed or its new project cancelled
  kOpenNewProject = 11,      // a new project was made from the start dialog
  kOpenReadOnly = 12,        // the project folder cannot be written
  kOpenOk = 127,
};

// The message for a code; empty for the codes that show none (10, 11, 127).
std::string OpenErrorText(int code);
// Shows the code's message in a plain message box (nothing for 10, 11, 127).
void ShowOpenError(int code);

}  // namespace vlm
