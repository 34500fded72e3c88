// The clipboard's HTML text: a "Version:" header whose keys give the byte
// offsets of the HTML and of the selected fragment, and the source address.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

struct ClipboardHtml {
  std::string html;
  long fragmentStart = 0, fragmentEnd = 0;  // offsets into html
  std::string sourceUrl;
};

struct ClipboardHtmlParse {
  std::optional<ClipboardHtml> data;  // none: no clipboard HTML, or an error
  std::string error;                  // a key without a number, named
};

// Offsets past the data, or reversed, are clamped to what exists.
ClipboardHtmlParse ParseClipboardHtml(std::string_view data);

struct ClipboardBase {
  std::string address;  // completes relative addresses; ends in "/" or is empty
  bool local = false;   // a folder on this machine
};

// The folder of the source: "scheme://host/dir/" for a web page, the
// decoded local folder for a "file:" URL or a path; empty without a source.
ClipboardBase ClipboardBaseAddress(std::string_view sourceUrl);

// The clipboard text for HTML offered by another program: the fragment is
// what lies between "<!--StartFragment-->" and "<!--EndFragment-->", else all.
std::string ComposeClipboardHtml(std::string_view html, std::string_view sourceUrl);

}  // namespace vlm
