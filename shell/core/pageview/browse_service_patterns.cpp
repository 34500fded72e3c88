/*
 * Builds the struct of service patterns by looking up one fixed key per field in the settings
 * block. Values are stored as found, with no check or splitting here, so the "|" list of
 * TRANSLATE_SCRIPT stays one string.
 */
#include "shell/core/pageview/browse_service_patterns.h"

#include "foundation/core/text/lists/name_value.h"

namespace vlm {

BrowseServicePatterns ParseBrowseServicePatterns(std::string_view block) {
  BrowseServicePatterns patterns;
  patterns.supportApi = GetTextValue(block, "SUPPORT_API");
  patterns.rssReaderHost = GetTextValue(block, "RSS_READER_HOST");
  patterns.toolbarScript = GetTextValue(block, "TOOLBAR_SCRIPT");
  patterns.socialApi = GetTextValue(block, "SOCIAL_API");
  patterns.socialEmbed = GetTextValue(block, "SOCIAL_EMBED");
  patterns.adsScript = GetTextValue(block, "ADS_SCRIPT");
  patterns.translateScript = GetTextValue(block, "TRANSLATE_SCRIPT");
  patterns.plusOneScript = GetTextValue(block, "PLUSONE_SCRIPT");
  patterns.paymentSeal = GetTextValue(block, "PAYMENT_SEAL");
  return patterns;
}

}  // namespace vlm
