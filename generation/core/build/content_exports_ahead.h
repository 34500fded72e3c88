// Stage one of a build exports the content of ordinary pages ahead on the
// build's other threads while its own thread runs the passes of the pages
// before them, in page order. An export made ahead reads its record through
// cursors of its own and changes nothing the passes read, and what it tells
// the user waits for the page's turn, so pages, files and messages are those
// of a build that does one page after the other.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/dataset/dataset.h"

namespace vlm {

struct ExportedContent;
class TWebIni;

class ContentExportsAhead {
 public:
  struct Record {
    int step = 0;  // its place in the stage's walk of the table
    Bookmark record;
  };
  // Exports Records (in walk order) of Pages, whose look-ups go through a
  // cursor like Lookup, on BuildThreadCount() - 1 threads; none when that
  // is 0 or there are fewer than two records.
  ContentExportsAhead(const TWebIni& settings, Dataset& pages, Dataset& lookup, std::vector<Record> records);
  // Takes no further record and waits for the exports under way (also
  // when it goes).
  void Finish();
  ~ContentExportsAhead();
  ContentExportsAhead(const ContentExportsAhead&) = delete;
  ContentExportsAhead& operator=(const ContentExportsAhead&) = delete;

  // The export made ahead for the walk's record at Step, once it is done,
  // with its messages shown first; nothing when none was made for it (the
  // page is exported in its turn). Records before Step are given up.
  std::optional<ExportedContent> Take(int step, TWebIni& settings);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vlm
