// The site replace run: sets one column of many page records at once, or,
// for the page content, replaces a text on each matching page in the page
// editor (and optionally inside its objects' parameters).
#pragma once
#include <functional>
#include <string>

#include "commands/core/replace/replace_request.h"
#include "editor/core/api/editor.h"

namespace vlm {

class Dataset;

// How the replace reaches a page in the editor.
class PageEditorAccess {
 public:
  virtual ~PageEditorAccess() = default;
  // Shows the page in the editor with its record in edit; null when the
  // editor cannot take it.
  virtual editor::IEditor* OpenPage(int pageId) = 0;
  // Posts the page's record, which saves the editor's content into it.
  virtual void PostPage() = 0;
  // Shows the page that was shown before the run.
  virtual void ShowPage(int pageId) = 0;
};

struct ReplaceOutcome {
  int count = 0;
  std::string error;  // empty when the run completed
};

struct ReplaceRun {
  bool projectUtf8 = true;
  PageEditorAccess* editors = nullptr;  // needed for the page content only
  std::function<void(int done, int total)> progress;
};

// Changes go through the page table's posting rules (each changed record is
// marked changed). An error ends the run; what was changed before it stays,
// and no record is left in edit.
ReplaceOutcome RunSiteReplace(Dataset& pages, const ReplaceRequest& request, const ReplaceRun& run);

// The message after a run: the count, or the count and the error.
std::string ReplaceOutcomeText(const ReplaceOutcome& outcome);

}  // namespace vlm
