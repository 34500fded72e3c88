// The payment settings of a shop: three pair lists ("id"=>"value", entries
// joined by ","), the n-th entry of each belonging to the n-th provider: its
// checkout control string, its callback string and whether the callback is
// used. A control string is an optional URL with "?", parameters each
// followed by "&", and an optional product block "<ITEM_VARS>...</ITEM_VARS>".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::sp_panel {

struct PaymentLists {
  std::string control, callback, callbackOn;
};

// The entries of a list, in order.
std::vector<std::string> PaymentEntries(std::string_view list);
std::string JoinPaymentEntries(const std::vector<std::string>& entries);
// "id"=>"value".
std::string PaymentPair(std::string_view id, std::string_view value);
// The text between the entry's first two double quotes.
std::string PaymentId(std::string_view entry);
// The value after the id, "=>" and a double quote, up to the next quote.
std::string PaymentValue(std::string_view entry);

// A control string as the dialog shows it: "url=..." first when it has a
// URL, then "key=value" rows; the product block's rows apart.
struct ControlRows {
  std::vector<std::string> rows;
  bool hasItemVars = false;
  std::vector<std::string> itemVars;
};
ControlRows SplitControlString(std::string_view control);
// The rows (each "key=value", trimmed around "=") back into a control
// string; the product block is added when itemVars holds rows.
std::string JoinControlString(const std::vector<std::string>& rows, const std::vector<std::string>& itemVars);
// "key=value" rows joined by "&", each followed by "&".
std::string JoinPaymentParameters(const std::vector<std::string>& rows);
std::vector<std::string> SplitPaymentParameters(std::string_view parameters);

// Whether the switch list has the provider's callback on.
bool PaymentCallbackOn(std::string_view switches, std::string_view id);

// The rows with the first occurrence of each pair's live text replaced by
// its sandbox text (toSandbox) or back (any case). Pairs: "live|sandbox|...".
std::vector<std::string> SwapSandboxTexts(std::vector<std::string> rows, std::string_view pairs, bool toSandbox);

// A stored value from before the pair lists ("abc"): the pair of the
// provider named in Provider between its first "_" and the next.
std::string UpgradePaymentValue(std::string_view value, std::string_view provider);

}  // namespace vlm::sp_panel
