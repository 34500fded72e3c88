// The online editor's installation into a project's web folder: the editor
// archive shipped in the shared folder (or one the user picks) unpacked,
// whichever of its known layouts it has copied into web/tiny_mce/, and its
// language packs.
#pragma once
#include <string>

namespace vlm {

// Results of InstallTinyMce.
enum TinyMceInstalled : int { kTinyMceNotInstalled = 0, kTinyMceClassic = 3, kTinyMceCurrent = 4 };

struct TinyMceSources {
  std::string programFolder;  // ends with "/"
  std::string projectFolder;  // ends with "/"
  // The editor archive; "" for the shared folder's tiny_mce/tinymce.zip.
  std::string archive;
  // Without a picked archive the current layout also gets the shipped
  // language archive.
  bool picked = false;
};

// Cleans both upload histories, unpacks the archive into downloads/temp/ and
// copies the first known layout into web/tiny_mce/. Gives 3 for the classic
// layout, 4 for the current one (then languagesAdded tells whether the
// shipped language packs were unpacked too), 0 with the message otherwise.
int InstallTinyMce(const TinyMceSources& sources, std::string& message, bool* languagesAdded = nullptr);

// Copies the language packs of the archive ("tinymce_language_pack/" or
// "langs/") into web/tiny_mce/; true when the editor is installed there.
bool InstallTinyMceLanguages(const TinyMceSources& sources, const std::string& archive, std::string& message);

}  // namespace vlm
