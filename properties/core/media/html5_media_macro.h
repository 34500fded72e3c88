// An HTML5 audio or video object of a page: the macro the page keeps for it
// ("%MEDIA&type=HTML5VIDEO&src=…&%"), which the build turns into the element,
// and the dialog's settings as its presets store them.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

// The media kinds of an inserted item: a linked outside picture, audio, video.
inline constexpr int kMediaExternalImage = 3;
inline constexpr int kMediaAudio = 4;
inline constexpr int kMediaVideo = 5;

// Audio for a ".mp3" file (any case), video for anything else.
int Html5MediaKindOf(std::string_view fileName);

// "me_" + the letters and digits of the file name without its extension.
std::string Html5MediaDefaultId(std::string_view fileName);

// What the object carries besides its file. Title, class and tag (further
// attributes) are stored escaped, so no "&" in them can end a value.
struct Html5MediaFields {
  std::string css, cls, title, tag, id, preload = "auto";
  bool controls = true, autostart = false;
  std::string width, height;  // text that is not a number counts as 0
};

// The object's parameter text for a file name (or, in the preview, a full
// path): EXTIMAGE for kind 3, the audio or video macro for kinds 4 and 5,
// else "". An empty id becomes Html5MediaDefaultId.
std::string InsertHtml5Media(std::string_view fileName, int kind, const Html5MediaFields& fields);

// The settings the dialog shows, read from an object's macro or from a
// preset (tagged "<height>240</height>" entries, else "&height=240&" pairs).
// Title and tag stay escaped as stored.
struct Html5MediaSettings {
  std::string height, width, id, tag, title, cls;
  bool autostart = false, controls = false, hidden = false;
  std::string preload = "auto";
};
Html5MediaSettings ReadHtml5MediaSettings(std::string_view params);

// The settings as preset data: "%MEDIA&type=PLUGIN&" + tagged entries + "%".
std::string Html5MediaPresetData(const Html5MediaSettings& settings);

}  // namespace vlm::props
