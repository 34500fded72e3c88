// The PHP list texts the back-end scripts receive from the project settings:
// the site's login forms, editable areas, forms, polls and charsets.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// 'id','id2',… of the login forms; the login-form lists are synchronised first.
std::string GetLoginPageIds(TWebIni& settings);
// 'macro','macro2',… of the editable areas.
std::string GetEditableAreaMacros(const TWebIni& settings);
// 'name'=>'id',… of the request forms / newsletter forms.
std::string GetRequestFormIds(const TWebIni& settings);
std::string GetNewsletterFormIds(const TWebIni& settings);
// ,'poll_id' for every poll of the last build, each with its leading comma.
std::string GetPollTemplateList(const TWebIni& settings);
// "UTF-8" or the HTML charset of every site language, quoted and joined by ",".
std::string GetSiteCharsets(const TWebIni& settings);

}  // namespace vlm
