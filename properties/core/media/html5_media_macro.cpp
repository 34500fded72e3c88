/*
 * Builds the parameter text of an HTML5 media object and reads its settings back for the dialog.
 * Two stored forms exist: "&key=value&" pairs in an object's macro and "<key>value</key>" entries
 * in a preset. One lookup serves both, so the reader needs no word on which form it was given. A
 * key has to be spelled the same in the writers and in the reader.
 */
#include "properties/core/media/html5_media_macro.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

// A value of either stored form: "<key>value</key>" (trimmed), else
// "&key=value&".
std::string Html5MediaValue(std::string_view params, const std::string& key) {
  // The form is decided for each key by its opening tag. In the pair form one "&" both closes a
  // value and opens the next key, which works because each lookup searches from the start.
  if (FindAsciiNoCase(params, "<" + key + ">") != std::string::npos)
    return ExtractBetweenTrimmed(params, "<" + key + ">", "</" + key + ">");
  return ExtractBetween(params, "&" + key + "=", "&");
}

// The result is plain digits with an optional sign, so it cannot break the macro: " 240 " gives
// "240", and "auto" or an empty text gives "0".
std::string Html5MediaNumber(const std::string& text) { return std::to_string(ParseInt(Trim(text), 0)); }

std::string Html5MediaEntry(const std::string& key, const std::string& value) {
  return "<" + key + ">" + value + "</" + key + ">";
}

}  // namespace

int Html5MediaKindOf(std::string_view fileName) {
  return LowerAscii(ExtractFileExt(std::string(fileName))) == ".mp3" ? kMediaAudio : kMediaVideo;
}

std::string Html5MediaDefaultId(std::string_view fileName) {
  // The folder is dropped first, so a full path and the bare name give the same id: "music/my
  // song-1.mp3" becomes "me_mysong1".
  return "me_" + KeepAlphaNum(RemoveFileExt(FileNameOf(fileName)));
}

std::string InsertHtml5Media(std::string_view fileName, int kind, const Html5MediaFields& fields) {
  const std::string source = EscapeNonWordChars(fileName, "%");
  // An outside picture carries its source alone; the fields are not used for it.
  if (kind == kMediaExternalImage) return "&type=EXTIMAGE&src=" + source + "&%";
  if (kind != kMediaAudio && kind != kMediaVideo) return {};
  const std::string id = fields.id.empty() ? Html5MediaDefaultId(fileName) : fields.id;
  // Apart from the source, which is escaped above, and the two numbers, the texts go in as given.
  // An "&" in one of them would end its value early on reading.
  return std::string(kind == kMediaAudio ? "%MEDIA&type=HTML5AUDIO&src=" : "%MEDIA&type=HTML5VIDEO&src=") + source +
         "&id=" + id + "&autostart=" + BoolToText(fields.autostart) + "&controls=" + BoolToText(fields.controls) +
         "&preload=" + fields.preload + "&height=" + Html5MediaNumber(fields.height) +
         "&width=" + Html5MediaNumber(fields.width) + "&tag=" + fields.tag + "&title=" + fields.title +
         "&class=" + fields.cls + "&css=" + fields.css + "&%";
}

Html5MediaSettings ReadHtml5MediaSettings(std::string_view params) {
  Html5MediaSettings settings;
  if (Trim(params).empty()) return settings;
  settings.height = Html5MediaValue(params, "height");
  settings.width = Html5MediaValue(params, "width");
  settings.id = Html5MediaValue(params, "id");
  settings.tag = Html5MediaValue(params, "tag");
  settings.title = Html5MediaValue(params, "title");
  settings.cls = Html5MediaValue(params, "class");
  settings.autostart = ParseBoolExpr(Html5MediaValue(params, "autostart"));
  settings.controls = ParseBoolExpr(Html5MediaValue(params, "controls"));
  settings.hidden = ParseBoolExpr(Html5MediaValue(params, "hidden"));
  settings.preload = Html5MediaValue(params, "preload");
  // Reading replaced the default with whatever was found, so an absent or empty preload has to be
  // set to "auto" again.
  if (settings.preload.empty()) settings.preload = "auto";
  return settings;
}

std::string Html5MediaPresetData(const Html5MediaSettings& settings) {
  // Height and width are kept as typed here, not turned into numbers as in InsertHtml5Media.
  return "%MEDIA&type=PLUGIN&" + Html5MediaEntry("height", settings.height) + Html5MediaEntry("width", settings.width) +
         Html5MediaEntry("id", settings.id) + Html5MediaEntry("tag", settings.tag) +
         Html5MediaEntry("title", settings.title) + Html5MediaEntry("class", settings.cls) +
         Html5MediaEntry("autostart", BoolToText(settings.autostart)) +
         Html5MediaEntry("controls", BoolToText(settings.controls)) +
         Html5MediaEntry("hidden", BoolToText(settings.hidden)) + Html5MediaEntry("preload", settings.preload) + "%";
}

}  // namespace vlm::props
