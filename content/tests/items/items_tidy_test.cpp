// The HTML the item and link writers give, put into one page and checked
// with tidy: warnings are allowed, errors are not.
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/items/picture_item.h"
#include "content/core/items/simple_items.h"
#include "content/core/links/link_markup.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::Item;
using richdoc::ItemKind;

// Takes the item's text in its "|" form and attaches a real 4 × 3 PNG, so the writer has both
// image data and a size to work with.
Item PictureItem(const std::string& names, const std::string& tag) {
  Item item;
  item.kind = ItemKind::Picture;
  item.text = names;
  item.tag = tag;
  item.graphic = richdoc::Graphic{"png", EncodePicture(NewBitmap(4, 3), PictureFormat::kPng), 4, 3};
  return item;
}

TEST(ItemsHtml, APageOfItemOutputPassesTidy) {
  testing::TempFolder project;
  ExportContext context;
  context.project.projectFolder = project.path();
  context.project.programFolder = project.path() + "program/";
  context.page.exportFolder = project.path() + "web/documents/";
  // Page 7 is the one known page; other ids give an empty address.
  context.pageUrlById = [](int id, bool) { return id == 7 ? std::string("about.html") : std::string(); };

  // The writers append to this string, so the order of the calls is the order on the page.
  std::string body;
  // The tags cover quotes in a text, a linked picture, an image map and a boxed picture, where
  // nesting or quoting errors would show up.
  for (const char* tag : {"&alt=A%20%22quoted%22%20text&", "p.html&target=\"_blank\"&title=T&alt=x&",
                          "&map=%3Cmap%20name%3D%22m%22%3E%3Carea%20href%3D%22a.html%22%20alt%3D%22a%22%20"
                          "coords%3D%220,0,1,1%22%3E%3C/map%3E&alt=m&",
                          "&class=imaboxwrap&title=T&boxcss=border:1px;&alt=b&"}) {
    body += "<p>";
    WritePictureItemHtml(context, PictureItem("a.png||", tag), "a.png", body);
    body += "</p>\n";
  }
  // Several of these values hold quotes, which would break the tag if they reached an attribute
  // unescaped.
  for (const char* params :
       {"page.html", "mailto:a.b@c.de", "a\"onmouseover=\"alert(1)",
        "x.jpg&TARGET=\"_pop\"&POPCTIME=5&CAPTION=It's%20\"here\"&", "big.jpg&CUSTOMLIB=1&LID=g\"1&caption=A%22B&",
        "u.html&TARGET=\"_blank\"&urltitle=Say%20%22hi%22&urlid=x1&", "about.html#top&linktype=1&linkid=7&"}) {
    // The attributes go inside the start tag, but the extra HTML holds block markup and follows
    // the link's end.
    const LinkMarkup link = BuildLinkAttributes(context, params);
    body += "<p><a " + link.attrs + ">link</a>" + link.extraHtml + "</p>\n";
  }
  Item label;
  label.kind = ItemKind::Label;
  label.text = "x   <y> & \"z\"";
  body += "<p>";
  WriteLabelHtml(context, label, body);
  body += "</p>\n";
  Item line;
  line.kind = ItemKind::Break;
  line.tag = "&align=1&width=50&style=dotted&";
  WriteLineHtml(context, line, body);

  // The frame is complete, with doctype, language, character set and title, so that what tidy
  // reports comes from the items.
  const std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>items</title>\n</head>\n<body>\n" +
      body + "</body>\n</html>\n";
  const std::string file = project.Write("web/items.html", page);
  // The -e option reports problems without printing the page, and -q leaves out the summary.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + file);
  // tidy exits with 0 for a clean page, 1 for warnings and 2 for errors. A negative code means
  // that the command did not run, and without this check it would pass the next one.
  EXPECT_GE(tidy.exitCode, 0) << "tidy did not run: " << tidy.output;
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << page;
}

}  // namespace
}  // namespace vlm
