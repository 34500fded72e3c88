// How the page editor finds a page's pictures while the page loads: files of
// the project's images folder (an imported page's pictures in one sub-folder
// of it), generated text pictures such as template buttons made again when
// their files are missing, a damaged file repaired from the web folder's copy,
// and the shared "missing" pictures for the rest. A picture never stops a load.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "document/core/picture_resolver.h"
#include "imaging/core/text_images/button_images.h"

namespace vlm {

struct PagePictureContext {
  std::string projectFolder;  // ends with "/"
  std::string programFolder;  // ends with "/"
  std::string pageWebFolder;  // the page's generated folder (web/ + page folder), ends with "/"
  int codePage = 0;           // of 8-bit captions; 0 when the project writes UTF-8
  int charset = 1;
  std::string templateFolder, userTemplateFolder;  // the project's template copies
  bool artTemplate = false;
  bool htmlButtons = false;  // buttons are HTML, only their size is worked out
  int htmlButtonHeight = 0;  // BTN_NOBGIMAGE_H: an HTML button's height when the template has no button picture
};

struct PagePictureHooks {
  // Renders a generated picture and answers its extension.
  std::function<std::string(const ButtonImageRequest&)> makeButton = MakeTemplateButtonImage;
  // The template's [BUTTONIMAGE] settings block.
  std::function<std::string()> buttonSection;
  // Pixel width of an HTML button's caption; without it 7 pixels a character.
  std::function<int(const std::string& caption)> captionWidth;
};

class PagePictureLoader : public richdoc::PictureResolver {
 public:
  explicit PagePictureLoader(PagePictureContext context, PagePictureHooks hooks = {});

  // The page whose web folder holds the copies of its pictures.
  void SetPageWebFolder(const std::string& folder);
  // The charset of the page's 8-bit captions (projects that do not write UTF-8).
  void SetPageCharset(int charset);

  richdoc::PictureAnswer Resolve(const std::string& name, const std::string& tag) override;
  bool HasFile(const std::string& name) override;
  std::optional<richdoc::Graphic> TableBackground(const std::string& fileName) override;

 private:
  struct Request;
  // The template's button picture: the extension generated buttons take and its height.
  struct TemplateButton {
    std::string extension;
    int height = 0;
  };
  const TemplateButton& ButtonOfTemplate();
  std::optional<richdoc::Graphic> Load(const std::string& path) const;
  richdoc::Graphic Placeholder(const std::string& name, const std::string& extension) const;
  // Renders the picture into its folder; the file name it got, or "".
  std::string Rebuild(Request& request, richdoc::PictureAnswer& answer);

  PagePictureContext context_;
  PagePictureHooks hooks_;
  richdoc::DefaultPictureResolver files_;
  std::optional<TemplateButton> templateButton_;  // read once per project
};

// A picture file's bytes as the editor shows them: a raster picture that
// decodes, or an SVG drawing; false for anything else.
bool DecodesAsPicture(const std::string& bytes, const std::string& format, int& width, int& height);

}  // namespace vlm
