// The HTML poll's settings as its dialog shows them: read from the widget's
// tag, written back as the tag, and kept per poll in the project's polls.ini,
// from which the site's poll script is written.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

inline constexpr const char* kDefaultPollAnswers = "I use Internet Explorer\r\nI use FireFox\r\nI use other webbrowser";

struct HtmlPollSettings {
  std::string answers = kDefaultPollAnswers;  // UTF-8, one answer a line (CR LF)
  std::string title;
  std::string submitLabel = "Submit", totalVotesLabel = "Total Votes", votesLabel = "Votes",
              loadingLabel = "Loading...";
  int resultColors = 0;  // 0 one colour, 1 a colour per answer
  std::string barColor = "3399CC";
  std::string pollCss = "width:300px;border:1px solid #eeeeee;margin:10px;background:#ffffff;border-radius:6px;";
  std::string containerCss = "margin:5px; border:1px solid #f3f3f3;background:#f9f9f9; padding:5px;";
  std::string titleFontCss = "font-size:17px;font-family:Georgia,'Times New Roman',Times,serif;color:#333333;";
  std::string answerFontCss = "font-family:Georgia,'Times New Roman',Times,serif; color:#333333;";
  bool panelShown = false;
  std::string width = "250";  // as typed, units dropped when stored
  std::string pollId;         // "" until the poll gets one
};

// Reads a tag; texts come back as UTF-8 (Charset as the dialog got it, -1 in
// UTF-8 projects). A Flash poll's tag gives its answers and width.
HtmlPollSettings ReadHtmlPollTag(const std::string& tag, int charset);
// The tag; a preset leaves out the answers, the title and the id.
std::string HtmlPollTag(const HtmlPollSettings& settings, int charset, bool presetMode);

// The rules of the poll's look for the site's poll stylesheet (and the older
// polls' page CSS); BarColor "" or "none" gives an empty colour.
std::string HtmlPollCss(const std::string& id, const std::string& width, const std::string& pollCss,
                        const std::string& titleCss, const std::string& answerCss, const std::string& containerCss,
                        const std::string& barColor);

// The poll's block of polls.ini (without its revision).
std::string PollBlockContent(const HtmlPollSettings& settings);
// Writes the poll's block into ProjectFolder's polls.ini when it changed,
// with its revision one higher; an unchanged block leaves the file alone.
// Throws FileError when the file cannot be written.
void StorePollBlock(const std::string& projectFolder, const std::string& id, const std::string& content);

// A new poll id from POLL_ID, which grows by one (and is saved).
std::string TakeNewPollId(TWebIni& settings);

}  // namespace vlm
