/*
 * Builds the image-map pop-up and moves its text between the page's 8-bit encoding and the memo. A
 * caller sets MapCharset before SetMapText, since that conversion and the one in GetMapText both
 * read it. ShowMapBase stores the picture's name and size, and AddMapBase later turns them into a
 * skeleton map when the button is clicked. The close button accepts the dialog; the text stays in
 * the memo until GetMapText fetches it.
 */
#include "properties/gui/html_editors/map_popup.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/core/ports/prompter.h"
#include "properties/core/html_editors/events_text.h"

namespace vlm::props {

Tweb_morescripts_frm::Tweb_morescripts_frm(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName("web_morescripts_frm");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  memo_maptext = new QPlainTextEdit;
  memo_maptext->setObjectName("memo_maptext");
  memo_maptext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo_maptext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_maptext->setTabChangesFocus(false);
  column->addWidget(memo_maptext, 1);
  auto* bottom = new QHBoxLayout;
  Panel2 = new QLabel(" more scripts");
  Panel2->setObjectName("Panel2");
  btn_action = new QPushButton("Add MAP base");
  btn_action->setObjectName("btn_action");
  btn_action->hide();
  SpeedButton1 = new QToolButton;
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setText("close");
  bottom->addWidget(Panel2, 1);
  bottom->addWidget(btn_action);
  bottom->addWidget(SpeedButton1);
  column->addLayout(bottom);
  connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
  connect(btn_action, &QPushButton::clicked, this, &Tweb_morescripts_frm::AddMapBase);
  const QFontMetrics metrics(font());
  // The size follows the font but has a floor: an average character of 7 pixels gives 7 * 40 = 280
  // wide, while one of 5 gives 200, so 227 is used.
  resize(std::max(227, metrics.averageCharWidth() * 40), std::max(263, metrics.height() * 18));
}

void Tweb_morescripts_frm::SetMapText(const std::string& text) {
  memo_maptext->setPlainText(PageTextToMemo(text, MapCharset));
}

std::string Tweb_morescripts_frm::GetMapText() const { return MemoToPageText(memo_maptext->toPlainText(), MapCharset); }

void Tweb_morescripts_frm::ShowMapBase(const std::string& mapName, int imageWidth, int imageHeight) {
  Panel2->setText("Map");
  btn_action->setText("Add Map Base");
  btn_action->show();
  MapName = mapName;
  MapImageWidth = imageWidth;
  MapImageHeight = imageHeight;
}

void Tweb_morescripts_frm::AddMapBase() {
  const QString skeleton = PageTextToMemo(MapSkeleton(MapName, MapImageWidth, MapImageHeight), MapCharset);
  // An empty memo is filled without a question, because the test stops before AskYesNo. With text
  // present, a yes replaces it and any other answer puts the skeleton below it.
  if (memo_maptext->toPlainText().isEmpty() || AskYesNo("Remove current map?"))
    memo_maptext->setPlainText(skeleton);
  else
    memo_maptext->appendPlainText(skeleton);
}

}  // namespace vlm::props
