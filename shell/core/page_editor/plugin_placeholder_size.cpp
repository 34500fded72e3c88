/*
 * Derives a placeholder's size from its tag by looking for kind words anywhere in the text,
 * ignoring case. The first matching branch decides which keys are read, and other tags keep the
 * defaults of 0, 0 and -1.
 */
#include "shell/core/page_editor/plugin_placeholder_size.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

int PixelsBetween(const std::string& tag, const std::string& key, const std::string& end, int fallback) {
  // "&WIDTH=320px&" yields 320; a missing or empty value yields the fallback.
  const std::string value = ReplaceAll(ExtractBetween(tag, key, end), "px", "");
  return value.empty() ? fallback : ParseInt(value, fallback);
}

}  // namespace

WidgetPlaceholderSize PluginPlaceholderSize(const std::string& tag, int editorWidth) {
  WidgetPlaceholderSize size;
  if (ContainsNoCase(tag, "INLINEFRAME") || ContainsNoCase(tag, "POLLHTML")) {
    // A size in percent follows the page, not the placeholder.
    if (!ContainsNoCase(tag, "&HPRO=TRUE")) size.height = PixelsBetween(tag, "&HEIGHT=", "&", 0);
    if (!ContainsNoCase(tag, "&WPRO=TRUE")) size.width = PixelsBetween(tag, "&WIDTH=", "&", 0);
  } else if (ContainsNoCase(tag, "GOOGLEMAPS")) {
    size.height = PixelsBetween(tag, "&mapheight=", "&", 300);
    size.width = PixelsBetween(tag, "&mapwidth=", "&", editorWidth - 20);
  } else if (ContainsNoCase(tag, "VISUALFORMS") || ContainsNoCase(tag, "FORMS")) {
    // Form settings sit URL-encoded inside the tag, so "=" appears as "%3D" and the next "%" ends
    // the value.
    size.height = PixelsBetween(tag, "fm_h%3D", "%", 150);
    size.width = PixelsBetween(tag, "fm_w%3D", "%", 0);
    const std::string floatMode = ExtractBetween(tag, "fm_float%3D", "%");
    size.align = floatMode == "left" ? 1 : floatMode == "right" ? 2 : 0;
  }
  // Negative results, from the tag or a narrow editor width, become 0.
  if (size.width < 0) size.width = 0;
  if (size.height < 0) size.height = 0;
  return size;
}

}  // namespace vlm
