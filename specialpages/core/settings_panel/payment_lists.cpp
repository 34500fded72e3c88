/*
 * Takes apart and rebuilds the texts that hold a shop's payment settings. Pair lists are split
 * into entries, from which PaymentId and PaymentValue read the two quoted halves. Control strings
 * go through SplitControlString into editable rows and come back through JoinControlString, both
 * built on the "&" parameter helpers. The functions share no state and work on copies, so they can
 * be called in any order.
 */
#include "specialpages/core/settings_panel/payment_lists.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::sp_panel {
namespace {

constexpr std::string_view kItemVarsOpen = "<ITEM_VARS>";
constexpr std::string_view kItemVarsClose = "</ITEM_VARS>";

// Scans position by position, ignoring ASCII case. An empty part is never found, which keeps
// callers from matching at position 0.
size_t FindPaymentNoCase(std::string_view text, std::string_view part, size_t from = 0) {
  if (part.empty() || text.size() < part.size()) return std::string_view::npos;
  for (size_t at = from; at + part.size() <= text.size(); ++at)
    if (SameTextAscii(text.substr(at, part.size()), part)) return at;
  return std::string_view::npos;
}

// Trims around the first "=" alone, so a value may hold more of them: " a = b=c " becomes "a=b=c".
std::string PaymentRow(std::string_view row) {
  const size_t equals = row.find('=');
  if (equals == std::string_view::npos) return Trim(row);
  return Trim(row.substr(0, equals)) + "=" + Trim(row.substr(equals + 1));
}

}  // namespace

std::vector<std::string> PaymentEntries(std::string_view list) {
  std::vector<std::string> entries;
  SplitToList(',', list, entries);
  return entries;
}

std::string JoinPaymentEntries(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
  return list;
}

std::string PaymentPair(std::string_view id, std::string_view value) {
  return "\"" + std::string(id) + "\"=>\"" + std::string(value) + "\"";
}

std::string PaymentId(std::string_view entry) {
  const size_t open = entry.find('"');
  if (open == std::string_view::npos) return {};
  const size_t close = entry.find('"', open + 1);
  return std::string(
      entry.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

std::string PaymentValue(std::string_view entry) {
  // The marker is built from the entry's own id and must match exactly, with no spaces around
  // "=>". An entry without quotes yields an empty id, no match and an empty value.
  const std::string marker = "\"" + PaymentId(entry) + "\"=>\"";
  const size_t at = entry.find(marker);
  if (at == std::string_view::npos) return {};
  const size_t start = at + marker.size();
  const size_t end = entry.find('"', start);
  return std::string(entry.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::vector<std::string> SplitPaymentParameters(std::string_view parameters) {
  std::vector<std::string> rows;
  SplitToList('&', parameters, rows);
  return rows;
}

std::string JoinPaymentParameters(const std::vector<std::string>& rows) {
  std::string text;
  // Blank rows are dropped and each kept row gets its "&": "a = 1", "" and "b" give "a=1&b&".
  for (const std::string& row : rows)
    if (!Trim(row).empty()) text += PaymentRow(row) + "&";
  return text;
}

ControlRows SplitControlString(std::string_view control) {
  ControlRows result;
  std::string rest(control);
  const size_t open = FindPaymentNoCase(rest, kItemVarsOpen);
  if (open != std::string::npos) {
    const size_t close = FindPaymentNoCase(rest, kItemVarsClose, open);
    // Without a closing tag the product block runs to the end of the string.
    const size_t end = close == std::string::npos ? rest.size() : close + kItemVarsClose.size();
    result.hasItemVars = true;
    const size_t inner = open + kItemVarsOpen.size();
    result.itemVars = SplitPaymentParameters(
        std::string_view(rest).substr(inner, (close == std::string::npos ? rest.size() : close) - inner));
    // The block is cut out before the search for "?", so a question mark inside it is not taken
    // for the end of the URL. "pay?a=1&<ITEM_VARS>n=2&</ITEM_VARS>" yields "url=pay", "a=1" and
    // the product row "n=2".
    rest.erase(open, end - open);
  }
  const size_t question = rest.find('?');
  if (question != std::string::npos) {
    result.rows.push_back("url=" + rest.substr(0, question));
    rest.erase(0, question + 1);
  }
  for (std::string& row : SplitPaymentParameters(rest)) result.rows.push_back(std::move(row));
  return result;
}

std::string JoinControlString(const std::vector<std::string>& rows, const std::vector<std::string>& itemVars) {
  std::string url;
  bool hasUrl = false;
  std::vector<std::string> parameters;
  for (const std::string& row : rows) {
    const std::string clean = PaymentRow(row);
    // The first "url=" row becomes the URL wherever it stands. A second one is kept as an ordinary
    // parameter.
    if (!hasUrl && clean.rfind("url=", 0) == 0) {
      url = clean.substr(4);
      hasUrl = true;
    } else {
      parameters.push_back(clean);
    }
  }
  std::string control = (hasUrl ? url + "?" : "") + JoinPaymentParameters(parameters);
  const std::string items = JoinPaymentParameters(itemVars);
  if (!items.empty()) control += std::string(kItemVarsOpen) + items + std::string(kItemVarsClose);
  return control;
}

bool PaymentCallbackOn(std::string_view switches, std::string_view id) {
  // An id missing from the list counts as off, as does a value other than TRUE. Case is ignored in
  // both.
  return FindPaymentNoCase(switches, "\"" + std::string(id) + "\"=>\"TRUE\"") != std::string_view::npos;
}

std::vector<std::string> SwapSandboxTexts(std::vector<std::string> rows, std::string_view pairs, bool toSandbox) {
  // A pair counts when its second text is closed by a separator: "a|b|" has two separators and is
  // used, "a|b" has one and is not.
  for (int n = 1; n + 1 <= CountSeparators(pairs); n += 2) {
    const std::string live = GetField(pairs, n);
    const std::string sandbox = GetField(pairs, n + 1);
    const std::string& from = toSandbox ? live : sandbox;
    const std::string& to = toSandbox ? sandbox : live;
    if (from.empty()) continue;
    for (std::string& row : rows) {
      const size_t at = FindPaymentNoCase(row, from);
      if (at == std::string::npos) continue;
      row.replace(at, from.size(), to);
      // Stops at the first row holding the text, so a pair changes one place at most.
      break;
    }
  }
  return rows;
}

std::string UpgradePaymentValue(std::string_view value, std::string_view provider) {
  // An empty value, or one that already holds "=>", is returned as it is, so upgrading twice does
  // no harm.
  if (value.empty() || value.find("=>") != std::string_view::npos) return std::string(value);
  const size_t first = provider.find('_');
  std::string id;
  // "x_abc_y" and "x_abc" both give the id "abc". A provider without "_" gives an empty id.
  if (first != std::string_view::npos) {
    const size_t second = provider.find('_', first + 1);
    id = std::string(
        provider.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
  }
  return PaymentPair(id, value);
}

}  // namespace vlm::sp_panel
