/*
 * Checks the HTML and the files that the item writers produce for tabs, labels, lines, bullets,
 * list tags and pictures, along with cell backgrounds and block paddings. The fixture lays out a
 * project, a program folder and a web export folder inside one temporary folder, and the context
 * carries those paths to the writers. Writers append to the string they are given, so tests clear
 * it between calls. Several tests change one item or context step by step, which makes the order
 * of their checks matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/cells/block_padding.h"
#include "content/core/cells/cell_background.h"
#include "content/core/export/export_context.h"
#include "content/core/items/bullet_item.h"
#include "content/core/items/list_tags.h"
#include "content/core/items/picture_item.h"
#include "content/core/items/simple_items.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::Item;
using richdoc::ItemKind;

// Leaves the graphic unset; a test that needs image bytes adds them itself.
Item MakeItem(ItemKind kind, const std::string& text = "", const std::string& tag = "") {
  Item item;
  item.kind = kind;
  item.text = text;
  item.tag = tag;
  return item;
}

// A strip of five 13 × 13 tiles, tile n filled with the grey n × 40.
std::string WriteBulletStrip(const testing::TempFolder& folder) {
  // The width is 5 × 13 = 65. In the fill, x / 13 is an integer division that gives the tile
  // number before the factor 40 applies, so x = 45 lies in tile 3 and gets grey 120.
  Picture strip = NewRgbaPng(65, 13);
  for (int x = 0; x < 65; ++x)
    for (int y = 0; y < 13; ++y) strip.setPixel(x, y, qRgba(x / 13 * 40, x / 13 * 40, x / 13 * 40, 255));
  return folder.Write("program/bmp/bullets.png", EncodePicture(strip, PictureFormat::kPng));
}

// The folders nest like a real project: pages go to web/documents/, so "../images/" in their HTML
// means web/images/. The temporary folder is declared before the context, so it outlives it.
class ItemsTest : public ::testing::Test {
 protected:
  ItemsTest() {
    context.project.projectFolder = project.path();
    context.project.programFolder = project.path() + "program/";
    context.page.exportFolder = project.path() + "web/documents/";
  }
  testing::TempFolder project;
  ExportContext context;
};

TEST_F(ItemsTest, TabsLabelsAndLines) {
  richdoc::StyleSheet styles;
  std::string out;
  WriteTabHtml(MakeItem(ItemKind::Tab), styles, out);
  // Four pairs of a blank and a non-breaking space make eight columns. The alternation keeps a
  // browser from collapsing them.
  EXPECT_EQ(out, " &nbsp; &nbsp; &nbsp; &nbsp;");
  out.clear();
  // The item's tag is the fill pattern. Five columns with a pattern of two characters give three
  // copies, so the last one is not cut short and the result is six characters wide.
  styles.spacesPerTab = 5;
  WriteTabHtml(MakeItem(ItemKind::Tab, "<."), styles, out);
  EXPECT_EQ(out, "&lt;.&lt;.&lt;.");

  out.clear();
  Item label = MakeItem(ItemKind::Label, "a  b");
  label.align = 2;
  WriteLabelHtml(context, label, out);
  EXPECT_EQ(out, "<div style=\"float: right;\">a&nbsp; b</div>");
  out.clear();
  // Without CSS the wrapping div goes, although the label is still aligned. In a series of blanks
  // the last stays a plain one and those before it turn into &nbsp;, so three blanks become two
  // entities and a blank. A U+00A0 in the text is written as the entity as well.
  context.page.useCss = false;
  label.text = "x   <y> & \xC2\xA0";
  WriteLabelHtml(context, label, out);
  EXPECT_EQ(out, "x&nbsp;&nbsp; &lt;y&gt; &amp; &nbsp;");
  context.page.useCss = true;

  out.clear();
  Item line = MakeItem(ItemKind::Break);
  // The colour keeps red in its lowest byte, so 0x0000FF is written as #FF0000.
  line.lineColor = 0x0000FF;
  line.lineWidth = 2;
  WriteLineHtml(context, line, out);
  EXPECT_EQ(out, "<hr style=\"background:#FF0000;border:0;color:#FF0000;height:2px;\">");
  out.clear();
  // The keys in the tag switch to a styled div around a hidden rule. Its left margin is auto and
  // its right margin zero, so align=1 pushes a line to the right, whereas a label needs align=2
  // for that.
  line.tag = "&align=1&width=50&style=dotted&";
  WriteLineHtml(context, line, out);
  EXPECT_EQ(
      out, "<div style=\"border: 2px dotted #FF0000;width:50px;margin:0 0 0 auto;\"><hr style=\"display:none\"></div>");
}

TEST_F(ItemsTest, Bullets) {
  // The alignment becomes a style and the two spacings become attributes. An item without these
  // keys falls back to the class "bullet".
  Item bullet = MakeItem(ItemKind::Bullet, "", "align=2&hspace=4&vspace=6&");
  EXPECT_EQ(BulletAttributes(bullet, false), " style=\"vertical-align:super\" hspace=\"4\" vspace=\"6\" ");
  EXPECT_EQ(BulletAttributes(MakeItem(ItemKind::Bullet), false), " class=\"bullet\" ");

  // The first two image indexes belong to the template's bullets. File names count from one, so
  // index 0 is bullet1.
  context.project.templateBulletCount = 2;
  std::string out;
  bullet.imageIndex = 0;
  WriteBulletItemHtml(context, bullet, out);
  EXPECT_NE(out.find("src=\"../images/bullet1.gif\""), std::string::npos) << out;
  project.Write("web/images/bullet1.png", "x");
  // The PNG is in place before the new export begins, and from then on it is preferred to the GIF
  // name.
  context.BeginExport();
  out.clear();
  WriteBulletItemHtml(context, bullet, out);
  EXPECT_NE(out.find("src=\"../images/bullet1.png\""), std::string::npos) << out;

  WriteBulletStrip(project);
  // Index 5 less the 2 template bullets selects tile 3 of the strip, whose grey is 3 × 40 = 120.
  // The file name still comes from the full index, 5 + 1 = 6.
  bullet.imageIndex = 5;
  out.clear();
  WriteBulletItemHtml(context, bullet, out);
  EXPECT_NE(out.find("src=\"../images/bullet6.png\""), std::string::npos) << out;
  // The tile is stored twice, in the web output and in the project's own images folder.
  for (const char* written : {"web/images/bullet6.png", "images/bullet6.png"}) {
    Picture tile = LoadPicture(project / written);
    // Stops here if the file could not be loaded, before a pixel is read from it.
    ASSERT_EQ(tile.width(), 13) << written;
    EXPECT_EQ(qRed(tile.pixel(6, 6)), 120) << written;
  }
}

TEST_F(ItemsTest, ListTags) {
  richdoc::ListLevel level;
  // Type 7 is the upper-case roman list. The class name joins the last argument and the second
  // one, here 2 and 1.
  level.listType = 7;
  std::string out;
  WriteListOpenTag(level, 1, out, true, 2);
  EXPECT_EQ(out, "<ol type=\"I\" class=\"ul_2_1\">");
  out.clear();
  // A first indent of -1 leaves the class out; the value stays set for the unordered list below,
  // which therefore has none either.
  level.firstIndent = -1;
  WriteListOpenTag(level, 1, out, true, 2);
  EXPECT_EQ(out, "<ol type=\"I\">");
  out.clear();
  level.listType = 0;
  WriteListOpenTag(level, 0, out, true, 3);
  EXPECT_EQ(out, "<ul>");

  // The marker sits left of the text: 10 - 24 = -14 becomes the text indent, the same 14 pixels
  // return as padding, and the margin is the marker's position.
  level.markerIndent = 10, level.leftIndent = 24;
  EXPECT_EQ(ListLevelCss(level), "text-indent: -14px; padding-left: 14px; margin-left: 10px;");
  // With the marker to the right of the text edge, 30 - 24 = 6 is a positive indent. No padding is
  // needed and the margin is the text's own indent.
  level.markerIndent = 30;
  EXPECT_EQ(ListLevelCss(level), "text-indent: 6px; margin-left: 24px;");

  // Three nested lists: each close ends only the item that held it.
  out.clear();
  // WriteListCloseTag counts this down as it closes items. After three calls it is used up, so the
  // fourth call writes the list's end tag alone.
  context.run.openListItems = 3;
  for (int i = 0; i < 3; ++i) WriteListCloseTag(context, level, out);
  EXPECT_EQ(out, "</ul></li></ul></li></ul></li>");
  out.clear();
  WriteListCloseTag(context, level, out);
  EXPECT_EQ(out, "</ul>");

  // The class joins the third argument, 4, with the level's id, 17.
  level.id = 17;
  EXPECT_EQ(GetListItemAttributes(context, level, 4, 1), " class=\"li_4_17\"");
  level.listType = 2;
  EXPECT_EQ(GetListItemAttributes(context, level, 4, 1), "");  // no image list: a bare <li>
  // Stands in for an image list with three entries; index 3 and above has no image.
  context.bulletImage = [](const std::string&, int index, TColor) {
    richdoc::Graphic graphic{"png", EncodePicture(NewBitmap(2, 2), PictureFormat::kPng), 2, 2};
    return index < 3 ? std::optional<richdoc::Graphic>(graphic) : std::nullopt;
  };
  context.page.picturePrefix = "7-";
  EXPECT_EQ(GetListItemAttributes(context, level, 4, 1), " style=\"list-style-image: url('7-1.png')\"");
  // A second call for the same bullet gives the same file name, so the name does not count up with
  // the calls.
  EXPECT_EQ(GetListItemAttributes(context, level, 4, 2), " style=\"list-style-image: url('7-1.png')\"");
  EXPECT_TRUE(project.Exists("web/documents/7-1.png"));
  // The level's image index 2 is still within the list of three, yet item 5 is expected to get no
  // image and so no attribute.
  level.listType = 8;
  level.imageIndex = 2;
  EXPECT_EQ(GetListItemAttributes(context, level, 4, 5), "");
}

TEST_F(ItemsTest, Pictures) {
  // The text holds three fields split by "|": the file name, a percent-encoded caption and the
  // kind of button.
  Item picture = MakeItem(ItemKind::Picture, "a.png||");
  picture.graphic = richdoc::Graphic{"png", EncodePicture(NewBitmap(4, 3), PictureFormat::kPng), 4, 3};
  std::string out;
  // With an empty file name the writer takes the name from the item's text and stores the graphic
  // in the export folder. The calls further down pass the name in.
  WritePictureItemHtml(context, picture, "", out);
  EXPECT_EQ(out, "<img alt=\"\" src=\"a.png\">");
  EXPECT_TRUE(project.Exists("web/documents/a.png"));

  struct Row {
    const char* tag;
    int align;
    const char* expected;
  };
  // What stands before the first "&" in the tag is the link address, and the rest is a list of
  // keys. Addresses and map markup arrive percent-encoded and are decoded before use; an image map
  // is written ahead of its image, and its name ends up in usemap. A plugin's tag is passed
  // through unchanged between its markers.
  for (const Row& r : {
           Row{"&alt=x&", 1, "<img style=\"float:left;\" alt=\"x\" src=\"a.png\">"},
           Row{"p.html&target=\"_blank\"&", 0,
               "<a href=\"p.html\" target=\"_blank\"><img style=\"width:4px;height:3px;\" alt=\"\" src=\"a.png\"></a>"},
           Row{"&type=PLUGIN&name=poll&", 0, "<PLUGIN>&type=PLUGIN&name=poll&<\\PLUGIN>"},
           Row{"&src=http%3A%2F%2Fx.org%2Fb.png&type=EXTIMAGE%&", 0, "<img alt=\"\" src=\"http://x.org/b.png\">"},
           Row{"&map=%3Cmap%20name%3D%22m%22%3E%3C/map%3E&", 0,
               "<map name=\"m\"></map><img alt=\"\" src=\"a.png\" usemap=\"#m\">"},
       }) {
    picture.tag = r.tag;
    picture.align = r.align;
    out.clear();
    WritePictureItemHtml(context, picture, "a.png", out);
    EXPECT_EQ(out, r.expected) << r.tag;
  }
  // A map keeps its areas only: each address by the address rules, a target
  // only as a name, each value escaped once, the author's handlers as values.
  picture.tag = "&map=" +
                PercentEncode(
                    "<map name=\"m\" SLIDESHOWNAME=\"slides4\"><area shape=rect coords=\"0,0,9,9\" "
                    "href=\"javascript:alert(1)\" alt=\"a<?php &amp; \" onclick=\"openpic('x','a.jpg');\" "
                    "target=\"_blank\"><script>alert(2)</script><p>t</p><area href=\"p.html?a=1&amp;b=2\" "
                    "target='a\" b' on\"x=1></map><area href=\"q.html\">",
                    "") +
                "&";
  out.clear();
  WritePictureItemHtml(context, picture, "a.png", out);
  // The second area loses its target, since that value holds a quote and a blank, and its
  // malformed handler as well. The script, the paragraph and the area behind the end of the map
  // are dropped. An &amp; in the source stays one &amp;, which shows that values are decoded
  // before they are escaped.
  EXPECT_EQ(out,
            "<map name=\"m\" SLIDESHOWNAME=\"slides4\"><area shape=\"rect\" coords=\"0,0,9,9\" href=\"#\" "
            "alt=\"a&lt;?php &amp; \" onclick=\"openpic('x','a.jpg');\" target=\"_blank\"><area "
            "href=\"p.html?a=1&amp;b=2\"></map><img alt=\"\" src=\"a.png\" usemap=\"#m\">");

  // A button's link runs no script address; its caption is text.
  Item css = MakeItem(ItemKind::Picture, "b.png|Go%20%3Cb%3E|CSS_BUTTON", "javascript:alert(1)&type=BUTTON&");
  out.clear();
  WritePictureItemHtml(context, css, "b.png", out);
  // Finding the text at position 0 is a starts-with test. The class suffix after "bpr_" is left
  // open, so the end of the output is checked separately.
  EXPECT_EQ(out.rfind("<a href=\"#\" class=\"css_button bpr_", 0), 0u) << out;
  EXPECT_TRUE(out.ends_with("\">Go &lt;b&gt;</a>")) << out;
  // Without a caption or a kind the same link is written around an image instead of text.
  Item linked = MakeItem(ItemKind::Picture, "b.png||", "javascript:alert(1)&type=BUTTON&");
  out.clear();
  WritePictureItemHtml(context, linked, "b.png", out);
  EXPECT_EQ(out.rfind("<a href=\"#\"><img ", 0), 0u) << out;

  // A form button takes its caption from the tag's key, not from the middle field of the text,
  // which is empty here.
  Item form = MakeItem(ItemKind::Picture, "f.png||FIELDBUTTON#FORMBUTTON", "&type=BUTTON&caption=Send&id=b1&");
  out.clear();
  WritePictureItemHtml(context, form, "f.png", out);
  EXPECT_EQ(out, "<input type=\"button\" value=\"Send\" id=\"b1\">");
}

TEST_F(ItemsTest, TemplateButtonsProtectedAndFramedPictures) {
  Item button = MakeItem(ItemKind::Picture, "btn_1.png|Go%20on|BUTTONIMAGE");
  button.width = 80, button.height = 20;
  std::string out;
  // A template without a link of its own gets a complete one in place of %BUTTON%. With no address
  // on the item, the link does nothing when clicked.
  context.project.buttonTemplateHtml = "<div class=\"b\">%BUTTON%</div>";
  WritePictureItemHtml(context, button, "btn_1.png", out);
  EXPECT_EQ(out, "<div class=\"b\"><a href=\"javascript:void(0);\">Go on</a></div>");
  out.clear();
  // Here the template already has a link, so its href is replaced and the caption alone fills the
  // placeholder. A second link inside it would be invalid HTML.
  context.project.buttonTemplateHtml = "<a class=\"tb\" href=\"#\">%BUTTON%</a>";
  WritePictureItemHtml(context, button, "btn_1.png", out);
  EXPECT_EQ(out, "<a class=\"tb\" href=\"javascript:void(0);\">Go on</a>");
  context.project.buttonTemplateHtml = "<div class=\"b\">%BUTTON%</div>";
  Item linked = MakeItem(ItemKind::Picture, "btn_1.png|A%3Cb%3E|BUTTONIMAGE", "javascript:alert(1)&type=BUTTON&");
  out.clear();
  WritePictureItemHtml(context, linked, "btn_1.png", out);
  EXPECT_EQ(out, "<div class=\"b\"><a href=\"#\">A&lt;b&gt;</a></div>");
  context.project.buttonTemplateHtml.clear();

  // The hide setting puts a second image of the same size on top of the picture. It carries the
  // title and needs the positioned wrapper, since its top and left are measured from there.
  Item picture = MakeItem(ItemKind::Picture, "p.png||", "&IMAEVE=hide=%22true%22&title=T&alt=A&");
  picture.width = 10, picture.height = 5;
  out.clear();
  WritePictureItemHtml(context, picture, "p.png", out);
  EXPECT_EQ(
      out,
      "<div class=\"hd\" style=\"position:relative;width:10px;height:5px;\"><img style=\"width:10px;height:5px;\" "
      "alt=\"A\" src=\"p.png\"><img src=\"wxsd75.gif\" alt=\"A\" title=\"T\" style=\"position:absolute;z-index:3;"
      "top:0px;left:0px;width:10px;height:5px;\"></div>");

  // This class wraps the image in a span that takes the box CSS; the title is written on both.
  picture.tag = "&class=imaboxwrap&title=T&boxcss=border:1px;&";
  out.clear();
  WritePictureItemHtml(context, picture, "p.png", out);
  EXPECT_EQ(out,
            "<span class=\"imaboxwrap tiny\" style=\"border:1px;\" title=\"T\"><img style=\"width:10px;height:5px;\" "
            "alt=\"\" title=\"T\"  src=\"p.png\"></span>");
}

TEST_F(ItemsTest, CellBackgroundsAndBlockPaddings) {
  richdoc::CellProperties cell;
  cell.backgroundImageFileName = "bg.png";
  const std::string png = EncodePicture(NewBitmap(2, 2), PictureFormat::kPng);
  project.Write("images/bg.png", png);
  // Reading the background also copies the file, byte for byte, to the web folder.
  ASSERT_TRUE(ReadCellBackground(project.path(), project / "program/", cell).has_value());
  EXPECT_EQ(project.Read("web/extimages/bg.png"), png);

  // The stock image is 3 × 3 and the first one 2 × 2, so the width tells which was read. It is
  // copied under the name that was asked for, so the page's reference still works.
  const std::string stock = EncodePicture(NewBitmap(3, 3), PictureFormat::kPng);
  project.Write("program/bmp/dummy.png", stock);
  cell.backgroundImageFileName = "other.png";
  std::optional<richdoc::Graphic> shown = ReadCellBackground(project.path(), project / "program/", cell);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->width, 3);
  EXPECT_EQ(project.Read("web/extimages/other.png"), stock);

  // A name that climbs out of the folder is refused, and the second check makes sure that no copy
  // was written one level up.
  cell.backgroundImageFileName = "../x.png";
  EXPECT_FALSE(ReadCellBackground(project.path(), project / "program/", cell).has_value());
  EXPECT_FALSE(project.Exists("web/x.png"));

  richdoc::Table table(1, 2, std::make_shared<richdoc::StyleSheet>());
  table.containerType = 1;
  // The blocks c_1 and c_2 count cells from one. Padding is stored as left, top, right, bottom, so
  // "4px 8px", vertical then horizontal, becomes 8, 4, 8, 4.
  LoadBlockPadding(table, "&x=1&<c_1>padding:1px;<end><c_2>padding:4px 8px;<end>&");
  const int* second = table.cell(0, 1).padding;
  EXPECT_EQ(std::vector<int>(second, second + 4), (std::vector<int>{8, 4, 8, 4}));
  const int* first = table.cell(0, 0).padding;
  EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{1, 1, 1, 1}));
  // The first cell had a padding of 1 from the call before, so the zero shows that this call
  // resets it.
  table.containerType = 0;
  LoadBlockPadding(table, "");
  EXPECT_EQ(table.cell(0, 0).padding[0], 0);
}

}  // namespace
}  // namespace vlm
