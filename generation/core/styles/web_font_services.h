// Where web fonts meet the rest of the program: the project's private font
// files, the family look-up of the content writers and the web-font part of
// the project services.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "site/core/ports/project_services.h"

namespace vlm {

class ExportContext;
class TWebIni;

// The font files a used-fonts list names: <ProjectFolder>fonts/<name>.ttf for
// each field ("+" removed, a last field without "|" included) that is one
// plain file name and exists. Other fields name nothing.
std::vector<std::string> ProjectFontFiles(const std::string& projectFolder, std::string_view usedFonts);

// Rewrites the site stylesheet with the used Google fonts computed afresh;
// when they changed, the project's registered fonts follow and true is
// returned.
bool RefreshProjectFonts(TWebIni& settings);

// Makes the context look families up in the program's Google font list.
void InstallWebFontStack(ExportContext& context, const std::string& programFolder);

// The web-font and stylesheet services of page generation for the project model.
class WebFontProjectServices : public ProjectServices {
 public:
  // Rebuilds web/documents/textstyles.css from textstyles_nf.css.
  void WriteTextStylesCss(const std::string& projectFolder) override;
  void ClearOnlineFontCache() override;
  void LoadProjectFonts(const std::string& usedFonts, const std::string& projectFolder) override;
  void UnloadProjectFonts(const std::string& usedFonts) override;
  std::string CssFamilyToFontName(const std::string& family) override;

 private:
  std::string fontsProject_;  // the folder whose fonts were loaded last
};

}  // namespace vlm
