// The social network widget: one of the network's widgets (like button,
// comments, face pile, like box, or a further type the template file lists)
// followed by the network's script loader, from plugins/facebook.ini.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The network's pages the dialog opens for the user.
inline constexpr const char* kSocialAppSetupUrl = "https://developers.facebook.com/apps/";
inline constexpr const char* kSocialPageCreateUrl = "https://www.facebook.com/pages/create/";

// The widget's HTML and the script loader for a "%FACEBOOK&type=PLUGIN&..."
// marker, with the templates of Templates (the text of facebook.ini). An
// application id or language code that is not of the network's form is
// left out (the language falls back to "en_US"); every other value reaches
// the page escaped for its attribute. A missing block gives an empty part.
std::string GenerateFacebookPlugin(const std::string& marker, const std::string& templates);

// The network's id forms: an application or page id of digits, a language
// code such as "en_US".
bool IsSocialNumericId(std::string_view id);
bool IsSocialLocale(std::string_view locale);

// facebook.ini of the program folder.
std::string SocialTemplatesFile();

}  // namespace vlm
