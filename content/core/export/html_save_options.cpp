/*
 * Turns the project's settings into the option set for a page export, starting from two fixed
 * options.
 */
#include "content/core/export/html_save_options.h"

#include "site/core/settings/web_ini.h"

namespace vlm {

HtmlSaveOptions GetHtmlSaveOptions(const TWebIni& settings) {
  // With returns a changed copy, so each result below has to be assigned back.
  HtmlSaveOptions options =
      HtmlSaveOptions().With(HtmlSaveOptions::ReplacePictures).With(HtmlSaveOptions::NamedBookmarks);
  if (settings.IsXhtml()) options = options.With(HtmlSaveOptions::Xhtml);
  if (settings.UNICODE2) options = options.With(HtmlSaveOptions::Utf8);
  if (settings.SEO_IMAGE_DIM) options = options.With(HtmlSaveOptions::PictureSizes);
  return options;
}

}  // namespace vlm
