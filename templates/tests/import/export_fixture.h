// A hand-written export of the outside design tool's kind, copied into a
// test's own folder with its pictures drawn there, a work folder, and the
// shipped ___shared/ folder of the source tree.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/import/export_converter.h"

namespace vlm::testing {

class ExportFixture {
 public:
  ExportFixture() {
    CopyFolder(VLM_EXPORT_FIXTURE_DIR, Export(), false, "*.*");
    EnsureFolder(Work());
  }

  std::string Export() const { return root.path() + "export/"; }
  std::string Work() const { return root.path() + "work/"; }
  static std::string Shared() { return std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/"; }

  // The header: a frame with a transparent window the photo would fill; the
  // sub-item ground of the drop-down menu.
  void DrawPictures(bool withPhoto = false) const {
    QImage header(1000, 150, QImage::Format_ARGB32);
    header.fill(QColor("#2e5c85"));
    QPainter painter(&header);
    painter.fillRect(300, 30, 400, 90, QColor("#00ff00"));
    painter.end();
    EnsureFolder(Export() + "images/");
    header.save(QString::fromStdString(Export() + "images/header.png"));
    QImage subitem(20, 24, QImage::Format_RGB32);
    subitem.fill(QColor("#dddddd"));
    subitem.save(QString::fromStdString(Export() + "images/subitem.png"));
    if (withPhoto) {
      QImage photo(400, 90, QImage::Format_RGB32);
      photo.fill(QColor("#c2571f"));
      photo.save(QString::fromStdString(Export() + "images/header.jpg"));
    }
  }

  void WriteExportFile(const std::string& name, const std::string& text) const { SaveTextFile(Export() + name, text); }

  // The exported page with the horizontal menu bar, a vertical menu list,
  // both or neither in its navigation; either list has an item with a
  // sub-list and one without.
  std::string PageWithMenus(bool horizontal, bool vertical) const {
    const std::string page = LoadTextFile(Export() + "index.html");
    const std::string navStart = "<nav class=\"art-nav\">";
    const std::size_t start = page.find(navStart) + navStart.size();
    const std::size_t end = page.find("</nav>");
    std::string lists = horizontal ? page.substr(start, end - start) : "\n";
    if (vertical)
      lists +=
          "<ul class=\"art-vmenu\"><li><a href=\"home.html\">Home</a><ul><li><a href=\"sub.html\">Sub page</a>"
          "</li></ul></li><li><a href=\"about.html\">About</a></li></ul>\n";
    return page.substr(0, start) + lists + page.substr(end);
  }
  std::string ReadWork(const std::string& name) const { return LoadTextFile(Work() + name); }

  ExportConversionResult Convert(const std::string& prefix = "art-") const {
    return ConvertExportedTemplate({Export(), Work(), "index.html", Shared(), prefix});
  }

  TempFolder root;
};

}  // namespace vlm::testing
