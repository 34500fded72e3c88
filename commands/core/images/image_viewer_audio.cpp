/*
 * Keeps the sound track of an image viewer: it finds the viewer's database from the object's tag,
 * reads and replaces the track list in it, and adds or deletes audio files in the slideshow
 * folder. Files and list are handled separately: adding or deleting a file leaves the database as
 * it is until WriteImageViewerTracks is called with the new list.
 */
#include "commands/core/images/image_viewer_audio.h"

#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "imaging/core/images/image_database.h"
#include "properties/core/media/image_viewer_params.h"

namespace vlm {
namespace {

std::string AudioFolder(const std::string& projectFolder) { return projectFolder + "web/images/slideshow/"; }

// A name the track list may hold: one entry of the slideshow folder.
bool IsTrackName(const std::string& name) { return IsSingleEntryName(name) && name.find('|') == std::string::npos; }

}  // namespace

std::string ImageViewerDatabaseFile(const std::string& projectFolder, const std::string& pageFolder,
                                    const std::string& tag) {
  const int number = props::ViewerDatabaseNumber(tag);
  if (number < 1) return {};
  return projectFolder + "web/" + pageFolder + "imdb_" + std::to_string(number) + ".xml";
}

std::vector<std::string> ReadImageViewerTracks(const std::string& databaseFile) {
  bool failed = false;
  return ReadImageDatabase(TryLoadTextFile(databaseFile, failed)).tracks;
}

void WriteImageViewerTracks(const std::string& databaseFile, const std::vector<std::string>& tracks,
                            bool pageInFolder) {
  bool failed = false;
  ImageDatabase database = ReadImageDatabase(TryLoadTextFile(databaseFile, failed));
  if (failed) return;  // a file that cannot be read is not replaced by a list without its pictures
  // A database without a picture path gets both picture paths of a new one; otherwise the paths it
  // has are kept.
  if (database.path.empty()) {
    const ImageDatabase fresh = NewImageDatabase(pageInFolder);
    database.path = fresh.path;
    database.thumbnailPath = fresh.thumbnailPath;
  }
  database.musicPath = pageInFolder ? "../images/slideshow/" : "images/slideshow/";
  database.tracks = tracks;
  SaveTextFile(databaseFile, ImageDatabaseXml(database));
}

std::string AddImageViewerAudio(const std::string& projectFolder, const std::string& file) {
  // Only the chosen file's own name travels: the track sits in the slideshow folder.
  const std::string name = FileNameOf(ToSlashPath(file));
  if (!IsTrackName(name)) return {};
  const std::string target = AudioFolder(projectFolder) + name;
  // A failed copy still counts when a file of that name is in the folder, so a track chosen from
  // the slideshow folder itself gives its name even if copying onto itself fails.
  if (!CopyFileTo(file, target) && !IsFile(target)) return {};
  return name;
}

bool DeleteImageViewerAudio(const std::string& projectFolder, const std::string& name) {
  if (!IsTrackName(name)) return false;
  std::error_code error;
  // remove reports no error for a file that does not exist, so deleting a track that is already
  // gone gives true.
  std::filesystem::remove(AudioFolder(projectFolder) + name, error);
  return !error;
}

}  // namespace vlm
