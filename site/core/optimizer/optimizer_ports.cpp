/*
 * Holds the confirmer and the play list reader the optimiser calls, each in a slot with a default
 * that needs no window or player.
 */
#include "site/core/optimizer/optimizer_ports.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

// The false answer makes ShowResult return before it removes a candidate.
class KeepEverything final : public DeletionConfirmer {
 public:
  bool ConfirmDeletions(std::vector<DeleteEntry>&) override { return false; }
};

// An empty list protects no further files; the play list's own name is added by the caller.
class NoPlaylists final : public PlaylistReader {
 public:
  std::string CollectPlaylistFiles(const std::string&) override { return {}; }
};

}  // namespace

namespace {
auto& ConfirmerSlot() { return SlotWithDefault<DeletionConfirmer, KeepEverything>(); }
auto& ReaderSlot() { return SlotWithDefault<PlaylistReader, NoPlaylists>(); }
}  // namespace

DeletionConfirmer& deletionConfirmer() { return ConfirmerSlot().get(); }
DeletionConfirmer* setDeletionConfirmer(DeletionConfirmer* c) { return ConfirmerSlot().set(c); }
PlaylistReader& playlistReader() { return ReaderSlot().get(); }
PlaylistReader* setPlaylistReader(PlaylistReader* r) { return ReaderSlot().set(r); }

}  // namespace vlm
