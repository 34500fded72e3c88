/*
 * Writes picture tags as runs of key=value pairs joined by "&". Captions have to be escaped
 * beforehand, by PopupCaption or EscapeTagText, because a raw "&" in them would read as the start
 * of a new key; the tag builders paste them in unchanged. PopupLinkTag serves pictures with a
 * pop-up and PlainPictureTag those without, while MergeImageboxClass edits a class list on its
 * own.
 */
#include "commands/core/images/picture_links.h"

#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::string EscapeTagText(std::string_view text) { return PercentEncode(text, "_"); }

std::string PopupCaption(std::string_view caption, bool captionsOn) {
  if (!captionsOn) return {};
  // Without the marker, cut is npos and the whole caption stays.
  const size_t cut = caption.find("_vlm_");
  return EscapeTagText(caption.substr(0, cut));
}

std::string PopupLinkTag(const PopupLinkInput& in) {
  const std::string value = in.slideshow ? "TRUE" : "FALSE";
  const std::string common = "&CAPTION=" + in.caption + "&title=" + in.caption + "&SLIDESHOW=" + value;
  const std::string box = "&MAXH_P=" + std::to_string(in.boxHeight) + "&MAXW_P=" + std::to_string(in.boxWidth) +
                          "&CUSTOMLIB=" + in.library + "&";
  const auto has = [&in](std::string_view flag) { return in.advanced.find(flag) != std::string::npos; };
  std::string tag;
  std::string extraClass;
  // The order of the tests is the order of rank: lightbox beats inline resize, which beats xzoom,
  // and the "_pop" window is left for when none is on. Beside lightbox, xzoom still counts as an
  // added class; beside inline resize it is ignored.
  if (has("lightbox_on=true")) {
    tag = in.target + "&TARGET=\"Multibox\"" + common + box + "EVENTS=rel=\"lightbox\"&urltitle=" + in.caption + "&";
    if (has("xzoom_on=true")) extraClass = "xzoom";
  } else if (has("inlineresize_on=true")) {
    tag = "&TARGET=\"\"" + common + box + "&IMAEVE=rel=\"" + std::to_string(in.popupWidth) + "," +
          std::to_string(in.popupHeight) + ",s\"&";
    extraClass = "resize";
  } else if (has("xzoom_on=true")) {
    tag = "&TARGET=\"\"" + common + box;
    extraClass = "xzoom";
  } else {
    tag = in.target + "&TARGET=\"_pop\"&CAPTION=" + in.caption + "&title=" + in.caption +
          "&POPPARAMS=width=" + std::to_string(in.popupWidth) + ",height=" + std::to_string(in.popupHeight) +
          ",&linktype=4&SLIDESHOW=" + value + box;
  }
  if (in.slideshowNumber != "0") tag += (in.library.empty() ? "ID=" : "LID=") + in.slideshowNumber + "&";
  // Trim drops the joining space when only one of the two classes is set.
  if (!extraClass.empty() || !in.pictureClass.empty()) tag += "class=" + Trim(extraClass + " " + in.pictureClass) + "&";
  return tag;
}

std::string PlainPictureTag(std::string_view link, std::string_view escapedCaption, bool captionTag,
                            std::string_view pictureClass) {
  std::string tag;
  // Without a caption tag the link is dropped too, so only the class can remain; with no class
  // either, the tag is empty.
  if (captionTag) {
    tag = std::string(link);
    if (!link.empty()) tag += "&target=_blank&linktype=0";
    tag += "&CAPTION=" + std::string(escapedCaption) + "&title=" + std::string(escapedCaption) + "&";
    if (!pictureClass.empty()) tag += "class=" + std::string(pictureClass) + "&";
  } else if (!pictureClass.empty()) {
    tag = "&class=" + std::string(pictureClass) + "&";
  }
  return tag;
}

std::string MergeImageboxClass(std::string_view classes, std::string_view newClass) {
  // "a imabox1 b" splits into "a " and " b": with the new class "imabox2" it becomes "a imabox2
  // b", with none "a b".
  const size_t at = classes.find("imabox");
  const size_t end = at == std::string_view::npos ? at : classes.find(' ', at);
  const std::string before(at == std::string_view::npos ? classes : classes.substr(0, at));
  const std::string after(end == std::string_view::npos ? std::string_view() : classes.substr(end));
  if (!newClass.empty()) {
    if (classes.empty()) return std::string(newClass);
    if (at == std::string_view::npos) return std::string(classes) + " " + std::string(newClass);
    return before + std::string(newClass) + after;
  }
  if (at == std::string_view::npos) return std::string(classes);
  const std::string head = Trim(before), tail = Trim(after);
  return head.empty() || tail.empty() ? head + tail : head + " " + tail;
}

}  // namespace vlm
