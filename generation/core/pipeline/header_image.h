// The page header: the template's header with the page's header text
// (W_NAME) drawn as a picture by the text-image renderer, in place of the
// page's "%PAGEHEADER%".
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct HeaderImageOptions {
  bool force = false;         // draw the picture even when its file exists
  bool refresh = false;       // delete the picture first (the header was changed)
  std::string headerText;     // a given text (the template editor's preview)
  std::string imageSettings;  // a given look; else the template's "PAGEHEADERIMAGE"
};

// The first "%PAGEHEADER%" becomes the filled header template when the page
// has a header (PAGEHEADERSON and W_NAME, not the intro page or a footer, or
// a given text); otherwise it is removed. Pages stands on the page's record.
std::string ExpandPageHeaderImage(const TWebIni& settings, const std::string& html, Dataset& pages,
                                  const std::string& headerTemplate, const HeaderImageOptions& options = {});

// The header template filled: the picture's path, its width and the text
// and alt text; the picture is drawn when forced, refreshed or missing.
std::string MakePageHeaderImage(const TWebIni& settings, Dataset& pages, const std::string& headerTemplate,
                                const std::string& sectionName, const HeaderImageOptions& options = {});

// Draws again the header picture of every page of Pages that has a header
// text, with the template's current "PAGEHEADERIMAGE" look (after the look
// was changed, so the built pages show it without a new build). Nothing
// while page headers are off.
void RegeneratePageHeaderImages(const TWebIni& settings, Dataset& pages);

}  // namespace vlm
