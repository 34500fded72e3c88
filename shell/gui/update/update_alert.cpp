/*
 * Shows update messages in a small frameless window above the others. ShowAlert strips the marker
 * tags, hands the rest to the text browser as HTML, places the window and starts a timer that
 * raises the opacity from zero to its final value. Close only hides the window, so the same object
 * can show the next message. Clicked links go through OpenLink.
 */
#include "shell/gui/update/update_alert.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/web/product_links.h"

namespace vlm {
namespace {

constexpr int kMaxWidth = 550, kMaxHeight = 300;
constexpr double kFinalOpacity = 220.0 / 255.0;
// Each 10 ms tick adds 2/255, so reaching 220/255 takes about 110 ticks, a little over a second.
constexpr double kOpacityStep = 2.0 / 255.0;

}  // namespace

UpdateAlert::UpdateAlert(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("UpdateAlert");
  setFrameShape(QFrame::Box);
  setStyleSheet("#UpdateAlert { background: #FFF8E1; border: 1px solid #C9A227; }");
  setMaximumSize(kMaxWidth, kMaxHeight);
  resize(420, 180);
  auto* title = new QLabel("<b>Vellomar update</b>", this);
  auto* close = new QPushButton("Close", this);
  message_ = new QTextBrowser(this);
  message_->setObjectName("alertMessage");
  // Keeps the browser from loading a clicked link in place of the message; anchorClicked is still
  // sent.
  message_->setOpenLinks(false);
  message_->setFrameShape(QFrame::NoFrame);
  message_->setStyleSheet("background: transparent;");
  connect(message_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenLink(url.toString()); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(message_, 1);
  layout->addWidget(close, 0, Qt::AlignRight);

  fade_.setInterval(10);
  connect(&fade_, &QTimer::timeout, this, [this] {
    const double next = windowOpacity() + kOpacityStep;
    setWindowOpacity(next >= kFinalOpacity ? kFinalOpacity : next);
    if (next >= kFinalOpacity) fade_.stop();
  });
}

void UpdateAlert::ShowAlert(const QString& text) {
  // The downloader's text is HTML-like; the tags that mark it are not shown.
  QString shown = text;
  shown.remove("<alert>").remove("<caption>").remove("<caption_alert>");
  message_->setHtml(shown);
  PlaceAtBottomRight();
  // Set before show(), or the window would flash at its previous opacity; a repeated call restarts
  // the fade.
  setWindowOpacity(0.0);
  show();
  raise();
  fade_.start();
}

QString UpdateAlert::Text() const { return message_->toPlainText(); }

bool UpdateAlert::OpenLink(const QString& target) { return OpenWebAddress(target.toStdString()); }

void UpdateAlert::PlaceAtBottomRight() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.right() - width() - 8, area.bottom() - height() - 8);
  }
}

}  // namespace vlm
