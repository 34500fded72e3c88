// What the project optimiser asks of others: the user's confirmation of the
// files it would delete, and the files a play list refers to.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// A file the optimiser would delete; the user may unmark it.
struct DeleteEntry {
  std::string path;
  bool marked = true;
};

class DeletionConfirmer {
 public:
  virtual ~DeletionConfirmer() = default;
  // Shows the entries; true ("Ok") deletes those still marked, false deletes nothing.
  virtual bool ConfirmDeletions(std::vector<DeleteEntry>& entries) = 0;
};

// Without a window nobody can confirm, so nothing is deleted.
DeletionConfirmer& deletionConfirmer();
DeletionConfirmer* setDeletionConfirmer(DeletionConfirmer* confirmer);  // nullptr: back to that default

class PlaylistReader {
 public:
  virtual ~PlaylistReader() = default;
  // Every file the play list names, as a field list ("a.mp3|player.swf|").
  virtual std::string CollectPlaylistFiles(const std::string& playlistFile) = 0;
};

PlaylistReader& playlistReader();
PlaylistReader* setPlaylistReader(PlaylistReader* reader);  // nullptr: a reader that finds nothing

}  // namespace vlm
