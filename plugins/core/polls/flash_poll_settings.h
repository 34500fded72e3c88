// The Flash poll's settings as its dialog shows them, read from and written
// to the widget's tag.
#pragma once
#include <string>
#include <vector>

namespace vlm {

inline constexpr const char* kFlashPollHint = "Click bar(s) to vote or unvote";

struct FlashPollSettings {
  std::string answers;      // UTF-8, one answer a line (CR LF)
  bool hadAnswers = false;  // the tag held answers: saving resets the votes
  std::string title = kFlashPollHint, voteHint = kFlashPollHint, votesMessage = "Total votes = ";
  bool duplicateVotes = false;  // from the same address
  bool customColors = false;
  bool autoHeight = true;
  std::string skin = "poll1";  // the skin's name
  // Six hex digits each.
  std::string background = "000000", hover = "000000", header = "000000", text = "FFFFFF", border = "FFFFFF",
              headerText = "FFFFFF";
  bool panelShown = false;
  std::string width = "250", height = "250";  // as typed; units dropped when stored
  std::string pollName;                       // "" until the poll gets one
};

FlashPollSettings ReadFlashPollTag(const std::string& tag);
// The tag; skinLine is the chosen skin's whole line of the skins list. A
// preset leaves out the poll's name.
std::string FlashPollTag(const FlashPollSettings& settings, const std::string& skinLine, bool presetMode);

// The skin lines ("name|row|head|column|side|") of the poll template's list.
std::vector<std::string> FlashPollSkins(const std::string& templateText);

}  // namespace vlm
