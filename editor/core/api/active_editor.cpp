#include "editor/core/api/active_editor.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vlm::editor {
namespace {

std::mutex registryLock;

// Oldest first; an editor leaves wherever it stands, so a dialog closed out
// of order does not take another editor's place with it.
std::vector<const IEditor*>& Registered() {
  static std::vector<const IEditor*> editors;
  return editors;
}

}  // namespace

const IEditor* ActiveEditor() {
  const std::lock_guard<std::mutex> lock(registryLock);
  return Registered().empty() ? nullptr : Registered().back();
}

ActiveEditorRegistration::ActiveEditorRegistration(const IEditor& editor) : editor_(editor) {
  const std::lock_guard<std::mutex> lock(registryLock);
  Registered().push_back(&editor_);
}

ActiveEditorRegistration::~ActiveEditorRegistration() {
  const std::lock_guard<std::mutex> lock(registryLock);
  std::vector<const IEditor*>& editors = Registered();
  if (const auto at = std::find(editors.rbegin(), editors.rend(), &editor_); at != editors.rend())
    editors.erase(std::next(at).base());
}

}  // namespace vlm::editor
