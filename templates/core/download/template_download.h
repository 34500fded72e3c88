// Fetching a template style from the template server into the store: the
// package and its screenshot, unpacked into the style folder, its old text
// sizes enlarged and the style recorded in the user template list.
#pragma once
#include <functional>
#include <string>

namespace vlm {

class Progress;

// The outcome of DownloadTemplate.
inline constexpr const char* kDownloadOk = "OK";
inline constexpr const char* kDownloadMissing = "missing";
inline constexpr const char* kDownloadAuth = "auth";
inline constexpr const char* kDownloadUnknown = "unknown";

// The template server's address without a final "/" (a setting of data/paths.ini).
std::string TemplateServerBase();

// <server>/templates5/<template>/<style>/<file>
std::string TemplateServerUrl(const std::string& templateName, const std::string& styleName, const std::string& file);

// Fetches the package into <program>temp/template.zip and, when it is one,
// the screenshot into temp/screenshot.jpg. Status becomes one of the
// outcomes above; without an open project nothing is fetched and Status
// stays as it was.
void DownloadTemplate(const std::string& templateName, const std::string& styleName,
                      const std::function<void(int percent)>& onProgress, std::string& status,
                      const std::function<bool()>& stopRequested = {});

// Makes sure the style is in the store; true when a package was fetched and
// unpacked now. Template and style are lower-cased. With useLocalCopy a
// style the server does not list is taken from the store, else from the
// open project's template copy, else the default template is used (and the
// three texts say so). Progress shows in `gallery` when given, else in the
// progress window, whose cancel flag stops the transfer. Failures are told
// to the user and leave the style folder as it was (a folder made for the
// download goes again).
bool EnsureTemplateDownloaded(Progress* gallery, bool useLocalCopy, std::string& templateName, std::string& styleName,
                              std::string& folder);

}  // namespace vlm
