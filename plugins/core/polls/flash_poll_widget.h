// The Flash poll in a built page: the movie object of its skin, sized from
// the skin and the answers, with the answers XML and the vote script next to
// the page. No movie is shipped, so inside the object stands the HTML poll of
// the same poll, counted in the same store.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct FlashPollPlace {
  std::string pageWebFolder;  // project folder + "web/" + page folder, ending "/"
  std::string pageFolder;     // below web/, "" in the site root
  std::string projectFolder;
  std::string templateText;  // plugins/poll.ini
  std::string voteScript;    // plugins/poll.php
};

struct FlashPollOutput {
  std::string html, script;
};

// Sizes of a skin line "name|row|head|column|side|" for N answers.
struct FlashPollSize {
  int width = 0, height = 0;
  std::string barLength;
};
FlashPollSize FlashPollSizeOf(const std::string& skin, int answers, bool autoHeight, const std::string& width,
                              const std::string& height);

// Writes the answers XML (when changed), the vote store (when missing), the
// vote script and the poll's block of polls.ini; notes the poll in
// POLL_USEDIDS (settings may be null). Throws FileError when a file cannot be written.
FlashPollOutput GeneratePollPlugin(const std::string& params, const FlashPollPlace& place, TWebIni* settings);

}  // namespace vlm
