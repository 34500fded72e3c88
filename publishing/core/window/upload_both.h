// The "Both" target: the upload goes to the target UPLOADTODIR names, then
// the list is rebuilt for the other target and sent there too; UPLOADTODIR
// keeps its value.
#pragma once

namespace vlm {

class UploadSession;

// True when both runs sent every listed file.
bool UploadToBothTargets(UploadSession& session);

}  // namespace vlm
