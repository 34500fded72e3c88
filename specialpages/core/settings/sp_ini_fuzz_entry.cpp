/*
 * Feeds arbitrary bytes to the page settings store as its project file and returns a text for the
 * first rule that breaks. Run prepares the scratch files, records the settings of the pages the
 * file names, then passes a list of writes to Check one at a time, each working on the file the
 * previous one left. The settings_ map holds what is expected: Check refreshes the written page's
 * entry, then compares every entry with what the store returns. A std::exception thrown on the way
 * becomes a result text too.
 */
#include "specialpages/core/settings/sp_ini_fuzz_entry.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/settings/settings_blocks.h"
#include "specialpages/core/settings/sp_ini_store.h"

namespace vlm {
namespace {

// An opening marker a page id writes: no leading zeros, nine digits at most.
const std::regex& OpeningMarkerPattern() {
  // Nine digits at most keep std::stoi in range: 999999999 is below 2147483647, the limit of a
  // 32-bit int. The pattern is static because building a regex is slow and the markers are counted
  // again after each write.
  static const std::regex pattern("<ID:([1-9][0-9]{0,8}|0)>", std::regex::icase);
  return pattern;
}

// The pages whose blocks the text opens, in order, each once; a few at most.
std::vector<int> PagesNamedIn(const std::string& text) {
  std::vector<int> pages;
  // The limit of eight counts distinct pages, not markers. It bounds the work, since Check reads
  // the whole file again for each recorded page.
  for (std::sregex_iterator it(text.begin(), text.end(), OpeningMarkerPattern()), end; it != end && pages.size() < 8;
       ++it) {
    const int page = std::stoi((*it)[1].str());
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  return pages;
}

std::size_t MarkersOfPage(const std::string& text, int page) {
  std::size_t count = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), OpeningMarkerPattern()), end; it != end; ++it)
    count += std::stoi((*it)[1].str()) == page;
  return count;
}

// One write of a page's block and what its settings must read afterwards.
struct SpIniWrite {
  const char* what;
  int page;
  std::function<void(SpIniPageSettingsStore&)> write;
  std::function<bool(const std::string& settings)> holds;
};

class SpIniRun {
 public:
  explicit SpIniRun(const std::string& scratchFolder)
      : project_(scratchFolder + "project/"), backup_(scratchFolder + "backup/sp2.ini"), store_([this] {
          return SpIniPaths{project_, backup_};
        }) {}

  std::string Run(std::string_view bytes) {
    std::filesystem::remove_all(project_);
    std::filesystem::create_directories(project_);
    WriteFileAtomic(project_ + "sp2.ini", bytes);
    // A fixed text, so that Check can tell by comparison whether a write replaced the backup copy.
    SaveTextFile(backup_, kWholeBackup);
    const std::string read = store_.LoadSpIni();
    pages_ = PagesNamedIn(read);
    for (const int page : pages_) {
      settings_[page] = store_.GetPageSettings(page);
      // Looks at the raw stored text, not at what GetPageSettings returned: that is decoded and
      // may rightly contain a marker, as the forged value below does.
      const SettingsBlockPlace place = FindSettingsBlock(read, page);
      const std::string stored = read.substr(place.contentStart, place.contentEnd - place.contentStart);
      if (std::regex_search(stored, OpeningMarkerPattern()))
        return "page " + std::to_string(page) + "'s block holds another block: " + stored;
    }
    // For pages 5 and 9 the forged value is "FUZZ=1 </ID:5><ID:9>" and a line break; for a file
    // that names no page it uses 1 and 2.
    const int first = pages_.empty() ? 1 : pages_[0];
    // A value that looks like the end of the page's block and another's start.
    const std::string forged = "FUZZ=1 </ID:" + std::to_string(first) +
                               "><ID:" + std::to_string(pages_.size() > 1 ? pages_[1] : first + 1) + ">\r\n";
    std::vector<SpIniWrite> writes = {{"put", first,
                                       [first, forged](SpIniPageSettingsStore& s) { s.PutPageSettings(first, forged); },
                                       [forged](const std::string& settings) { return settings == forged; }}};
    if (pages_.size() > 1) {
      const int page = pages_[1];
      // The line break put in front lets the check match FUZZ=2 on the first line too, yet not as
      // the tail of a longer key.
      writes.push_back(
          {"merge", page, [page](SpIniPageSettingsStore& s) { s.MergePageSettings(page, "FUZZ=2\r\n", ""); },
           [](const std::string& settings) { return ("\n" + settings).find("\nFUZZ=2\r\n") != std::string::npos; }});
    }
    if (pages_.size() > 2) {  // a second block of the page may come to light: any settings will do
      const int page = pages_[2];
      writes.push_back({"delete", page, [page](SpIniPageSettingsStore& s) { s.DeletePageSettings(page); },
                        [](const std::string&) { return true; }});
    }
    for (const SpIniWrite& write : writes) {
      if (const std::string fault = Check(write); !fault.empty())
        return std::string(write.what) + " of page " + std::to_string(write.page) + ": " + fault;
    }
    return "";
  }

 private:
  static constexpr const char* kWholeBackup = "<ID:1>KEPT=1\r\n</ID:1>\r\n";

  // The write changes only its own page's settings, writes no block twice,
  // and leaves the backup copy the old one or the new file.
  std::string Check(const SpIniWrite& write) {
    const std::string before = store_.LoadSpIni();
    write.write(store_);
    const std::string after = store_.LoadSpIni();
    // Must come before the loop, which would otherwise compare the written page with its settings
    // from before the write.
    settings_[write.page] = store_.GetPageSettings(write.page);
    if (!write.holds(settings_[write.page])) return "its settings read '" + settings_[write.page] + "'";
    for (const auto& [page, settings] : settings_) {
      if (store_.GetPageSettings(page) != settings)
        return "page " + std::to_string(page) + "'s settings changed to '" + store_.GetPageSettings(page) + "'";
      // A page with no block may gain one, and a page the input already opened twice may keep
      // both; only a count above that fails.
      if (MarkersOfPage(after, page) > std::max<std::size_t>(MarkersOfPage(before, page), 1))
        return "page " + std::to_string(page) + "'s block is written twice";
    }
    const std::string backup = LoadTextFile(backup_);
    if (backup != kWholeBackup && backup != after) return "the backup copy is neither the old one nor the file";
    return "";
  }

  // Members are built in the order they are declared, so both paths exist before store_, whose
  // callback reads them.
  std::string project_, backup_;
  SpIniPageSettingsStore store_;
  std::vector<int> pages_;
  std::map<int, std::string> settings_;
};

}  // namespace

std::string ExerciseSpIni(std::string_view bytes, const std::string& scratchFolder) {
  try {
    return SpIniRun(scratchFolder).Run(bytes);
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

}  // namespace vlm
