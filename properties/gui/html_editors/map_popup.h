// The image-map pop-up: a borderless drop-down memo for the map of a
// picture. Shown for a map, its "Add Map Base" button puts in a skeleton map
// with one rectangle over the whole picture.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "properties/gui/html_editors/page_text_memo.h"

namespace vlm::props {

class Tweb_morescripts_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_morescripts_frm(QWidget* parent = nullptr);

  void SetMapText(const std::string& text);  // in the page's encoding
  std::string GetMapText() const;
  // Captions the pop-up for a picture's map and shows its button.
  void ShowMapBase(const std::string& mapName, int imageWidth, int imageHeight);

  PageTextEncoding MapCharset;
  int MapImageWidth = 0;
  int MapImageHeight = 0;
  std::string MapName;
  QPlainTextEdit* memo_maptext;
  QLabel* Panel2;             // the caption at the bottom
  QToolButton* SpeedButton1;  // "close"
  QPushButton* btn_action;    // "Add MAP base", hidden unless shown for a map

 private:
  void AddMapBase();
};

}  // namespace vlm::props
