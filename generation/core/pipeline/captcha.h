// The captcha of the site's forms: the input field of a form, the script in
// the page head, the jQuery UI files some kinds need, and the server script
// with its size picture. The kind is CAPTCHASIZE: a size ("small", "medium",
// "large") for the built-in picture captcha, "sliding captcha" or "recaptcha".
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

class TCaptcha {
 public:
  // The first "%CAPTCHA%" of the form becomes the field between
  // "<!--captcha-->" and "<!--/captcha-->".
  static void InsertCaptchaField(const TWebIni& settings, std::string& html, bool inDiv, const std::string& imageUrl,
                                 const std::string& formName);
  // The kind's script in the head of a page with a captcha field, once.
  static void InsertCaptchaScript(const TWebIni& settings, std::string& html, const std::string& folder,
                                  Dataset& pages);
  // jQuery UI and its theme for the sliding captcha and the pages that use it.
  static void AddJqueryUi(const TWebIni& settings, std::string& html, int pageType, const std::string& folder);
  // The kind's script block for the central administration.
  static std::string GetScriptTemplate(const TWebIni& settings);
  // web/vlm_data/captcha.php filled with the settings, and the size picture.
  static void InstallCaptchaScript(TWebIni& settings);
  // The size picture of CAPTCHASIZE into web/vlm_data/, overwriting.
  static void CopySizeImage(const TWebIni& settings);
};

}  // namespace vlm
