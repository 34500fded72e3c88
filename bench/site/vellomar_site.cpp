/*
 * Builds a project by cloning rows of a sample table: RowWithId finds a row, RowWriter copies it
 * and replaces named columns, and SaveTable stores the result. Page text goes from PageText's
 * blocks to XML in PageVdoc and then through the document library. ChangeVellomarPage takes the
 * same text path at revision 1 and swaps one row in a table on disk, so WriteVellomarSite must
 * have run on that folder before. The settings and the table have to agree on languages and footer
 * ids, which both take from SiteLanguages and kFirstFooterId. Failures leave as exceptions.
 */
#include "bench/site/vellomar_site.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "platform/dataset/dataset.h"

namespace vlm::bench {
namespace {

namespace fs = std::filesystem;

// Ids of rows in the sample table. The row after the intro, 24, serves as the template for the
// generated pages, so a renumbered sample needs these values changed with it.
constexpr int kIntroId = 23;
constexpr int kSampleFooterId = 22;
// Footers are numbered upwards from here, one per language: three languages get 90, 91 and 92.
constexpr int kFirstFooterId = 90;

// Works on one character at a time, so an ampersand it has just written is not escaped again: "A &
// B" becomes "A &amp; B". Single quotes are left alone, which suits the double-quoted attributes
// built here.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

// The page's file name without extension; its folder is its language's code.
std::string FileStem(const SitePage& page) { return "page-" + std::to_string(page.id); }
std::string PageFileName(const SitePage& page) { return FileStem(page) + ".html"; }

// A set continued flag marks text that belongs to what stands before it: the later spans of a
// paragraph, or the text behind a bullet's marker. A Link span must have a target, as it is
// dereferenced without a check.
std::string SpanXml(const TextSpan& span, bool continued) {
  std::string xml = "<text";
  if (continued) xml += " cont=\"1\"";
  if (span.kind == TextSpan::Bold) xml += " style=\"1\"";
  if (span.kind == TextSpan::Italic) xml += " style=\"2\"";
  // The link's fields are joined with plain ampersands first and the whole is escaped once for the
  // attribute. For page id 205 the unescaped value is page-205.html&TARGET=&linktype=1&linkid=205&
  // with its closing ampersand.
  if (span.kind == TextSpan::Link)
    xml += " tag=\"" +
           Escaped(PageFileName(*span.target) + "&TARGET=&linktype=1&linkid=" + std::to_string(span.target->id) + "&") +
           "\" style=\"4\"";
  return xml + ">" + Escaped(span.text) + "</text>\n";
}

// The page's text in the stored document form, passed through the document
// reader and writer so the table holds what the editor itself would save.
std::string PageVdoc(const std::vector<SitePage>& pages, const SitePage& page, int revision) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n";
  // Table rows arrive as separate blocks, so this flag joins neighbouring ones into one table. For
  // Heading, TableRow, TableRow, Paragraph the table opens at the first row and closes just before
  // the paragraph.
  bool inTable = false;
  for (const TextBlock& block : PageText(pages, page, revision)) {
    if (inTable && block.kind != TextBlock::TableRow) xml += "</table>\n", inTable = false;
    switch (block.kind) {
      case TextBlock::Heading:
        // Headings, bullets and pictures read spans[0] alone, so such a block needs at least one
        // span and further ones would be ignored.
        xml += "<text para=\"7\" style=\"41\">" + Escaped(block.spans[0].text) + "</text>\n";
        break;
      case TextBlock::Paragraph:
        for (std::size_t i = 0; i < block.spans.size(); ++i) xml += SpanXml(block.spans[i], i > 0);
        break;
      case TextBlock::Bullet: xml += "<marker/>\n" + SpanXml(block.spans[0], true); break;
      case TextBlock::TableRow:
        if (!inTable) xml += "<table>\n", inTable = true;
        xml += "<row>";
        for (const TextSpan& cell : block.spans) xml += "<cell>" + SpanXml(cell, false) + "</cell>";
        xml += "</row>\n";
        break;
      case TextBlock::Picture:
        // The alt text is escaped as part of the tag, but the picture name goes in as it is and
        // must need no escaping.
        xml += "<picture para=\"1\" tag=\"" + Escaped("&alt=" + block.spans[0].text + "&") + "\" name=\"" +
               block.picture + "\"/>\n";
        break;
    }
  }
  // Closes a table that is the last thing on the page, where no later block does it.
  if (inTable) xml += "</table>\n";
  xml += "</vdoc>\n";
  richdoc::Document document;
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(xml, document, page.title);
  // Stops the whole run when the document reader rejects the XML, so a page that cannot be loaded
  // is not stored.
  if (!loaded.ok) throw std::runtime_error(loaded.message);
  return richdoc::SaveVdoc(document);
}

// A row's page id; ids are stored as whole numbers.
std::int64_t IdOf(const std::vector<Value>& row, int idColumn) {
  // A value that is not an integer gives -1, which matches none of the ids looked up here, so such
  // a row is passed over.
  const std::int64_t* id = row[idColumn].AsIntegerPtr();
  return id ? *id : -1;
}

// Throws instead of returning a "not found" index, because callers use the result as a subscript
// straight away.
int Column(const TableContents& table, const std::string& name) {
  for (std::size_t i = 0; i < table.fields.size(); ++i)
    if (table.fields[i].name == name) return static_cast<int>(i);
  throw std::runtime_error("the sample table has no column " + name);
}

// Makes a changed copy of a row, since finished rows are const and shared by pointer. It keeps a
// reference to the table for column lookups, so the table must outlive it. Done moves the values
// out, so a writer is good for one row.
class RowWriter {
 public:
  RowWriter(const TableContents& table, std::vector<Value> values) : table_(table), values_(std::move(values)) {}
  RowWriter& Set(const std::string& name, Value value) {
    values_[Column(table_, name)] = std::move(value);
    return *this;
  }
  RowValues Done() { return std::make_shared<const std::vector<Value>>(std::move(values_)); }

 private:
  const TableContents& table_;
  std::vector<Value> values_;
};

// The reference points into a row the table owns and is valid only as long as the table keeps that
// row.
const std::vector<Value>& RowWithId(const TableContents& table, int id) {
  const int idColumn = Column(table, "W_ID");
  for (const RowValues& row : table.rows)
    if (IdOf(*row, idColumn) == id) return *row;
  throw std::runtime_error("the sample table has no row " + std::to_string(id));
}

void WriteSettings(const SiteSize& size, const std::string& folder) {
  // Parallel lists with one entry per language, in the same order and each ended by "|". For three
  // languages footers becomes "90|91|92|", the ids WriteVellomarSite gives its footer rows.
  std::string names, codes, charsets, siteNames, footers;
  int footerId = kFirstFooterId;
  for (const SiteLanguage& language : SiteLanguages(size.languages)) {
    names += language.name + "|";
    codes += language.code + "|";
    charsets += "0|";
    siteNames += "Bench%20Site|";
    footers += std::to_string(footerId++) + "|";
  }
  const std::string ini = "SITELANGUAGES=" + names + "\r\nLANG_HTML=" + codes + "\r\nLANG_CHARSETS=" + charsets +
                          "\r\nDOCTYPE=<!DOCTYPE html>\r\nLANG_SITENAMES=" + siteNames +
                          "\r\nCOMPANYURL=https://www.example.com/\r\nWEBDEFTEMPLATE=vandel21\r\n"
                          "WEBDEFTEMPLATE_TYPE=4\r\nSPACESAVINGMENUS=FALSE\r\nREFRESHALL=TRUE\r\nXMLSITEMAP=TRUE\r\n"
                          "JQUERY_VER_DESK=local\r\nJQUERY_VER_MOB=local\r\nSUBSUBINMENU=TRUE\r\nFOOTERS=" +
                          footers + "\r\n";
  if (TryWriteFileAtomic(folder + "web.ini", ini) != AtomicWriteResult::kWritten)
    throw std::runtime_error("cannot write " + folder + "web.ini");
}

void SaveTable(TableContents table, const std::string& file) {
  Dataset dataset;
  dataset.Open(std::move(table));
  SaveDataSetFile(dataset, file);
}

}  // namespace

void WriteVellomarSite(const SiteSize& size, const std::string& sampleProject, const std::string& folder) {
  // Creates the project folder along with images, which the settings and the table need before
  // they can be written.
  fs::create_directories(folder + "images");
  for (const auto& entry : fs::directory_iterator(sampleProject + "images"))
    fs::copy_file(entry.path(), folder + "images/" + entry.path().filename().string(),
                  fs::copy_options::overwrite_existing);
  WriteSettings(size, folder);

  const TableContents sample = ReadDataSetFile(sampleProject + "Web.xml");
  // The new table takes over the sample's columns unchanged, so column positions found in the
  // sample hold for its rows too.
  TableContents table{sample.fields, {}};
  table.rows.push_back(std::make_shared<const std::vector<Value>>(RowWithId(sample, kIntroId)));
  const std::vector<SiteLanguage> languages = SiteLanguages(size.languages);
  for (int l = 0; l < size.languages; ++l)
    table.rows.push_back(RowWriter(sample, RowWithId(sample, kSampleFooterId))
                             .Set("W_ID", kFirstFooterId + l)
                             .Set("W_SPECIALPAGEID", "footer_" + languages[l].code)
                             .Done());
  // Columns not set below keep this row's values. The reference stays valid while the new table
  // grows, because the sample itself is not altered.
  const std::vector<Value>& pageTemplate = RowWithId(sample, kIntroId + 1);
  // Runs on across languages instead of starting again: in the medium site the second language
  // begins at 501.
  int index = 1;
  for (int l = 0; l < size.languages; ++l) {
    const std::vector<SitePage> pages = SitePages(size, l);
    for (const SitePage& page : pages) {
      const std::string menu = "Menu " + std::to_string(page.menu);
      table.rows.push_back(RowWriter(sample, pageTemplate)
                               .Set("W_ID", page.id)
                               .Set("W_INDEX", index++)
                               .Set("W_LANGUAGE", languages[l].name)
                               .Set("W_CATEGORY", menu)
                               .Set("W_MENULEVEL", page.level)
                               .Set("W_MENUNAME", page.title)
                               .Set("W_NAME", page.title)
                               .Set("W_WAPPAGE", page.title)
                               .Set("W_MENUTITLE", page.title)
                               .Set("W_MENUIMAGE", languages[l].code)
                               .Set("W_SPECIALPAGEID", FileStem(page))
                               .Set("W_NOTINMENU", !page.inMenu)
                               .Set("W_CHANGED", true)
                               .Set("W_PAGE", PageVdoc(pages, page, 0))
                               .Done());
    }
  }
  SaveTable(std::move(table), folder + "Web.xml");
}

ChangedPage ChangedVellomarPage(const SiteSize& size, int number, int revision) {
  const std::vector<SitePage> pages = SitePages(size, 0);
  // Numbers count from 0, so the small site takes 0 to 49 and 50 throws.
  if (number < 0 || number >= static_cast<int>(pages.size()))
    throw std::runtime_error("no page " + std::to_string(number) + " in the " + size.name + " site");
  return {pages[number].id, PageVdoc(pages, pages[number], revision)};
}

// The page changed as the program saves an edit: the table opened as the
// program opens it, saved, and its compact copy (when there is one) written
// after it, so the next build finds the files as the program leaves them.
void ChangeVellomarPage(const SiteSize& size, const std::string& folder, int number) {
  // Done first so that a number out of range throws before any file is read or written.
  const ChangedPage changed = ChangedVellomarPage(size, number, 1);
  const std::string xml = folder + "Web.xml", compact = folder + "Web.cds";
  // The compact copy is used when the reader returns one, otherwise the XML is read.
  std::optional<TableContents> fromCopy = ReadCurrentCompactCopy(xml, compact);
  TableContents table = fromCopy ? std::move(*fromCopy) : ReadDataSetFile(xml);
  const int idColumn = Column(table, "W_ID");
  // Each row with this id would be replaced, so ids must be unique in the table. Without a match
  // the table is saved with its rows as they were.
  for (RowValues& row : table.rows)
    if (IdOf(*row, idColumn) == changed.id)
      row = RowWriter(table, *row).Set("W_PAGE", changed.text).Set("W_CHANGED", true).Done();
  // The XML goes first: the compact copy is then written from a table that already carries the new
  // stored value. A compact copy is refreshed here but not created.
  table.stored = WriteDataSetFile(table, xml);
  if (fs::exists(compact)) WriteDataSetFile(table, compact);
}

}  // namespace vlm::bench
