/*
 * Moves the template settings between the project's settings and the form's fields, and starts the
 * work a change calls for. Load lists the choices found in the shared template folder and then
 * fits each stored value to them; Save goes the other way, comparing fields with the old settings
 * before overwriting them. Some changes copy or delete project files at once, others only mark
 * that the project must be prepared or built after the settings are saved. Save and the preview
 * functions use the shared folder path set by Load, so Load has to run first. The services object
 * forwards the heavier steps to the build services and the open project's web module.
 */
#include "site/core/dialogs/template_settings_model.h"

#include <algorithm>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool Listed(const std::vector<std::string>& items, const std::string& value) {
  return std::find(items.begin(), items.end(), value) != items.end();
}

// The stored value when it is one of the items, else the fallback.
std::string Choice(const std::vector<std::string>& items, const std::string& value, const std::string& fallback) {
  // The fallback is returned as given and need not be one of the items; an empty one stands for no
  // choice.
  return Listed(items, value) ? value : fallback;
}

std::string FirstOf(const std::vector<std::string>& items) { return items.empty() ? std::string() : items.front(); }

// Empty lines are dropped, so a line break at the end of a listing adds no blank choice.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(text))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The box's text, or empty for a box without a colour.
std::string ColourOrEmpty(const std::string& boxText) {
  // Reverses Load, which shows an empty stored colour as "none".
  return boxText.empty() || SameTextAscii(boxText, "none") ? std::string() : boxText;
}

std::string ExistingOrEmpty(const std::string& path) { return IsFile(path) ? path : std::string(); }

// Null when no project is open or it has no web module; callers test for that and skip the step.
TWeb_Module* OpenModule() {
  TProject* project = Project();
  return project ? project->webModule.get() : nullptr;
}

}  // namespace

void TemplateSettingsServices::InstallLightboxScripts(TWebIni& settings) {
  buildServices().InstallLightboxScripts(settings);
}
void TemplateSettingsServices::CopyTimelineFiles(const TWebIni& settings) {
  buildServices().CopyTimelineFiles(settings);
}
void TemplateSettingsServices::CopyCaptchaSizeImage(const TWebIni& settings) {
  buildServices().CopyCaptchaSizeImage(settings);
}
void TemplateSettingsServices::WriteMobileIndex(const std::string& colours) {
  buildServices().WriteMobileIndex(colours);
}
void TemplateSettingsServices::PrepareProject() {
  if (TWeb_Module* module = OpenModule()) module->PrepareProject({});
}
// The editor layout is updated even when there is no open module to build with.
void TemplateSettingsServices::BuildSite() {
  if (TWeb_Module* module = OpenModule()) module->BuildSite({});
  buildServices().UpdateEditorLayout();
}

// The texts themselves are stored in CAPTCHASIZE and also form the preview file names, so renaming
// an entry affects both.
const std::vector<std::string>& CaptchaSizes() {
  static const std::vector<std::string> items{"small",           "medium",      "large",       "recaptcha",
                                              "sliding captcha", "numbersblue", "numbersgray", "none"};
  return items;
}
const std::vector<std::string>& CaptchaThemes() {
  static const std::vector<std::string> items{"red", "white", "blackglass", "clean"};
  return items;
}
// The first entry doubles as the fallback for an unknown stored preset.
const std::vector<std::string>& RankingPresets() {
  static const std::vector<std::string> items{"numbers", "stars", "ministars", "green", "like"};
  return items;
}
// Load and Save address these by position: entry 1 means MOBILE_V20 is set.
const std::vector<std::string>& MobileVersions() {
  static const std::vector<std::string> items{"VERSION 1", "VERSION 2"};
  return items;
}
// Save compares with "XHTML" literally to choose the tag ending, so the spelling must stay the
// same there.
const std::vector<std::string>& HtmlVersions() {
  static const std::vector<std::string> items{"XHTML", "HTML5"};
  return items;
}
const std::vector<std::string>& Html5Aligns() {
  static const std::vector<std::string> items{"p", "div"};
  return items;
}

// Keeps only a whole number written in its plain form: "960" stays, while "0960" reads as 960,
// differs from the text and becomes "auto". Empty text reads as 0 and also becomes "auto".
std::string MinimumTemplateWidth(const std::string& text) {
  const std::string number = std::to_string(ParseInt(StripPx(text), 0));
  return number == text ? text : "auto";
}

void TemplateSettingsModel::Load(const TWebIni& s) {
  // Set first because the listings below, Save and the previews all build their paths from it.
  sharedFolder = ProgramFolder() + "webtemplates/___shared/";
  multiboxSchemas.clear();
  // The schema name is the part between prefix and extension: fancybox_dark.zip is offered as
  // "dark".
  for (const std::string& file : Lines(ListFiles(sharedFolder + "multibox/fancybox_*.zip", false, "")))
    multiboxSchemas.push_back(ExtractBetween(file, "fancybox_", ".zip"));
  // The empty first entry is the choice of having no timeline preset, and also the fallback when
  // the stored one is not found.
  timelinePresets = {""};
  for (std::string& folder : Lines(ListSubfolders(sharedFolder + "timeline/", "", "")))
    timelinePresets.push_back(std::move(folder));
  floatLogins = {kNoFloatLogin};
  for (std::string& name : Lines(ListFiles(sharedFolder + "float/*.ini", true, ".ini")))
    floatLogins.push_back(std::move(name));

  // The lists above must be complete by now, since Choice replaces a stored value it cannot find
  // in them. The first schema is then taken, or an empty string when there are none.
  multiboxSchema = Choice(multiboxSchemas, s.SLIDESHOWLBOX_SCHEMA_JQUERY, FirstOf(multiboxSchemas));
  multiboxOverlay = s.SLIDESHOWLBOX_OVERLAY;
  multiboxFade = s.SLIDESHOWLBOX_FADE;
  galleryScale = std::to_string(s.OEPGAL_SIZE);
  galleryMin = std::to_string(s.OEPGAL_MIN);
  galleryMax = std::to_string(s.OEPGAL_MAX);
  galleryMargin = std::to_string(s.OEPGAL_MARGIN);
  timelinePreset = Choice(timelinePresets, s.TIMELINE_SCHEMA, "");
  slideMouseover = s.SLIDESHOWII_MOUSEOVER;
  oldSlideshow = s.SLIDESHOWII_OLD;
  // A stored speed outside the limits is pulled to the nearer one, and Save writes the corrected
  // value back.
  slideshowSpeed = std::clamp(s.SLIDESHOW_SPEED, kSlideshowSpeedMin, kSlideshowSpeedMax);

  floatLogin = Choice(floatLogins, s.TEMPLATE_LOGIN_TEMPLATE, kNoFloatLogin);
  floatInSheet = s.TEMPLATE_FLOAT_SHEET;

  useSearch = s.TEMPLSITESEARCH;
  searchResultColour = s.SEARCH_RESBGCOLOR.empty() ? "none" : s.SEARCH_RESBGCOLOR;
  zebra = s.SEARCH_ZEBRA;
  advanced = s.SEARCH_ADVANCED;
  templateButton = s.SEARCH_CSS_BUTTON;
  // The button option belongs to art templates; Save stores it as off for other templates.
  templateButtonVisible = s.WEBTEMPLATE_ART;
  partial = s.SEARCH_PARTIAL;
  editableAreas = s.SEARCH_EAREAS;
  live = s.SEARCH_LIVE;
  liveEnabled = s.MYSQL_ENABLED;
  useGet = s.SEARCH_GET;
  loadMore = s.SEARCH_LOADMORE;

  // Stored as "RANKING_CSS_STARS", shown as "stars". Save puts the prefix and the capitals back.
  const std::string preset = LowerAscii(ReplaceAll(s.RANKING_PRESET, "RANKING_CSS_", ""));
  rankingPreset = Choice(RankingPresets(), preset, RankingPresets().front());
  rankingDirect = s.RANKING_DIRECT;
  // Fields count from 1 and the array from 0: font, background and area colour, in the order
  // StoreColour uses.
  for (int i = 0; i < 3; ++i) rankingColours[i] = GetField(s.RANKING_COLORS, i + 1);

  // An unknown stored size is shown as "medium"; Save then sees a difference, stores it and copies
  // the matching image.
  captchaSize = Choice(CaptchaSizes(), s.CAPTCHASIZE, "medium");
  captchaTheme = Choice(CaptchaThemes(), s.CAPTCATHEME, "blackglass");

  mobileVersion = MobileVersions()[s.MOBILE_V20 ? 1 : 0];
  scrollTitle = s.mobile_marquee;
  showFirstPageMobile = !s.HIDEFIRSTCATEGORYPAGE_MOBILE;
  // Undoes the two steps of Save in reverse order: first the percent escapes, then the page
  // encoding.
  menuCaption = DecodePageText(UrlDecode(s.MOBIMENU_CAPTION), -1);
  mobileIconsColour = s.MOBILE_ICONS_COLOR.empty() ? "none" : s.MOBILE_ICONS_COLOR;

  htmlVersion = Choice(HtmlVersions(), s.HTML_OUTPUT, "HTML5");
  html5Align = Choice(Html5Aligns(), s.HTML5_P2, "");
  imageDimensions = s.SEO_IMAGE_DIM;
  altOnAllImages = s.ALTINMENUS;
  smoothScroll = s.SMOOTHSCROLL2;
  inputsColourValidation = s.INPUTSCOLORVALIDATION;
  smartPrint = s.SMART_PRINT;
  ie8Support = s.IE8_SUPPORT;
  blocksNotAligned = s.BLOCKSNOTALIGNED;
  editorColour = s.EDITOR_BG.empty() ? "none" : s.EDITOR_BG;

  responsiveVisible = IsFile(sharedFolder + "responsive_js.js");
  responsiveEnabled = !s.WEBTEMPLATE_ART_V4_RESP;
  responsive = s.TEMPLATE_RESPONSIVE;
  // The image margin is field 1 of the options list. Text that is no number counts as 0, and the
  // result stays between 0 and kImageMarginMax.
  marginImages = std::clamp(ParseInt(GetField(s.TEMPLATE_RESPONSIVE_OPTIONS, 1), 0), 0, kImageMarginMax);
  minTemplateWidth = s.TEMPLATE_RESPONSIVE_MW;

  backToTop = s.BACKTOTOP;
  backToTopColour = s.BACKTOTOP_COLOR.empty() ? "none" : s.BACKTOTOP_COLOR;
  backToTopBackground = s.BACKTOTOP_BGCOLOR.empty() ? "none" : s.BACKTOTOP_BGCOLOR;
}

// Each changed-value test has to stand before the assignment to the same setting, or the change
// would go unnoticed. The file steps and the output values take effect along the way, before the
// settings are written to disk.
TemplateFollowUp TemplateSettingsModel::Save(TWebIni& s, TemplateSettingsServices& services) {
  const std::string project = s.ProjectFolder();
  bool rebuild = false;

  // Names that become paths come from the folder listings; an empty list
  // (no shared files) changes nothing.
  if (!multiboxSchema.empty() && IsSingleEntryName(multiboxSchema) && multiboxSchema != s.SLIDESHOWLBOX_SCHEMA_JQUERY) {
    // The installed script is removed first, and the new schema is stored before the service runs
    // because the service receives only the settings.
    DeleteFiles(project + "web/extimages/scripts/fancybox.js");
    s.SLIDESHOWLBOX_SCHEMA_JQUERY = multiboxSchema;
    services.InstallLightboxScripts(s);
  }
  s.SLIDESHOWLBOX_OVERLAY = multiboxOverlay;
  s.SLIDESHOWLBOX_FADE = multiboxFade;
  s.OEPGAL_SIZE = ParseInt(galleryScale, 0);
  s.OEPGAL_MIN = ParseInt(galleryMin, 0);
  s.OEPGAL_MAX = ParseInt(galleryMax, 0);
  s.OEPGAL_MARGIN = ParseInt(galleryMargin, 0);

  // Here an empty preset is a valid choice, unlike the schema above: it removes the project's
  // timeline folder and stores no preset.
  if (timelinePreset != s.TIMELINE_SCHEMA && (timelinePreset.empty() || IsSingleEntryName(timelinePreset))) {
    const std::string timeline = project + "web/vlm_data/timeline/";
    if (IsFolder(timeline)) DeleteFolder(timeline, true, true);
    s.TIMELINE_SCHEMA = timelinePreset;
    services.CopyTimelineFiles(s);
  }
  s.SLIDESHOWII_MOUSEOVER = slideMouseover;
  s.SLIDESHOWII_OLD = oldSlideshow;
  s.SLIDESHOW_SPEED = slideshowSpeed;

  // The "no login" entry, and any name that is not a single file or folder name, is stored as an
  // empty string, so it never becomes part of a path.
  const std::string login = floatLogin == kNoFloatLogin || !IsSingleEntryName(floatLogin) ? "" : floatLogin;
  if (login != s.TEMPLATE_LOGIN_TEMPLATE) {
    s.TEMPLATE_LOGIN_TEMPLATE = login;
    // The definition text is kept next to the name and the login type is read out of it, so all
    // three must change together. Without a login the text is empty and the type becomes 0.
    s.floatLoginDefinition = login.empty() ? "" : LoadTextFile(sharedFolder + "float/" + login + ".ini");
    s.TEMPLATE_LOGIN_TYPE = ParseInt(ExtractBetween(s.floatLoginDefinition, "[LOGIN_TYPE]", "[END]"), 0);
    rebuild = true;
  }
  s.TEMPLATE_FLOAT_SHEET = floatInSheet;

  // Switching the search on or off calls for a new project preparation; the search details below
  // are just stored.
  if (useSearch != s.TEMPLSITESEARCH) {
    s.TEMPLSITESEARCH = useSearch;
    rebuild = true;
  }
  s.SEARCH_RESBGCOLOR = searchResultColour;
  s.SEARCH_ZEBRA = zebra;
  s.SEARCH_ADVANCED = advanced;
  s.SEARCH_EAREAS = editableAreas;
  s.SEARCH_PARTIAL = partial;
  s.SEARCH_GET = useGet;
  s.SEARCH_LIVE = live;
  s.SEARCH_LOADMORE = loadMore;
  s.SEARCH_CSS_BUTTON = templateButton && s.WEBTEMPLATE_ART;

  s.RANKING_PRESET = "RANKING_CSS_" + UpperAscii(rankingPreset);
  s.RANKING_DIRECT = rankingDirect;
  // Replaces one field at a time, so further fields in the list are left alone.
  for (int i = 0; i < 3; ++i) s.RANKING_COLORS = SetField(s.RANKING_COLORS, i + 1, rankingColours[i]);

  s.CAPTCATHEME = captchaTheme;
  if (captchaSize != s.CAPTCHASIZE) {
    // Stored before the copy, since the service learns the chosen size from the settings.
    s.CAPTCHASIZE = captchaSize;
    services.CopyCaptchaSizeImage(s);
  }

  s.mobile_marquee = scrollTitle;
  s.HIDEFIRSTCATEGORYPAGE_MOBILE = !showFirstPageMobile;
  s.MOBIMENU_CAPTION = EscapeNonWordChars(EncodePageText(menuCaption, -1), "%");
  s.MOBILE_ICONS_COLOR = ColourOrEmpty(mobileIconsColour);
  const bool version2 = mobileVersion == MobileVersions()[1];
  // The mobile index is rewritten only when the version really changes, not on every save.
  if (version2 != s.MOBILE_V20) {
    s.MOBILE_V20 = version2;
    services.WriteMobileIndex(s.MOBILE_COLORS);
  }

  // These shared output values are kept in step with the settings, so later output uses the new
  // choices without reloading them.
  ProjectOutputValues& out = projectOutputValues();
  if (htmlVersion != s.HTML_OUTPUT) {
    s.HTML_OUTPUT = htmlVersion;
    out.htmlOutput = htmlVersion;
    // XHTML closes empty elements with " />", HTML5 with a plain ">".
    out.tagEnd = htmlVersion == "XHTML" ? " />" : ">";
    rebuild = true;
  }
  s.HTML5_P2 = html5Align;
  out.html5ParagraphTag = html5Align;

  s.SEO_IMAGE_DIM = imageDimensions;
  s.BLOCKSNOTALIGNED = blocksNotAligned;
  // Only ever raises the flag: one already set by something else stays set and leads to a build
  // below.
  if (altOnAllImages != s.ALTINMENUS) s.REFRESHALL = true;
  s.ALTINMENUS = altOnAllImages;
  // Switched off on every save, in the settings and in the output values alike; the model has no
  // field for it.
  s.TEXTSIZE_EM = false;
  out.textSizeEm = false;
  s.SMOOTHSCROLL2 = smoothScroll;
  s.INPUTSCOLORVALIDATION = inputsColourValidation;
  s.EDITOR_BG = ColourOrEmpty(editorColour);
  s.SMART_PRINT = smartPrint;
  s.IE8_SUPPORT = ie8Support;
  out.printCss = smartPrint;
  out.html5Shiv = ie8Support;

  // Remembered before the assignment, because the decision is taken only after the settings are
  // saved.
  const bool responsiveChanged = responsive != s.TEMPLATE_RESPONSIVE;
  s.TEMPLATE_RESPONSIVE = responsive;
  // Field 1 alone is replaced; the other responsive options in the list are kept.
  s.TEMPLATE_RESPONSIVE_OPTIONS = SetField(s.TEMPLATE_RESPONSIVE_OPTIONS, 1, std::to_string(marginImages));
  s.TEMPLATE_RESPONSIVE_MW = MinimumTemplateWidth(minTemplateWidth);

  s.BACKTOTOP = backToTop;
  s.BACKTOTOP_COLOR = ColourOrEmpty(backToTopColour);
  s.BACKTOTOP_BGCOLOR = ColourOrEmpty(backToTopBackground);

  // When saving fails, neither preparation nor build starts. The settings in memory already hold
  // the new values, and files copied or deleted above stay that way.
  if (!s.TrySaveSettings()) return TemplateFollowUp::NotSaved;
  // Preparing takes precedence over building: when both are due, only the preparation runs and
  // REFRESHALL is left set.
  if (responsiveChanged || rebuild) {
    services.PrepareProject();
    return TemplateFollowUp::PrepareProject;
  }
  if (s.REFRESHALL) {
    services.BuildSite();
    return TemplateFollowUp::BuildSite;
  }
  return TemplateFollowUp::Nothing;
}

// Returns an empty path when the name is not a single entry or no such image exists, so the caller
// can show no preview.
std::string TemplateSettingsModel::FloatPreview() const {
  if (!IsSingleEntryName(floatLogin)) return {};
  return ExistingOrEmpty(sharedFolder + "float/" + floatLogin + ".gif");
}

std::string TemplateSettingsModel::MultiboxPreview() const {
  if (!IsSingleEntryName(multiboxSchema)) return {};
  return ExistingOrEmpty(sharedFolder + "multibox/" + multiboxSchema + ".gif");
}

std::string TemplateSettingsModel::CaptchaPreview() const {
  // Spaces become underscores: "sliding captcha" looks for captcha_sliding_captcha.gif. Only
  // "recaptcha" depends on the theme, as in captcha_recaptcha_white.gif.
  std::string name = "captcha_" + ReplaceAll(captchaSize, " ", "_");
  if (captchaSize == "recaptcha") name += "_" + captchaTheme;
  return ExistingOrEmpty(sharedFolder + "images/" + name + ".gif");
}

// Writes one colour box straight into the settings in memory without saving them to disk. The
// three ranking colours share one list and are stored as typed; the other boxes store "none" as an
// empty string.
void StoreColour(TWebIni& s, TemplateColour box, const std::string& boxText) {
  switch (box) {
    case TemplateColour::SearchResult: s.SEARCH_RESBGCOLOR = ColourOrEmpty(boxText); break;
    case TemplateColour::RankingFont: s.RANKING_COLORS = SetField(s.RANKING_COLORS, 1, boxText); break;
    case TemplateColour::RankingBackground: s.RANKING_COLORS = SetField(s.RANKING_COLORS, 2, boxText); break;
    case TemplateColour::RankingArea: s.RANKING_COLORS = SetField(s.RANKING_COLORS, 3, boxText); break;
    case TemplateColour::EditorBackground: s.EDITOR_BG = ColourOrEmpty(boxText); break;
    case TemplateColour::BackToTop: s.BACKTOTOP_COLOR = ColourOrEmpty(boxText); break;
    case TemplateColour::BackToTopBackground: s.BACKTOTOP_BGCOLOR = ColourOrEmpty(boxText); break;
    case TemplateColour::MobileIcons: s.MOBILE_ICONS_COLOR = ColourOrEmpty(boxText); break;
  }
}

}  // namespace vlm
