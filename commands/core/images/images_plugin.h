// Turns an images selection into page content (TImagesPlugin): runs the
// images wizard or the single-picture scale-and-crop dialog, reads the
// settings string and the selection list they leave, copies the produced
// pictures into the project and inserts pictures, thumbnails with pop-up
// links, a thumbnail table, or a slider carrying its slide list at the
// caret, as one undo step.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "commands/core/images/slideshow_table.h"
#include "document/core/document.h"
#include "imaging/core/images/images_settings.h"
#include "imaging/core/images/resize_settings.h"

namespace vlm {

namespace editor {
class IEditor;
}
class TWebIni;

struct ImagesPluginCall {
  int vAlign = 0;
  int mode = 0;            // 0 or less: the chosen preset's mode
  int slideshowId = 0;     // above 0: the image viewer being edited
  std::string pageFolder;  // under web/, ending with "/"; "" for a root page
  int editorWidth = 0;     // pictures put in a row break their line by it; 0: no breaks
  bool updateProperties = false;
  std::optional<std::string> itemTag;  // the picture being replaced
  bool multiFiles = false;
  std::string startFolder;         // "none": the folder tree's own start
  std::string fileName;            // a single picture chosen by the caller
  std::vector<std::string> files;  // every chosen picture, ticked in the wizard
  TResizeSettings rs;
};

// The resize settings "Replace Image" opens the wizard with: the sizes of
// the picture's tag (the picture's own Width and Height where it names no
// thumbnail size), and a thumbnail with pop-up when the tag links one.
TResizeSettings ReplaceResizeSettings(const std::string& tag, int width, int height);

class TImagesPlugin {
 public:
  // ProjectFolder ends with "/"; Settings gives the slide ids (may be null).
  TImagesPlugin(std::string projectFolder, TWebIni* settings);

  // The last inserted picture's name (a thumbnail with its pop-up as
  // "thumb|../extimages/p_large|"); "" when the dialog was cancelled.
  std::string Execute(editor::IEditor& editor, const ImagesPluginCall& call);

  // After Execute: the resize settings the wizard returned, which an edited
  // image viewer keeps.
  const std::string& ResizeSettingsText() const { return s_.resizeSettingsText; }

 private:
  std::string RunDialog(const ImagesPluginCall& call);
  std::string PageSnapshot(const editor::IEditor& editor) const;
  std::string TakeNewSlideId();
  std::string PictureLayout(editor::IEditor& editor, const ImagesPluginCall& call);
  std::string SlideshowLayout(editor::IEditor& editor, const ImagesPluginCall& call);
  void InlineMainView(editor::IEditor& editor, const ImagesPluginCall& call);
  std::string ImageViewerLayout(editor::IEditor& editor, const ImagesPluginCall& call);

  std::string project_;
  TWebIni* settings_;
  ImagesSettings s_;
  std::vector<std::string> lines_;
  std::string slideshowNumber_ = "0";
  bool oldSlideshow_ = false;
  std::optional<richdoc::Item> slideshowTable_;  // the thumbnail table around a new main view
  SlideshowTableLayout slideshowLayout_;
  std::string tableStyle_;  // the thumbnail table's style from the shipped table styles
};

}  // namespace vlm
