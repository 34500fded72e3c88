// The "Template Settings" dialog without its window: the ten pages' values,
// the lists they choose from, loading them from the project settings and
// saving them with the site files and the rebuild each change needs.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebIni;

// What saving asks of page generation and the operations module; the
// defaults call them for the open project.
class TemplateSettingsServices {
 public:
  virtual ~TemplateSettingsServices() = default;
  virtual void InstallLightboxScripts(TWebIni& settings);
  virtual void CopyTimelineFiles(const TWebIni& settings);
  virtual void CopyCaptchaSizeImage(const TWebIni& settings);
  virtual void WriteMobileIndex(const std::string& colours);
  virtual void PrepareProject();
  // A plain build, then the editor placed over the browser again.
  virtual void BuildSite();
};

// The colour boxes, which store their value at once.
enum class TemplateColour {
  SearchResult,
  RankingFont,
  RankingBackground,
  RankingArea,
  EditorBackground,
  BackToTop,
  BackToTopBackground,
  MobileIcons
};

enum class TemplateFollowUp { Nothing, PrepareProject, BuildSite, NotSaved };

inline constexpr const char* kNoFloatLogin = "No Float Login";

const std::vector<std::string>& CaptchaSizes();
const std::vector<std::string>& CaptchaThemes();
const std::vector<std::string>& RankingPresets();
const std::vector<std::string>& MobileVersions();
const std::vector<std::string>& HtmlVersions();
const std::vector<std::string>& Html5Aligns();

struct TemplateSettingsModel {
  // The program's shared template files (webtemplates/___shared/).
  std::string sharedFolder;
  std::vector<std::string> multiboxSchemas, timelinePresets, floatLogins;

  // 1 Float login.
  std::string floatLogin;  // an entry of floatLogins
  bool floatInSheet = false;
  // 2 Search. Colour boxes hold their text: hex digits or "none".
  bool useSearch = false, zebra = false, advanced = false, templateButton = false, partial = false;
  bool editableAreas = false, live = false, useGet = false, loadMore = false;
  bool templateButtonVisible = false, liveEnabled = false;
  std::string searchResultColour;
  // 3 Ranking.
  std::string rankingPreset;
  std::string rankingColours[3];
  bool rankingDirect = false;
  // 4 Mobile.
  std::string mobileVersion;
  bool scrollTitle = false, showFirstPageMobile = false;
  std::string menuCaption, mobileIconsColour;
  // 5 Captcha.
  std::string captchaSize, captchaTheme;
  // 6 Images.
  std::string timelinePreset;
  int slideshowSpeed = 5000;
  bool slideMouseover = false, oldSlideshow = false;
  // 7 Multibox.
  std::string multiboxSchema;
  bool multiboxOverlay = false, multiboxFade = false;
  // 8 Galleries of online-editable pages: the edits' texts.
  std::string galleryScale, galleryMin, galleryMax, galleryMargin;
  // 9 Global.
  std::string htmlVersion, html5Align;
  std::string editorColour;
  bool imageDimensions = false, altOnAllImages = false, smoothScroll = false, inputsColourValidation = false;
  bool smartPrint = false, ie8Support = false, blocksNotAligned = false;
  bool backToTop = false;
  std::string backToTopColour, backToTopBackground;
  // 10 Responsive.
  bool responsiveVisible = false, responsiveEnabled = false, responsive = false;
  int marginImages = 0;
  std::string minTemplateWidth;

  void Load(const TWebIni& settings);
  // Stores the values, writes web.ini and prepares or builds as the changes
  // need. A failed write is shown to the user and gives NotSaved.
  TemplateFollowUp Save(TWebIni& settings, TemplateSettingsServices& services);

  // The preview pictures; empty when the file is not there.
  std::string FloatPreview() const;
  std::string MultiboxPreview() const;
  std::string CaptchaPreview() const;
};

// A colour box's text stored at once (not waiting for OK).
void StoreColour(TWebIni& settings, TemplateColour box, const std::string& boxText);

// "300" stays, anything that is not a plain number ("300px", "abc", "") is "auto".
std::string MinimumTemplateWidth(const std::string& text);

inline constexpr int kSlideshowSpeedMin = 500, kSlideshowSpeedMax = 15000, kSlideshowSpeedStep = 500;
inline constexpr int kImageMarginMax = 100;

}  // namespace vlm
