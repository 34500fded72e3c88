// The packages the back-end unpacks or copies into the site: the mail
// classes, the online editor with its languages, the content builder and the
// media and slideshow libraries. Each goes in again only when the shared
// package's size differs from the size stamped at its last installation.
#pragma once

namespace vlm {

class TWebIni;
struct AdminFolders;

void InstallMailer(TWebIni& settings, const AdminFolders& folders);
// Only with USEEDITOR; the editor type decides package and test file.
void InstallEditorFiles(TWebIni& settings, const AdminFolders& folders);
// CONTENTBUILDER (and CONTENTBUILDER_FULL) packages of the editable pages.
void InstallContentBuilder(TWebIni& settings, const AdminFolders& folders);
void InstallMediaLibrary(TWebIni& settings, const AdminFolders& folders);
void InstallSlideshowLibrary(TWebIni& settings, const AdminFolders& folders);

}  // namespace vlm
