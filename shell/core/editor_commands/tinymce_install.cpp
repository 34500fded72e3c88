/*
 * Unpacks an archive into a temp folder under the program folder, picks out the part that belongs
 * to the editor and copies it into the project's web/tiny_mce/. Exceptions while copying or
 * deleting are swallowed, so the result is judged by the marker files in the editor folder
 * afterwards. The language pack install takes the same path with its own folder names and ends in
 * a check for the same markers.
 */
#include "shell/core/editor_commands/tinymce_install.h"

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "generation/core/upload/upload_filter.h"

namespace vlm {
namespace {

constexpr const char* kInstalled =
    "TinyMce is succesfully installed. Do Full Build and upload to apply changes online!";
constexpr const char* kNotInstalled = "TinyMce is not installed. Try Again!";

// The part to copy, the file inside it whose presence identifies the layout, and the unpacked root
// to delete after copying. All are relative to the unpack folder, and the folders end with "/"
// because names are appended to them directly.
struct Layout {
  const char* folder;
  const char* marker;
  const char* top;
};
// The archive layouts the editor came in over the years, newest last.
constexpr Layout kLayouts[] = {
    {"tinymce/jscripts/tiny_mce/", "tiny_mce.js", "tinymce/"},
    {"jscripts/tiny_mce/", "tiny_mce.js", "jscripts/"},
    {"tinymce/js/tinymce/", "tinymce.min.js", "tinymce/"},
    {"js/tinymce/", "tinymce.min.js", "js/"},
};

std::string UnpackFolder(const TinyMceSources& s) { return s.programFolder + "downloads/temp/"; }
std::string SharedEditorFolder(const TinyMceSources& s) { return s.programFolder + "webtemplates/___shared/tiny_mce/"; }
std::string EditorFolder(const TinyMceSources& s) { return s.projectFolder + "web/tiny_mce/"; }

// Copying errors are left to the check of the installed marker files.
void CopyTree(const std::string& from, const std::string& to) {
  try {
    EnsureFolder(to);
    CopyFolder(from, to, false, "*.*");
  } catch (const std::exception&) {
  }
}

// Deletion errors are dropped, so a failed clean-up does not stop an install.
void RemoveTree(const std::string& folder) {
  try {
    DeleteFolder(folder, true, true);
  } catch (const std::exception&) {
  }
}

}  // namespace

int InstallTinyMce(const TinyMceSources& sources, std::string& message, bool* languagesAdded) {
  message.clear();
  if (languagesAdded) *languagesAdded = false;
  // Both lists are filtered before anything is unpacked, so this has happened even when the
  // install ends as not installed.
  for (const char* history : {"webupload.txt", "webupload_dir.txt"})
    FilterUploadList(sources.projectFolder, history, true, kForgetButtonsAndVanished);
  const std::string archive = sources.archive.empty() ? SharedEditorFolder(sources) + "tinymce.zip" : sources.archive;
  const std::string unpack = UnpackFolder(sources);
  const std::string editor = EditorFolder(sources);
  EnsureFolder(unpack);
  UnzipAll(true, archive, unpack, "Unpacking tiny");
  EnsureFolder(editor);
  for (const Layout& layout : kLayouts) {
    if (!IsFile(unpack + layout.folder + layout.marker)) continue;
    CopyTree(unpack + layout.folder, editor);
    RemoveTree(unpack + layout.top);
    break;
  }
  // Clears tinymce/ also when no layout matched or the match lay under another root.
  RemoveTree(unpack + "tinymce/");
  // The classic layout returns here, ahead of the language step, so languagesAdded stays false for
  // it.
  if (IsFile(editor + "tiny_mce.js")) {
    message = kInstalled;
    return kTinyMceClassic;
  }
  if (!IsFile(editor + "tinymce.min.js")) {
    message = kNotInstalled;
    return kTinyMceNotInstalled;
  }
  if (!sources.picked) {
    UnzipAll(true, SharedEditorFolder(sources) + "tinymce_languages.zip", editor, "Unpacking language pack");
    if (languagesAdded) *languagesAdded = true;
  }
  message = kInstalled;
  return kTinyMceCurrent;
}

// The packs are copied before the editor is looked for, so false means that no marker file lies in
// web/tiny_mce/, with the copy already attempted.
bool InstallTinyMceLanguages(const TinyMceSources& sources, const std::string& archive, std::string& message) {
  const std::string unpack = UnpackFolder(sources);
  const std::string editor = EditorFolder(sources);
  EnsureFolder(unpack);
  UnzipAll(true, archive, unpack, "Unpacking language pack");
  EnsureFolder(editor);
  // The content of tinymce_language_pack/ goes to the editor's root, that of a bare langs/ into
  // its langs/ folder. When both were unpacked, only the first is copied.
  if (IsFolder(unpack + "tinymce_language_pack"))
    CopyTree(unpack + "tinymce_language_pack/", editor);
  else if (IsFolder(unpack + "langs"))
    CopyTree(unpack + "langs/", editor + "langs/");
  RemoveTree(unpack + "tinymce_language_pack/");
  // Either layout of the editor takes language packs.
  if (IsFile(editor + "tiny_mce.js") || IsFile(editor + "tinymce.min.js")) {
    message = "TinyMce language packs succesfully installed.";
    return true;
  }
  message = kNotInstalled;
  return false;
}

}  // namespace vlm
