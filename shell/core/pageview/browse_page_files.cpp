/*
 * Writes the HTML files the page view loads and answers the name that was written, so the caller
 * knows which one to open. Both public functions share the fallback to a second name, and an empty
 * answer means there is nothing to show.
 */
#include "shell/core/pageview/browse_page_files.h"

#include <exception>
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

namespace {

std::string WriteFirstOf(const std::string& folder, const char* first, const char* second, const std::string& text) {
  for (const char* name : {first, second}) {
    // The second name is tried only after the first failed, and the answer leaves out the folder.
    if (TryWriteFileAtomic(folder + name, text) == AtomicWriteResult::kWritten) return name;
  }
  return {};
}

}  // namespace

std::string SaveBrowseCopy(const std::string& folder, const std::string& text) {
  return WriteFirstOf(folder, "nf.html", "nf2.html", text);
}

std::string PrepareIndexFile(const std::string& webFolder, const std::string& indexName) {
  // An existing file is used as it is, without looking at the index page.
  if (std::filesystem::exists(webFolder + "i.html")) return "i.html";
  const std::string index = webFolder + (indexName.empty() ? "index.html" : indexName);
  if (!std::filesystem::exists(index)) return {};
  std::string text;
  try {
    text = LoadBinaryFile(index);  // the page's own line breaks and bytes
  } catch (const std::exception&) {
    return {};
  }
  const size_t open = FindAsciiNoCase(text, "<redirect>");
  const size_t close = open == std::string::npos ? open : FindAsciiNoCase(text, "</redirect>", open);
  // 11 is the length of the closing tag, so both tags go with the text between them. Without a
  // closing tag nothing is cut.
  if (close != std::string::npos) text.erase(open, close + 11 - open);
  return WriteFirstOf(webFolder, "i.html", "i2.html", text);
}

}  // namespace vlm
