/*
 * Turns a selection list into an image viewer: pictures and thumbnails go from the temp folder
 * into the slideshow folder, and a picture database and a saved selection are written under one
 * viewer number. PlaceImageViewer does the file work and reads the earlier selection and database
 * before it overwrites them, so that an edit keeps places and sound. ImageViewerSize and
 * ImageViewerTag then describe the object on the page; a height of 0 passes from the first to the
 * second as the sign for fitting the screen.
 */
#include "commands/core/images/image_viewer.h"

#include "commands/core/images/picture_links.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/images/image_database.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kSlideshowFolder = "web/images/slideshow/";

std::string SelectionFile(const std::string& projectFolder, int id) {
  return projectFolder + "ssettings/imdb_" + std::to_string(id) + ".ini";
}

// A caption as the selection list keeps it, back to plain text.
std::string PlainCaption(const std::string& listed) {
  return ReplaceAll(ReplaceAll(listed, "&#44", ","), "&quot;", "\"");
}

// The place an old line gave its picture, when it is a plain name inside
// the slideshow folder; anything else is refused.
std::string KeptTarget(const std::vector<std::string>& oldLines, const std::string& large, const std::string& folder) {
  // The stored folder must equal the current one exactly, so a place saved under a different
  // project folder does not match. A refused place does not end the search; a later line for the
  // same picture may still give one.
  for (const std::string& old : oldLines) {
    if (GetFieldBy(old, 1, '|') != large) continue;
    const std::string target = GetFieldBy(old, 8, '|');
    if (FileFolderOf(target) == folder && IsSingleEntryName(FileNameOf(target))) return target;
  }
  return {};
}

}  // namespace

std::vector<std::string> ReadImageViewerSelection(const std::string& projectFolder, int id) {
  if (id < 1) return {};
  bool failed = false;
  const std::string text = TryLoadTextFile(SelectionFile(projectFolder, id), failed);
  std::vector<std::string> lines;
  if (failed) return lines;
  for (const std::string& line : SplitTextLines(text))
    if (!GetFieldBy(line, 1, '|').empty() && !GetFieldBy(line, 8, '|').empty()) lines.push_back(line);
  return lines;
}

PlacedImageViewer PlaceImageViewer(const std::vector<std::string>& lines, const ImagesSettings& s,
                                   const ImageViewerRequest& request, TWebIni* settings) {
  const std::string& project = request.projectFolder;
  const bool named = s.customLib.find("nam:") != std::string::npos;
  const std::string temp = project + "tempimages/", folder = project + kSlideshowFolder;
  EnsureFolder(folder);
  if (!named) EnsureFolder(folder + "thumbnails/");
  const std::vector<std::string> oldLines = ReadImageViewerSelection(project, request.slideshowId);
  ImageDatabase database = NewImageDatabase(!request.pageFolder.empty());
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    const std::string large = GetFieldBy(line, 1, '|'), thumb = GetFieldBy(line, 2, '|');
    if (!IsSingleEntryName(large) || !IsFile(temp + large)) continue;
    std::string target = KeptTarget(oldLines, large, folder);
    if (target.empty()) target = GetUniqueFileName(folder, large, "_");
    if (!CopyFileTo(temp + large, target)) continue;
    DeleteFiles(temp + large);
    if (!named && IsSingleEntryName(thumb) && thumb != large) {
      // The thumbnail takes the picture's final file name, whatever it was called in the temp
      // folder: a picture placed as "a_1.jpg" has "thumbnails/a_1.jpg".
      CopyFileTo(temp + thumb, folder + "thumbnails/" + FileNameOf(target));
      DeleteFiles(temp + thumb);
    }
    // KeptTarget and ReadImageViewerSelection read the place back as field 8, so the line needs
    // seven fields before it. The closing bar is added only where it is missing, as a second one
    // would shift the place to field 9.
    kept.push_back((line.ends_with('|') ? line : line + "|") + target + "|");
    const std::string link = s.customLib == "zivuziriv" ? UrlDecode(GetFieldBy(line, 7, '|')) : std::string();
    database.pictures.push_back(
        {FileNameOf(target), request.captions ? PlainCaption(GetFieldBy(line, 5, '|')) : " ", link});
  }
  PlacedImageViewer viewer;
  if (request.slideshowId > 0) {
    viewer.id = request.slideshowId;
  } else {
    // The setting holds the next free number: with 4 stored, the viewer becomes 4 and 5 is left
    // for the next one.
    viewer.id = settings ? settings->EMAVIWEID : 1;
    if (settings) settings->EMAVIWEID = viewer.id + 1;
  }
  const std::string name = "imdb_" + std::to_string(viewer.id) + ".xml";
  if (request.slideshowId > 0) {
    // New pictures, the same sound.
    bool unreadable = false;
    // This has to be read before the save below, which writes to the same file.
    const ImageDatabase old =
        ReadImageDatabase(TryLoadTextFile(project + "web/" + request.pageFolder + name, unreadable));
    database.musicPath = old.musicPath;
    database.tracks = old.tracks;
  }
  viewer.database = ImageDatabaseXml(database);
  SaveTextFile(project + "web/" + request.pageFolder + name, viewer.database);
  if (request.pageFolder == "rnd/") {
    // A template area's viewer is also read from the site's root.
    DeleteFiles(project + "web/rnd/r" + name);
    // A page at the root is one folder higher, so "../images" in the paths becomes "images".
    SaveTextFile(project + "web/" + name, ReplaceAll(viewer.database, "../images", "images"));
  }
  EnsureFolder(project + "ssettings/");
  SaveTextFile(SelectionFile(project, viewer.id), JoinTextLines(kept));
  return viewer;
}

void ImageViewerSize(const ImagesSettings& s, int& width, int& height) {
  if (s.customLib.find("nam:") != std::string::npos) {
    width = s.useOriginalPopup ? 500 : s.popupMaxWidth + 60;
    height = s.useOriginalPopup ? 500 : s.popupMaxHeight + 60;
  } else {
    // A limit of 0 stays 0 instead of becoming 30, because ImageViewerTag takes 0 as the request
    // to fit the screen; a limit of 480 gives 510.
    height = s.popupMaxHeight == 0 ? 0 : s.popupMaxHeight + 30;
    width = s.popupMaxWidth;
  }
}

std::string ImageViewerTag(const ImagesSettings& s, int id, int width, int height, int objectId) {
  const size_t named = s.customLib.find("nam:");
  const std::string source =
      named == std::string::npos ? "zivuziriv.swf" : EscapeTagText(s.customLib.substr(named + 4)) + ".swf";
  std::string params = "database=imdb_" + std::to_string(id) + ".xml";
  // %26 is the URL-encoded "&", so these settings stay inside the params value instead of ending
  // it.
  if (s.useCaptions) params += "%26captionBarVisible=alwaysVisible";
  // The test uses the height as passed in, so 0 gives both screenFitMode=2 here and the default
  // height of 480 below.
  if (height == 0) params += "%26screenFitMode=2";
  return "%FLASH&type=FLASH&src=" + source + "&rs=" + EscapeTagText(s.resizeSettingsText) +
         "&width=" + std::to_string(width < 1 ? 600 : width) + "&height=" + std::to_string(height < 1 ? 480 : height) +
         "&w_pro=false&h_pro=false&quality=high&Version=8&pgdir=true&params=" + params +
         "&id=" + std::to_string(objectId) + "&wmode=0&allowFullScreen=TRUE&loop=FALSE&%";
}

}  // namespace vlm
