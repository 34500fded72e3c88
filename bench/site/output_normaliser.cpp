/*
 * Reduces a build's output tree to one hash that ignores values expected to differ between builds.
 * NormalisedTreeHash sorts the files, reads each one whole and feeds its path and normalised bytes
 * to Sha256. NormaliseOutput works line by line, passing each line through four filters that copy
 * what they keep into a new string, so a construct split over two lines is left as it is.
 */
#include "bench/site/output_normaliser.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vlm::bench {
namespace {

// "?d=" and the letters and digits after it (at least one).
std::string WithoutStamps(std::string_view line) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find("?d=", from)) != std::string_view::npos;) {
    std::size_t end = at + 3;
    while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end]))) ++end;
    // Nothing alphanumeric follows, so the text is kept: "a.css?d=12ab" becomes "a.css", but
    // "?d=&x" stays whole.
    if (end == at + 3) {
      out.append(line.substr(from, end - from));
    } else {
      out.append(line.substr(from, at - from));
    }
    from = end;
  }
  out.append(line.substr(from));
  return out;
}

// `<meta name="date"` up to the first ">" after it, when the line has one.
std::string WithoutDateTags(std::string_view line) {
  constexpr std::string_view kTag = "<meta name=\"date\"";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(kTag, from)) != std::string_view::npos;) {
    const std::size_t close = line.find('>', at + kTag.size());
    // An unclosed tag has no known end, so the rest of the line is kept.
    if (close == std::string_view::npos) break;
    out.append(line.substr(from, at - from));
    from = close + 1;
  }
  out.append(line.substr(from));
  return out;
}

// `<lastmod>` with no "<" before its `</lastmod>`.
std::string WithoutLastmod(std::string_view line) {
  constexpr std::string_view kOpen = "<lastmod>", kClose = "</lastmod>";
  std::string out;
  // `from` marks the start of text not yet copied, `search` where to look next. When a value
  // contains another "<", only `search` moves, so the skipped text is still copied later:
  // "<lastmod><lastmod>x</lastmod>" leaves the first "<lastmod>".
  std::size_t from = 0, search = 0;
  for (std::size_t at; (at = line.find(kOpen, search)) != std::string_view::npos;) {
    const std::size_t lt = line.find('<', at + kOpen.size());
    if (lt == std::string_view::npos) break;
    if (line.substr(lt).starts_with(kClose)) {
      out.append(line.substr(from, at - from));
      from = search = lt + kClose.size();
    } else {
      search = at + 1;
    }
  }
  out.append(line.substr(from));
  return out;
}

// The value of `$f->project_id='…'`: every new project draws its own id, so
// two builds of the same synthetic site differ only there.
std::string WithoutProjectId(std::string_view line) {
  constexpr std::string_view kKey = "$f->project_id='";
  const std::size_t at = line.find(kKey);
  if (at == std::string_view::npos) return std::string(line);
  const std::size_t value = at + kKey.size();
  const std::size_t close = line.find('\'', value);
  if (close == std::string_view::npos) return std::string(line);
  // Key and both quotes stay, so a missing assignment still shows as a difference:
  // "$f->project_id='ab1';" becomes "$f->project_id='';". Only the first assignment in a line is
  // handled.
  return std::string(line.substr(0, value)) + std::string(line.substr(close));
}

// Incremental digest that owns its OpenSSL context. Hex finalises the context, so it must be
// called once, after the last Add.
class Sha256 {
 public:
  Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1)
      throw std::runtime_error("SHA-256 not available");
  }
  void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
  std::string Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
    return hex;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
};

}  // namespace

std::string NormaliseOutput(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::size_t length = newline == std::string_view::npos ? text.size() : newline;
    out += WithoutProjectId(WithoutLastmod(WithoutDateTags(WithoutStamps(text.substr(0, length)))));
    if (newline != std::string_view::npos) out += '\n';
    // The last line may lack a newline, and removing more than the view holds is undefined, hence
    // the limit: for "a\nb" the steps remove 2 bytes, then 1.
    text.remove_prefix(std::min(text.size(), length + 1));
  }
  return out;
}

std::string NormalisedTreeHash(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  // is_regular_file follows links, so symlinks need their own test to be left out.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.is_symlink())
      files.push_back("./" + fs::relative(entry.path(), folder).generic_string());
  // Directory iteration has no fixed order; without the sort, equal trees could hash differently.
  std::sort(files.begin(), files.end());
  Sha256 hash;
  for (const std::string& file : files) {
    hash.Add("== " + file + "\n");
    std::ifstream in(fs::path(folder) / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that failed to open has failbit without eofbit and throws here instead of being
    // hashed as empty.
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + file);
    hash.Add(NormaliseOutput(bytes));
  }
  return hash.Hex();
}

}  // namespace vlm::bench
