/*
 * Turns a caption into a button picture and inserts it with its parameters. NewButton gathers the
 * caption and the link's or form button's parameters into a ButtonRequest. InsertButton settles
 * size and kind, picks a file name, has place.makeButton draw the file, loads it and only then
 * inserts the item, so a failed drawing leaves the page as it was.
 */
#include "editor/core/toolbar/text_button.h"

#include "document/core/item_tag.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"

namespace vlm::editor {
namespace {

constexpr std::string_view kButtonKind = "BUTTONIMAGE";
constexpr size_t kLongestName = 255;

// Kinds other than the two named here, "FIELDBUTTON#FORMBUTTON" among them, get "field_".
std::string PrefixOf(const std::string& kind) {
  if (kind == kButtonKind) return "btn_";
  return kind == "FIELDBUTTON#TOPICITEM" ? "FTO_" : "field_";
}

// With UTF-8 or a non-zero charset, and settings at hand, the counter names the file: BUTTONID 7
// gives "btn_7" and leaves 8 in the settings. Otherwise the caption, with its non-word characters
// replaced, makes the name. The result has no ending, since that comes from makeButton later.
std::string ImageName(const ButtonPlace& place, const std::string& prefix, const std::string& caption) {
  std::string suffix;
  if ((place.utf8 || place.charset != 0) && place.settings) {
    suffix = std::to_string(place.settings->BUTTONID);
    ++place.settings->BUTTONID;
  } else {
    suffix = ReplaceNonWordChars(caption, true);
  }
  std::string name = (prefix + suffix).substr(0, kLongestName);
  if (IsFile(place.imagesFolder + name + ".gif"))
    name = RemoveFileExt(FileNameOf(GetUniqueFileName(place.imagesFolder, name + ".gif", "_")));
  return name;
}

// "Key=value&" in place of the chunk from "Key=" to the next "&", or appended.
void SetChunk(std::string& params, const std::string& key, const std::string& value) {
  const size_t at = params.find(key);
  if (at == std::string::npos) {
    params += key + value + "&";
    return;
  }
  // The closing "&" is replaced along with the chunk. Setting "Caption=" to "y" in
  // "a=1&Caption=x&b=2&" finds 4 and 13, replaces 10 characters and gives "a=1&Caption=y&b=2&". A
  // chunk without an "&" runs to the end.
  const size_t end = params.find('&', at);
  params.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, key + value + "&");
}

}  // namespace

std::string InsertButton(IEditor& editor, const ButtonPlace& place, ButtonRequest request) {
  if (editor.readOnly() || request.caption.empty()) return "";
  // A width of 0 means not given, so one in the parameters is used; a width set by the caller
  // wins.
  if (request.width == 0 && request.params.find("&width=") != std::string::npos)
    request.width = ParseInt(ExtractBetween(request.params, "&width=", "&"), 0);
  if (request.params.find("&btext=") != std::string::npos) return "";  // a text button needs no picture
  if (request.kind.empty()) request.kind = kButtonKind;
  if (request.kind == "FIELDBUTTON#MEMO" && request.height == 0 && request.params.find("&height=") != std::string::npos)
    request.height = ParseInt(ExtractBetween(request.params, "&height=", "&"), 57);

  // Must come after the checks above, because ImageName may advance the project's counter, and
  // after the kind is settled, because the prefix depends on it.
  const std::string name = ImageName(place, PrefixOf(request.kind), request.caption);
  ButtonImageRequest make{.text = request.caption,
                          .templateFolder = place.templateFolder,
                          .outputBase = place.imagesFolder + name,
                          .blockName = request.kind,
                          .userFolder = place.userTemplateFolder,
                          .charset = place.charset,
                          .width = request.width,
                          .height = request.height};
  // makeButton returns the ending of the file it drew, and an empty one means there is no picture
  // to load.
  const std::string ext = place.makeButton ? place.makeButton(make) : std::string();
  std::optional<richdoc::Graphic> graphic;
  if (!ext.empty()) graphic = LoadDroppedPicture(place.imagesFolder + name + ext);
  if (!graphic) return "";

  const std::string caption = EscapeNonWordChars(request.caption, "%");
  // The added "&" closes the last parameter, so SetChunk finds its end. With empty parameters and
  // both set flags off, the string stays "&", which below means that no tag is written.
  std::string params = request.params + "&";
  if (request.setImageName) SetChunk(params, "ImageName=", "btn_" + EscapeNonWordChars(name, "%"));
  if (request.setCaption) SetChunk(params, "Caption=", caption);

  // The item's text has three fields divided by "|", such as "btn_7.gif|OK|BUTTONIMAGE". The
  // escaped caption is used, so that a "|" typed by the user does not add a field.
  richdoc::Item picture = richdoc::PictureItem(name + ext + "|" + caption + "|" + request.kind, request.link);
  picture.graphic = std::move(*graphic);
  if (params != "&") picture.tag = richdoc::ParamsToItemTag(params + "%");
  if (!editor.InsertItem(std::move(picture))) return "";
  return name + ext;
}

std::string NewButton(IEditor& editor, const ButtonPlace& place, bool asFormButton,
                      const std::function<std::string()>& askCaption) {
  // "\r\n" is replaced before "\n", so a line break of two characters becomes one blank and leaves
  // no "\r" behind.
  std::string caption = Trim(ReplaceAll(ReplaceAll(editor.SelectedText(), "\r\n", " "), "\n", " "));
  // A button made of linked text keeps the link.
  const int style = editor.CurrentTextStyle();
  // A negative style index is ruled out before the style table is asked.
  const bool inLink = style >= 0 && editor.document().styles()->Text(style).jump;
  const std::string linkParams = inLink ? editor.CurrentItemTag().value_or("") : "";
  // The question is asked only when the selection gives no text; a blank answer ends without a
  // button.
  if (caption.empty() && askCaption) caption = Trim(askCaption());
  if (caption.empty()) return "";
  ButtonRequest request{.caption = caption};
  // A form button gets parameters of its own, and those of a link at the caret are dropped. For a
  // plain button, the presence of link parameters decides whether the picture becomes a link.
  if (asFormButton) {
    request.kind = "FIELDBUTTON#FORMBUTTON";
    request.params = "%&caption=" + EscapeNonWordChars(caption, "%") + "&type=BUTTON";
  } else {
    request.params = linkParams;
    request.link = !linkParams.empty();
  }
  return InsertButton(editor, place, request);
}

}  // namespace vlm::editor
