// What the gallery says about the selected style: installed (and in which
// version), outdated, packed only or missing, with the OK button's caption
// that fits ("Ok", "Download" or "Unzip") and the style's options.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kGalleryOk = "Ok";
inline constexpr const char* kGalleryDownload = "Download";
inline constexpr const char* kGalleryUnzip = "Unzip";

struct GalleryProjectTemplate {
  std::string templateName;  // WEBDEFTEMPLATE
  std::string styleName;     // WEBDEFTEMPLATESTYLE
  int version = 0;           // WEBDEFTEMPLATE_VERSION
};

struct GalleryStyleState {
  std::string text;  // the state and the style's options
  std::string okCaption;
};

// The installed version of a style as the user template list records it;
// read from the style's site.ini (and written into the list) when the list
// says 0. A style the list lacks gives 0 with noAdd, else it is added.
int GetUserTemplateVersion(std::string& userList, const std::string& templateName, const std::string& styleName,
                           bool noAdd);

// The state of a style of the store, for the project's template or another.
GalleryStyleState TemplateStyleState(const std::string& templateName, const std::string& styleName,
                                     const GalleryProjectTemplate& project, const std::string& serverList,
                                     std::string& userList);

// Text, then the INFO text (when given), then the options the entry's
// fields name ("Style Options:  " and the labels).
std::string TemplateDescription(const std::string& entry, const std::string& text, const std::string& info);

}  // namespace vlm
