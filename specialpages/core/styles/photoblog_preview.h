// The sample page the photoblog layout dialog shows: the page the last build
// wrote for the photoblog, in a skeleton, with sample entries, comments,
// gallery and sidebar in place of the blog's macros, caption bubbles over
// the editable areas and, while the layout is being edited, an edit and a
// restore link beside every part. Its style sheet is a file of its own.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/text/dates/datetime.h"
#include "specialpages/core/styles/photoblog_style.h"

namespace vlm {

struct PhotoblogPart {
  std::string_view name;          // the sample's CSS class and the link's command
  std::string_view title;         // the edit link's title
  std::string Tpblogcss::*field;  // nullptr: shown, but nothing is kept
};

// The part's CSS in the record; "" for a name without a field.
std::string GetPhotoblogPartCss(const Tpblogcss& style, std::string_view part);
// Sets it; a name without a field changes nothing.
void SetPhotoblogPartCss(Tpblogcss& style, std::string_view part, const std::string& css);

// What the last build wrote for the page, with sample comments.
struct PhotoblogContents {
  std::string main;    // the page's content
  std::string detail;  // the content of the page that follows it
};

// PageFolder: the folder of the page's file, "<project>/web/" + its folder.
// A file not built yet gives empty content.
PhotoblogContents LoadPhotoblogContents(const std::string& pageFolder, int pageId);

enum class PhotoblogView { kFront, kArchive };

struct PhotoblogPreviewInput {
  std::string skeleton;        // the "[pblogobject_layouts.ini]" section
  std::string styleTemplate;   // "photoblog_textstyles.css"
  std::string pageSettings;    // the page's settings block (picture sizes)
  std::string charsetName;     // the page's HTML charset
  std::string pageBackground;  // "%PAGEBG%": the editor's background
  std::string imagesFolder;    // where the sample pictures are
  std::string stamp;           // makes the browser read the style sheet again
  TDateTime now = 0;           // for a dated entry sample
  PhotoblogContents contents;
  PhotoblogView view = PhotoblogView::kFront;
  bool editing = false;  // part links shown
};

struct PhotoblogPreview {
  std::string page;
  std::string css;  // written beside the page as "cal.css"
};

PhotoblogPreview BuildPhotoblogPreview(const PhotoblogPreviewInput& input, const Tpblogcss& style);

}  // namespace vlm
