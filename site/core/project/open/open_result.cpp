/*
 * Turns the result code of an open into the user's message; an empty text means there is nothing
 * to tell, and ShowOpenError then shows no box.
 */
#include "site/core/project/open/open_result.h"

#include "foundation/core/ports/message_sink.h"

namespace vlm {

std::string OpenErrorText(int code) {
  switch (code) {
    case kOpenNotFound: return "Project not found or not accessible";
    case kOpenAttachFailed: return "Project database error. Cannot open database";
    case kOpenTableUnreadable: return "Active database error";
    case kOpenNoLayout: return "Misssing screen lay-out in project";
    case kOpenNoTableFile: return "Missing Database File in project";
    case kOpenReadOnly: return "Project Directory is Read Only";
    case kOpenCancelled:
    case kOpenNewProject:
    case kOpenOk: return "";
    // Codes without a case keep their number: kOpenCloseFailed gives "Unknown error [-1]".
    default: return "Unknown error [" + std::to_string(code) + "]";
  }
}

void ShowOpenError(int code) {
  const std::string text = OpenErrorText(code);
  if (!text.empty()) ShowMessage(text);
}

}  // namespace vlm
