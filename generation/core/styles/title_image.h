// The site-name and slogan headline pictures of a template, and the site
// name written into pages already generated.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

class Dataset;
class TWebIni;

// Slogan picture settings derived from the site-name picture's: placed below
// the name (RECTTOP moved down by the name's line height plus 5, RECTLEFT
// by 2), in a 10 pixel font and without anti-aliasing.
std::string MakeSloganImageSettings(const std::string& settings);

// The language part of headline picture names: "" for no language, else the
// language as page records keep it (given so or as shown), characters other
// than letters, digits and "_" made "_" (high ones hex), then "_". The shown
// and the stored name of a language thus name the same picture. Without
// settings the name is taken as given.
std::string HeadlineLanguagePart(const TWebIni* settings, std::string_view language);

// The language's headline picture without menu: web/images/ + language part
// + "headline" + extension (no language: the template's shared one).
std::string TitleHeadlinePath(const TWebIni& settings, const std::string& language, const std::string& extension);

// Renders the site name and slogan of Language (UTF-8) from the template's
// COMPANYTITLEIMAGE and COMPANYTITLEIMAGE2 settings into its headline
// picture. False, with the reason shown, when the picture cannot be drawn.
bool RenderTitleImage(const std::string& language, const TWebIni& settings);

// Where and from what a headline picture is drawn: the site-name settings
// (the COMPANYTITLEIMAGE block, or a variant of it), the picture's path for
// a language ("" for the template's shared one) and extension, and a picture
// copied instead when the language has neither site name nor slogan ("" none).
struct HeadlineTarget {
  std::string nameSettings;
  std::function<std::string(const std::string& language, const std::string& extension)> path;
  std::string fallbackPicture;
};
// Edited slogan settings and single-line flags drawn instead of the
// project's (the website title form's preview).
struct HeadlineOverrides {
  std::optional<std::string> sloganSettings;
  std::optional<bool> singleLine, sloganSingleLine;
};
bool RenderHeadlinePicture(const std::string& language, const TWebIni& settings, const HeadlineTarget& target,
                           const HeadlineOverrides& overrides = {});

// Writes the language's site name and slogan into the generated pages of the
// dataset's records that have a tempdoc copy (index and footer pages keep
// theirs); a page without the markup keeps its file untouched.
void UpdateSiteNameInPages(Dataset& pages, const std::string& language, bool showProgress, const TWebIni& settings);

}  // namespace vlm
