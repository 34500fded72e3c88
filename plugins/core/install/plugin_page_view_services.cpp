/*
 * Answers two page view questions through the plugins: RSS text is simply forwarded, while a
 * randomizer pick builds its request from the area and the site settings and hands styles and
 * flags back to the caller.
 */
#include "plugins/core/install/plugin_page_view_services.h"

#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/rss/rss_widget.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string PluginPageViewServices::RssPhpToScript(const std::string& text) { return vlm::RssPhpToScript(text); }

std::string PluginPageViewServices::PickRandomizerEntry(const std::string& area, const std::string& language,
                                                        const std::string& category, const std::string& pageKey,
                                                        std::string& css, bool& needsSwfObject) {
  const TWebIni* settings = WebIni();
  if (!settings) return {};
  // A language wins over the category: language "en" with category "news" asks for "en".
  const RandomizerRequest request{
      .category = language.empty() ? category : language, .pageKey = pageKey, .identifier = area, .className = area};
  const RandomizerOutput out = vlm::PickRandomizerEntry(request, settings->ProjectFolder());
  css += out.styles;
  // A true already set by the caller is kept, so one flag can serve several calls.
  needsSwfObject = needsSwfObject || out.needsFlash;
  return out.html;
}

}  // namespace vlm
