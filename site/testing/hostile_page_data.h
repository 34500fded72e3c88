// Page data as a hostile user would write it, put into a copy of the sample
// project by the tests that build it: every text field of one page and its
// document's texts, links and pictures hold markup, script, PHP, quotes,
// line breaks, ".." and bytes that are no UTF-8; another page is protected
// (so it is written as PHP) with a hostile header, a third opens a script
// address in a hostile frame; the protected page and a page named ".php"
// hold PHP in the addresses of their links, pictures and widgets, and a
// hostile value in every other place a page writes page data
// (hostile_contexts.h).
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/web/webtext_html.h"
#include "platform/dataset/row_store.h"
#include "site/testing/hostile_contexts.h"

namespace vlm::testing {

inline constexpr const char* kHostilePayload =
    "Evil\"'><script>alert(1)</script><img src=x onerror=alert(2)><?php echo \"PHP\".\"RAN\"; ?>"
    " $x ../ %00 \r\n\x01 \xC3( javascript:alert(3)";

// What the payload must never become in a generated page: markup, an event
// handler, PHP code or the payload as a script address (the shipped engines
// have back links of their own that are not page data).
inline constexpr const char* kHostileMarkup[] = {
    "<script>alert",           "<img src=x onerror",     "<?php echo \"PHP\"",   "<?php echo 'PH'",
    "href=\"javascript:alert", "src=\"javascript:alert", " onmouseover=\"alert", "target=\"_blank\" onmouseover"};

// PHP in the forms a link address may hold; run, each would print "PHPRAN".
inline constexpr const char* kPhpPayloads[] = {"<?php echo 'PH'.'PRAN'; ?>", "<?= 'PH'.'PRAN' ?>"};

// The sample's pages the data goes into.
inline constexpr int kHostilePage = 28;     // en/about: every field
inline constexpr int kProtectedPage = 27;   // en/prices: protected, hostile header, PHP in its links
inline constexpr int kScriptLinkPage = 29;  // en/contact: a script address
inline constexpr int kPhpNamedPage = 26;    // en/wheels.php: PHP in its links, open to everyone

namespace hostile_detail {

// Columns that hold the user's own code by design (scripts, CSS, body tag
// attributes, menu HTML) or the structure of the page (language, document).
inline bool HoldsCodeOrStructure(const std::string& column) {
  for (const char* name : {"W_LANGUAGE", "W_PAGE", "W_PAGESCRIPTS", "W_PAGECSS", "W_PAGEBODYTAG", "W_MENUHTML",
                           "W_MOBILECSS", "W_MOBILEPAGE", "W_EXTERNLINK"})
    if (column == name) return true;
  return false;
}

// Text with markup and PHP, a script address with a target that would open
// attributes, a target that would leave one open, a hot picture with a widget
// tag, and a missing picture whose alternative text and name are hostile.
inline std::string HostileDocument() {
  const std::string text = HtmlEncode("Body <b>bold</b> <script>alert(1)</script> <?php echo \"PHP\".\"RAN\"; ?>");
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
         "<text para=\"1\" style=\"0\">" +
         text +
         "</text>\n"
         "<text para=\"1\" tag=\"javascript:alert(3)&amp;TARGET=&quot;_blank&quot; "
         "onmouseover=&quot;alert(4)&quot;&amp;\" "
         "style=\"4\">hostile link</text>\n"
         "<text para=\"1\" tag=\"about.html&amp;TARGET=&quot;&gt;&amp;\" style=\"4\">open target</text>\n"
         "<text cont=\"1\" tag=\"contact.html&amp;TARGET=&amp;linktype=1&amp;linkid=29&amp;\" "
         "style=\"4\">contact</text>\n"
         "<picture para=\"1\" hot=\"1\" tag=\"%HTMLCODE&amp;type=PLUGIN&amp;&lt;CODE&gt;%3Cem%3Ewidget%3C%2Fem%3E"
         "&lt;/CODE&gt;&lt;CHRSET&gt;-1&lt;/CHRSET&gt;&amp;%\" name=\"htmlcode.gif\"/>\n"
         "<picture para=\"1\" tag=\"&amp;alt=" +
         HtmlEncode("%22%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E") +
         "&amp;\" name=\"../../../outside.png\"/>\n"
         "</vdoc>\n";
}

// Links of every kind (a page's own, a bookmark, https, mailto, a page of the
// site), as bare addresses and with link settings (a target, a popup, a
// lightbox group), a picture link of each form and an inline frame of each
// form, all with PHP in their addresses (a frame loads its page by itself, so
// it frames a page the site has); then the items of every hostile context.
inline std::string PhpLinksDocument() {
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
      "<text para=\"1\" style=\"0\">Links</text>\n";
  const auto link = [&](const std::string& tag) {
    document += "<text para=\"1\" tag=\"" + HtmlEncode(tag) + "\" style=\"4\">link</text>\n";
  };
  for (const std::string php : kPhpPayloads) {
    for (const std::string& address :
         {"x.html?a=" + php, "#" + php, "https://example.com/" + php, "mailto:a@example.com?subject=" + php}) {
      link(address);
      link(address + "&TARGET=\"_blank\"&linktype=0&");
      link(address + "&TARGET=\"_pop\"&CAPTION=" + php + "&");
      link(address + "&TARGET=\"multibox\"&POPPARAMS=gid=" + php + ",width=" + php + "&");
    }
    link("contact.html?q=" + php + "&TARGET=&linktype=1&linkid=29&");
    document += "<picture para=\"1\" hot=\"1\" tag=\"" + HtmlEncode("x.html?a=" + php) + "\" name=\"htmlcode.gif\"/>\n";
    document += "<picture para=\"1\" hot=\"1\" tag=\"" + HtmlEncode("x.html?a=" + php + "&TARGET=\"_blank\"&") +
                "\" name=\"htmlcode.gif\"/>\n";
    for (const char* size : {"HEIGHT=80&WIDTH=80", "HAUTO=TRUE&WAUTO=TRUE"})
      document += "<picture para=\"1\" tag=\"" +
                  HtmlEncode(std::string("%INLINEFRAME&type=PLUGIN&NAME=f&") + size + "&CSS=" + php +
                             "&<SOURCE>contact.html?a=" + php + "</SOURCE>&%") +
                  "\" name=\"htmlcode.gif\"/>\n";
  }
  return document + HostileContextItems() + "</vdoc>\n";
}

inline void ChangeRow(TableContents& table, int id, const std::function<void(const std::string&, Value&)>& change) {
  size_t idColumn = 0;
  for (size_t i = 0; i < table.fields.size(); ++i)
    if (table.fields[i].name == "W_ID") idColumn = i;
  for (RowValues& row : table.rows) {
    if ((*row)[idColumn] != Value(id)) continue;
    auto values = std::make_shared<std::vector<Value>>(*row);
    for (size_t i = 0; i < table.fields.size(); ++i) change(table.fields[i].name, (*values)[i]);
    row = values;
  }
}

}  // namespace hostile_detail

// Puts the hostile data into the sample's table file.
inline void MakeSamplePagesHostile(const std::string& tableFile) {
  using namespace hostile_detail;
  TableContents contents = ReadDataSetFile(tableFile);
  ChangeRow(contents, kHostilePage, [](const std::string& column, Value& value) {
    if (column == "W_PAGE")
      value = Value(HostileDocument());
    else if (column == "W_METADESCRIPTION")
      value = Value(std::string(kHostilePayload) + std::string(5000, 'd'));
    else if (!HoldsCodeOrStructure(column) && value.AsTextPtr())
      value = Value(kHostilePayload);
    else if (column == "W_CHANGED")
      value = Value(true);
  });
  ChangeRow(contents, kProtectedPage, [](const std::string& column, Value& value) {
    if (column == "W_NAME" || column == "W_METADESCRIPTION" || column == "W_MENUTITLE") value = Value(kHostilePayload);
    if (column == "W_PROTECT") value = Value(true);
    if (column == "W_PAGE") value = Value(PhpLinksDocument());
  });
  ChangeRow(contents, kPhpNamedPage, [](const std::string& column, Value& value) {
    if (column == "W_SPECIALPAGEID") value = Value("wheels.php");
    if (column == "W_PAGE") value = Value(PhpLinksDocument());
  });
  ChangeRow(contents, kScriptLinkPage, [](const std::string& column, Value& value) {
    if (column == "W_EXTERNLINK") value = Value("javascript:alert(3)");
    if (column == "W_FRAME") value = Value("_blank\" onmouseover=\"alert(5)");
  });
  WriteDataSetFile(contents, tableFile);
  // The pages with the context items have their own text style.
  std::ofstream cfonts(std::filesystem::path(tableFile).parent_path() / "cfonts.ini", std::ios::app | std::ios::binary);
  cfonts << HostileTextStyleSection(kProtectedPage) << HostileTextStyleSection(kPhpNamedPage);
}

}  // namespace vlm::testing
