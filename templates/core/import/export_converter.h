// Turns a web template that the outside design tool exported as one static
// page (its page, "style.css", "script.js" and "images/") into a template of
// this program, assembled in a work folder: "styles.css", the editor text
// styles ("textstyles.ini", "textstyles.css"), the header picture as the
// title image "images/cti_0.*", the page frame "noframes.html" with the
// macros page generation fills, and the settings "site.ini".
//
// The conversion asks for the class prefix through the name prompter when
// the style sheet does not use the expected one, and reads the Shift key
// through the key-state port (held: the header picture keeps its name).
#pragma once
#include <string>
#include <vector>

#include "document/core/style_sheet.h"
#include "foundation/core/css/css_records.h"
#include "templates/core/import/sheet_lengths.h"

namespace vlm {

struct ExportConversion {
  std::string sourceFolder;  // the exported page's folder, ending with "/"
  std::string workFolder;    // where the template is assembled, ending with "/"
  std::string pageFileName;  // the page's plain file name
  std::string sharedFolder;  // the store's ___shared/ folder, with art/ and images/
  std::string cssPrefix = "art-";
};

struct ExportConversionResult {
  // 0 when the user cancelled the prefix question; otherwise 1 (horizontal
  // and vertical menu, or no page), 4 (horizontal menu only) or 2.
  int menuKind = 0;
  bool pngHeaderConverted = false;  // the PNG header became images/cti_0.png
  std::string cssPrefix;            // the prefix the sheet uses, asked when needed
  std::vector<std::string> log;     // what the conversion left out, and why
};

// Menu kinds of the converted template.
inline constexpr int kExportBothMenus = 1;
inline constexpr int kExportVerticalMenu = 2;
inline constexpr int kExportHorizontalMenu = 4;

// Runs the whole conversion. Throws FileError when a file cannot be written.
ExportConversionResult ConvertExportedTemplate(const ExportConversion& job);

// The version text the exporter writes into its page ("" when absent).
std::string ExportedPageVersion(const std::string& pageText);

class ExportConverter {
 public:
  explicit ExportConverter(ExportConversion job);
  // Its length reader works on its own sheet and log.
  ExportConverter(const ExportConverter&) = delete;
  ExportConverter& operator=(const ExportConverter&) = delete;
  ExportConversionResult Convert();

 private:
  // The style sheet phase (export_css_phase.cpp); false when cancelled.
  bool StyleSheetPhase();
  bool CheckPrefix();
  void HeaderSizeRule();
  void ConvertHeaderImage();
  void ReadStockImages();
  void ConvertPostHeaderRule();
  void LinkColours();
  void TidyRules();
  void CleanPostContentRules();
  void CopyScriptAndExtras();

  // Editor text styles (export_text_styles.cpp).
  void SetTextStyleFromCss(const std::string& selector, const std::string& altSelector, int styleIndex);
  void SetBodyTextStyles();
  void WriteTextStyles();

  // The page phase (export_page_phase.cpp).
  int PagePhase();
  void ConvertHead();
  void ConvertSearchForm();
  void ConvertHeadline();
  void ConvertMenus();
  void ConvertPostAndPageHeader();
  void ConvertHeaderPicture();
  void FallbackInsideFlash();
  void CopyImagesAndHeaderFiles();
  void AssembleSettings();
  void FinishEditorStyles();

  // Sidebars (export_sidebars.cpp).
  void ConvertSidebar(const std::string& name, int bound, int areaWidth, bool firstSidebar);
  std::string AreaDivision(int width) const;

  // Menu and button styles (export_menu_css.cpp).
  void ConvertHMenuCss();
  void MakeButtonImages();
  void FillDualFontColour();
  void ReplaceInSettings(const std::string& oldText, const std::string& newText);

  std::string P(const std::string& pattern) const;
  std::string Art(const std::string& name) const { return job_.sharedFolder + "art/" + name; }

  ExportConversion job_;
  richdoc::StyleSheet styleSheet_;

  bool hasJpegHeader_ = false, hasPngHeader_ = false;
  bool jpegHeaderConverted_ = false, pngHeaderConverted_ = false;
  bool hasHMenu_ = false, vMenuOnly_ = false, hasVMenu_ = false;
  bool processHeader_ = false, hasButton_ = false, hasVMenuSubCss_ = false, responsive_ = false;
  TCssFontStyle headingFont_, workFont_;
  std::string cssText_, pageText_, siteIniText_, wideMenuIniText_;
  std::string exportedCss_, stockImages_, bodyDeclarations_, pageHeaderBlock_;
  std::string bodyFontFamily_, bodyColor_, linkColor_, linkHoverColor_, linkVisitedColor_, linkDecoration_;
  int menuKind_ = 0, areaCounter_ = 1;
  int sidebar1Width_ = 0, sidebar2Width_ = 0, blockPadding_ = 0, itemHeight_ = 0;
  std::vector<std::string> log_;
  SheetLengths lengths_{cssText_, log_};
};

}  // namespace vlm
