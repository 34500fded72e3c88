// Links inside a settings dialog's preview page act as the dialog's
// commands. Each kind of dialog knows its own markers; a URL holding one is
// a command (the browser stays on the page), any other URL is let through,
// except in the template editor, which lets through only its preview file.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

// Command links point at a reserved host, so a link that slips past the
// browser's hook never reaches the network.
inline constexpr std::string_view kPreviewCommandBase = "http://vellomar.invalid/";
inline constexpr std::string_view kPreviewFileName = "nfx.html";

enum class PreviewDialogKind { kStyleList, kCalendarLayout, kPhotoblogLayout, kTemplateEditor };

enum class PreviewVerb {
  kLetThrough,  // not a command: the browser goes on
  kBlocked,     // no command, but the navigation is cancelled
  kEditItem,    // value: the item's number as written
  kCloseItem,
  kDeleteItem,  // value: the item's number, name: its name (when given)
  kAddItem,
  kAction,  // value: the text after "action="
  kSwitchMode,
};

struct PreviewCommand {
  PreviewVerb verb = PreviewVerb::kLetThrough;
  std::string value;
  std::string name;
};

// What a navigation to url means in that kind of dialog.
PreviewCommand RoutePreviewUrl(PreviewDialogKind kind, std::string_view url);

// The address of a command link: the command base and the query ("?id=3").
std::string PreviewCommandLink(std::string_view query);

}  // namespace vlm::props
