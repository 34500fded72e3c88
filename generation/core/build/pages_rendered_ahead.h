// Stage one of a build renders ordinary pages (content export, passes and
// the page's file in tempdoc/) ahead on the build's threads, while the
// build's own thread walks the table in page order: it takes each page
// rendered ahead in its turn and renders the other pages itself.
//
// A page rendered ahead reads its record through cursors of its own. What it
// tells the user and the pages it could not write wait for its turn; its
// settings edits wait until no page is being rendered, which is before the
// build's own thread renders a page itself and at the end. No page is
// rendered ahead of a page the build's own thread has yet to render, as
// those (intro, footers, special pages) change files and settings the
// passes read. So an ordinary page sees the settings and files as they were
// after the last such page, as in a one-thread build: the settings ordinary
// pages edit (features used, login and newsletter form lists) never change
// what another ordinary page's passes write.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/dataset/dataset.h"

namespace vlm {

class TWebIni;

// Whether stage one renders a record of this type and link ahead: ordinary
// pages, whose page depends on their own record only. Intro, footers (which
// share a styles file), menu splitters, external links and special pages
// are rendered in their turn.
bool RendersAhead(int pageType, const std::string& externalLink);

class PagesRenderedAhead {
 public:
  struct Record {
    int step = 0;  // its place in the stage's walk of the table
    Bookmark record;
    bool ahead = false;  // an ordinary page, rendered ahead
  };
  // Renders the Records (every record the stage renders, in walk order)
  // marked ahead, over cursors copied from Pages and Lookup, on
  // BuildThreadCount() threads; none when that is 1 or fewer than two
  // records are marked.
  PagesRenderedAhead(TWebIni& settings, Dataset& pages, Dataset& lookup, std::vector<Record> records);
  // Takes no further record, waits for the pages under way and makes the
  // settings edits of the pages taken (also when it goes).
  void Finish();
  ~PagesRenderedAhead();
  PagesRenderedAhead(const PagesRenderedAhead&) = delete;
  PagesRenderedAhead& operator=(const PagesRenderedAhead&) = delete;

  // Whether the walk's record at Step was rendered ahead. If so, once it is
  // done its messages are shown and a page it could not write is noted; an
  // error it threw is thrown here.
  bool Take(int step);
  // Before the build's own thread renders the record at Step itself: the
  // settings edits of the pages taken so far are made.
  void BeforeOwnTurn();
  // After it: the threads may go on past Step.
  void AfterOwnTurn(int step);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vlm
