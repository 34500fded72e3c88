/*
 * Wraps the application id in a widget marker and lets the plugin generator turn it into markup.
 * The short overload first loads the widget templates, and tests the switch before that, so a page
 * with comments off reads no file.
 */
#include "specialpages/core/generators/social_comments_box.h"

#include "foundation/core/files/writing/text_file.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {

std::string SocialCommentsBox(const SocialCommentsOptions& options) {
  if (!options.on) return "";
  const std::string marker = "%FACEBOOK&type=PLUGIN&<CLIENTID>" + EscapedMarkerValue(options.appId) +
                             "</CLIENTID><widget_type>Comments</widget_type>%";
  return GenerateFacebookPlugin(marker, options.templates);
}

std::string SocialCommentsBox(bool on, const std::string& appId) {
  if (!on) return "";
  return SocialCommentsBox({.on = true, .appId = appId, .templates = LoadTextFile(SocialTemplatesFile())});
}

}  // namespace vlm
