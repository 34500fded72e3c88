// The rich-text editor the user is working in, for dialogs that act on "the
// page being edited" without being handed an editor (the internal link
// picker lists its hidden layers). The main page editor is registered for
// its whole life; a mini editor while its dialog is open, ahead of the main
// one. Page builds never read it.
#pragma once

namespace vlm::editor {

class IEditor;

// The editor registered last and still alive; null when none is open.
const IEditor* ActiveEditor();

// Registers an editor as the active one for the registration's lifetime.
class ActiveEditorRegistration {
 public:
  explicit ActiveEditorRegistration(const IEditor& editor);
  ~ActiveEditorRegistration();
  ActiveEditorRegistration(const ActiveEditorRegistration&) = delete;
  ActiveEditorRegistration& operator=(const ActiveEditorRegistration&) = delete;

 private:
  const IEditor& editor_;
};

}  // namespace vlm::editor
