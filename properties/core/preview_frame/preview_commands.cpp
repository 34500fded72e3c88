/*
 * Decides what a click in a settings dialog's preview page means. RoutePreviewUrl walks the marker
 * table, skips the rows of other dialog kinds and hands the first marker found to
 * PreviewCommandOf, which cuts the value and name out of the URL. PreviewCommandLink builds the
 * addresses that come back through this routing.
 */
#include "properties/core/preview_frame/preview_commands.h"

#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

struct PreviewMarkerRow {
  PreviewDialogKind kind;
  std::string_view marker;
  PreviewVerb verb;
};

// Tested in this order; the first marker the URL holds decides.
constexpr PreviewMarkerRow kPreviewMarkers[] = {
    {PreviewDialogKind::kStyleList, "?id=", PreviewVerb::kEditItem},
    {PreviewDialogKind::kStyleList, "?delete=", PreviewVerb::kDeleteItem},
    {PreviewDialogKind::kStyleList, "?addstyle", PreviewVerb::kAddItem},
    {PreviewDialogKind::kCalendarLayout, "?action", PreviewVerb::kAction},
    {PreviewDialogKind::kPhotoblogLayout, "switchmode", PreviewVerb::kSwitchMode},
    {PreviewDialogKind::kPhotoblogLayout, "?action", PreviewVerb::kAction},
    {PreviewDialogKind::kTemplateEditor, "?action", PreviewVerb::kAction},
};

// The text of url after `from` up to the next "&" (or the end).
std::string PreviewValueUpToAmp(std::string_view url, size_t from) {
  const size_t end = url.find('&', from);
  return UrlDecode(url.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

// `at` is where the row's marker starts in url. For "?id=3" the value starts four characters later
// and is "3"; "?id=close" turns the verb into kCloseItem.
PreviewCommand PreviewCommandOf(const PreviewMarkerRow& row, std::string_view url, size_t at) {
  PreviewCommand command{row.verb, {}, {}};
  const size_t after = at + row.marker.size();
  switch (row.verb) {
    case PreviewVerb::kEditItem:
      command.value = UrlDecode(url.substr(after));
      if (command.value == "close") command.verb = PreviewVerb::kCloseItem;
      break;
    case PreviewVerb::kDeleteItem: {
      // The cut at "&" comes before decoding, so an escaped "%26" in a name does not end it.
      command.value = PreviewValueUpToAmp(url, after);
      const size_t name = url.find("&name=", after);
      if (name != std::string_view::npos) command.name = PreviewValueUpToAmp(url, name + 6);
      break;
    }
    case PreviewVerb::kAction: {
      // The marker "?action" lacks the "=", so the search restarts at the marker; without
      // "action=" the value stays empty.
      const size_t value = url.find("action=", at);
      if (value != std::string_view::npos) command.value = UrlDecode(url.substr(value + 7));
      break;
    }
    default: break;
  }
  return command;
}

}  // namespace

PreviewCommand RoutePreviewUrl(PreviewDialogKind kind, std::string_view url) {
  for (const PreviewMarkerRow& row : kPreviewMarkers) {
    if (row.kind != kind) continue;
    const size_t at = url.find(row.marker);
    if (at != std::string_view::npos) return PreviewCommandOf(row, url, at);
  }
  // Reached only without a marker, so command links work although they lack the file name.
  if (kind == PreviewDialogKind::kTemplateEditor && url.find(kPreviewFileName) == std::string_view::npos)
    return {PreviewVerb::kBlocked, {}, {}};
  return {};
}

std::string PreviewCommandLink(std::string_view query) { return std::string(kPreviewCommandBase).append(query); }

}  // namespace vlm::props
