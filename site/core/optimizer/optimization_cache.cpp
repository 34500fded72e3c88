/*
 * Keeps, for each file path, the file's time and the names found for it, and converts this list to
 * and from text. Load replaces all entries, Find answers only while the file time is unchanged,
 * and Replace stores a new result. Times are held as text and compared as numbers.
 */
#include "site/core/optimizer/optimization_cache.h"

#include <charconv>

#include "foundation/core/files/writing/text_file.h"

namespace vlm {

namespace {
constexpr std::string_view kOpen = "<file id=\"";
constexpr std::string_view kDate = "\" date=\"";
constexpr std::string_view kHeadEnd = "\">";
constexpr std::string_view kClose = "</file>";

double ReadDayCount(const std::string& text) {
  double value = -1.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12.5" is read, while "12.5x" or an empty text gives -1.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : -1.0;
}

}  // namespace

std::string FormatDayCount(TDateTime value) {
  char text[64];
  // to_chars without a precision writes the shortest text that reads back as exactly the same
  // value, which the equality test in Find relies on.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void OptimizationCache::Load(std::string_view text) {
  entries_.clear();
  size_t pos = 0;
  while ((pos = text.find(kOpen, pos)) != std::string_view::npos) {
    const size_t pathStart = pos + kOpen.size();
    const size_t dateMark = text.find(kDate, pathStart);
    // A missing mark is passed on as npos, so the single test below covers all three. A cut-off
    // entry ends loading, and the entries before it are kept.
    const size_t headEnd = dateMark == std::string_view::npos ? dateMark : text.find(kHeadEnd, dateMark);
    const size_t close = headEnd == std::string_view::npos ? headEnd : text.find(kClose, headEnd);
    if (close == std::string_view::npos) break;
    Entry entry;
    entry.path = std::string(text.substr(pathStart, dateMark - pathStart));
    entry.date = std::string(text.substr(dateMark + kDate.size(), headEnd - dateMark - kDate.size()));
    for (auto& line : SplitTextLines(text.substr(headEnd + kHeadEnd.size(), close - headEnd - kHeadEnd.size())))
      if (!line.empty()) entry.names.push_back(std::move(line));
    entries_.push_back(std::move(entry));
    pos = close + kClose.size();
  }
}

std::string OptimizationCache::Text() const {
  std::string text;
  for (const auto& e : entries_) {
    text.append(kOpen).append(e.path).append(kDate).append(e.date).append(kHeadEnd);
    // The line break stands before each name, so the text after the head starts with an empty
    // line, which Load drops.
    for (const auto& name : e.names) text.append("\r\n").append(name);
    text.append(kClose);
  }
  return text;
}

const std::vector<std::string>* OptimizationCache::Find(const std::string& path, TDateTime fileTime) const {
  for (const auto& e : entries_)
    if (e.path == path) return ReadDayCount(e.date) == fileTime ? &e.names : nullptr;
  return nullptr;
}

void OptimizationCache::Replace(const std::string& path, TDateTime fileTime, std::vector<std::string> names) {
  // Old entries go first, because Find stops at the first one with the path and would keep seeing
  // the outdated time.
  std::erase_if(entries_, [&](const Entry& e) { return e.path == path; });
  entries_.push_back({path, FormatDayCount(fileTime), std::move(names)});
}

}  // namespace vlm
