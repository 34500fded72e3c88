/*
 * Rewrites an HTML page so that quoted attribute values point at copied assets. CopyHtmlWithAssets
 * loads the page and hands it to RewritePageAssets, a small scanner that passes finished values to
 * RewriteValue. That picks the treatment by the form of the value, and CopyPageAsset copies the
 * file and supplies the new reference. Assets are therefore copied during the scan, before the
 * page itself is saved.
 */
#include "foundation/core/web/page_copy.h"

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// A file reference needs a dot for its extension, so "left" is passed over and "a.png" is not.
// rfind with position 0 tests only the start of the value.
bool IsCandidate(const std::string& value) {
  return value.find('.') != std::string::npos && value.rfind("http:", 0) != 0;
}

// url(name), url('name') and url("name"): the name inside becomes its asset reference.
std::string RewriteCssUrls(const std::string& value, const AssetCopyTarget& target) {
  std::string result;
  size_t from = 0;
  for (;;) {
    const size_t open = FindAsciiNoCase(value, "url(", from);
    const size_t close = open == std::string::npos ? open : value.find(')', open + 4);
    if (close == std::string::npos) break;
    // In "url(a.png)" open is 0 and close is 9, so inner takes 5 characters from position 4.
    std::string inner = value.substr(open + 4, close - open - 4);
    std::string quote;
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // quote.
    if (inner.size() >= 2 && (inner[0] == '\'' || inner[0] == '"') && inner.back() == inner[0]) {
      quote = inner.substr(0, 1);
      inner = inner.substr(1, inner.size() - 2);
    }
    result.append(value, from, open + 4 - from);
    result += quote + CopyPageAsset(inner, target) + quote + ")";
    from = close + 1;
  }
  // What follows the last complete url(...) is kept as it stands, including one without a closing
  // bracket.
  return result + value.substr(from);
}

// An event handler such as "swap('images/a.png')": each single-quoted name.
std::string RewriteQuotedNames(const std::string& value, const AssetCopyTarget& target) {
  std::string result;
  size_t from = 0;
  for (;;) {
    const size_t open = value.find('\'', from);
    const size_t close = open == std::string::npos ? open : value.find('\'', open + 1);
    if (close == std::string::npos) break;
    const std::string name = value.substr(open + 1, close - open - 1);
    result.append(value, from, open + 1 - from);
    result += IsCandidate(name) ? CopyPageAsset(name, target) : name;
    result += '\'';
    from = close + 1;
  }
  return result + value.substr(from);
}

std::string RewriteValue(const std::string& value, const AssetCopyTarget& target) {
  // Must come before the scheme test: "background:url(a.png)" has letters before a colon and would
  // be taken for a URL with a scheme.
  if (FindAsciiNoCase(value, "url(") != std::string::npos) return RewriteCssUrls(value, target);
  if (HasUrlScheme(value)) return value;  // "javascript:load('x.js')" is no local name
  if (value.find('\'') == std::string::npos) return CopyPageAsset(value, target);
  return RewriteQuotedNames(value, target);
}

}  // namespace

std::string RewritePageAssets(std::string_view pageText, const AssetCopyTarget& target) {
  std::string out;
  out.reserve(pageText.size() + pageText.size() / 8);
  // At most one of the two quote flags is set at a time. A quote of the other kind is plain
  // content, so "swap('a.png')" reaches RewriteValue as one value.
  bool inTag = false, inDouble = false, inSingle = false;
  // A position in out, not in pageText, because earlier replacements may have changed the length.
  size_t valueStart = 0;
  // Each quoted value of a tag is rewritten in place when its closing quote arrives.
  auto closeValue = [&]() {
    // The closing quote has already been appended, so the value ends one character before the end
    // of out.
    const size_t end = out.size() - 1;
    const std::string value = out.substr(valueStart, end - valueStart);
    if (!IsCandidate(value)) return;
    out.replace(valueStart, end - valueStart, RewriteValue(value, target));
  };
  for (const char c : pageText) {
    out += c;
    if (c == '<') {
      inTag = true;
    } else if (c == '>') {
      // Clearing the quote flags as well keeps an unclosed quote from reaching into the text after
      // the tag.
      inTag = inDouble = inSingle = false;
    } else if (!inTag) {
      continue;
    } else if (c == '"' && !inSingle) {
      if (inDouble)
        closeValue();
      else
        valueStart = out.size();
      inDouble = !inDouble;
    } else if (c == '\'' && !inDouble) {
      if (inSingle)
        closeValue();
      else
        valueStart = out.size();
      inSingle = !inSingle;
    }
  }
  return out;
}

std::string CopyHtmlWithAssets(const std::string& sourceFile, const std::string& destFolder,
                               const std::string& destName, const std::string& assetFolder, bool noSave,
                               bool pageFolderOnly) {
  if (!IsFile(sourceFile)) return "";
  AssetCopyTarget target{sourceFile, IncludeTrailingSlash(ToSlashPath(destFolder)),
                         IncludeTrailingSlash(ToSlashPath(assetFolder)), pageFolderOnly};
  try {
    const std::string page = ReplaceFirstNoCase(LoadTextFile(sourceFile), "<!--menupr--->", "");
    const std::string text = RewritePageAssets(page, target);
    if (!noSave) SaveTextFile(target.destFolder + destName, text);
    return text;
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return "";
  }
}

}  // namespace vlm
