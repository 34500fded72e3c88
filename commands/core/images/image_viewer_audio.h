// The image viewer's sound track: the audio files sit beside its pictures in
// web/images/slideshow/ and its picture database lists them, in playing
// order. The properties dialog adds, removes and orders them; OK writes the
// list into the database.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The viewer's database beside its page: project + "web/" + PageFolder +
// "imdb_N.xml"; "" when the tag names no database.
std::string ImageViewerDatabaseFile(const std::string& projectFolder, const std::string& pageFolder,
                                    const std::string& tag);

// The track names the database lists; none for a missing or damaged file.
std::vector<std::string> ReadImageViewerTracks(const std::string& databaseFile);
// Sets the database's track list (no tracks: no music element), its folder
// as a page in a folder or a root page names it. Throws FileError.
void WriteImageViewerTracks(const std::string& databaseFile, const std::vector<std::string>& tracks, bool pageInFolder);

// Copies an audio file into the slideshow folder under its own name; the
// name, or "" when it could not be copied.
std::string AddImageViewerAudio(const std::string& projectFolder, const std::string& file);
// Deletes a listed track from the slideshow folder. A name that is not one
// plain file name is refused: nothing is deleted and the answer is false.
bool DeleteImageViewerAudio(const std::string& projectFolder, const std::string& name);

}  // namespace vlm
