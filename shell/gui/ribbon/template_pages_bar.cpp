/*
 * Builds a row of buttons from a constant table and routes their clicks through one function,
 * which takes the bar off the popup watch, hides it, runs the dialog and closes it. Closing also
 * deletes the bar, so a pointer to it must not be kept past the close. When the bar is opened it
 * is sized first, then placed, shown and handed to the watch.
 */
#include "shell/gui/ribbon/template_pages_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

#include "foundation/gui/dialogs/widget_place.h"
#include "shell/gui/window/popup_watch.h"
#include "site/gui/dialogs/new_page_dialog.h"
#include "site/gui/drop_down_form.h"

namespace vlm {
namespace {

struct TemplatePageKind {
  const char* caption;
  int kind;
};

constexpr TemplatePageKind kTemplatePageKinds[] = {
    {"Links", 200},  {"About", 201},       {"Quotes", 202}, {"Faq", 207},     {"Biography", 203},
    {"Images", 204}, {"Discography", 205}, {"News", 206},   {"Privacy", 208},
};

}  // namespace

Tweb_morepages2_frm::Tweb_morepages2_frm(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("web_morepages2_frm");
  setWindowTitle("Template Pages");
  setFrameShape(QFrame::Box);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(new QLabel("Template Pages", this));
  for (const TemplatePageKind& page : kTemplatePageKinds) {
    auto* button = Named(new QToolButton(this), ("btn_" + std::string(page.caption)).c_str());
    button->setProperty("tag", page.kind);
    button->setText(page.caption);
    button->setAutoRaise(true);
    layout->addWidget(button);
    buttons.push_back(button);
    // The kind is captured by value, so the About button carries 201 to Choose.
    connect(button, &QToolButton::clicked, this, [this, kind = page.kind] { Choose(kind); });
  }
  btn_close = Named(new QToolButton(this), "btn_close");
  btn_close->setText("x");
  layout->addWidget(btn_close);
  connect(btn_close, &QToolButton::clicked, this, &QWidget::close);
  OpenPage = [](int kind) { ShowNewPageDialog(kind); };
}

void Tweb_morepages2_frm::Choose(int kind) {
  // The watch would close the bar at the dialog's first click.
  PopupWatch::Instance().Release(this);
  // The bar leaves the screen while the dialog runs; close comes last because it also triggers the
  // deletion through WA_DeleteOnClose.
  hide();
  if (OpenPage) OpenPage(kind);
  close();
}

void Tweb_morepages2_frm::closeEvent(QCloseEvent* event) {
  // Covers closes that do not pass through Choose, such as the x button; after Choose it is a
  // second release.
  PopupWatch::Instance().Release(this);
  QFrame::closeEvent(event);
}

Tweb_morepages2_frm* ShowTemplatePagesBar(QWidget& owner, const QWidget* anchor) {
  auto* bar = new Tweb_morepages2_frm(&owner);
  bar->adjustSize();
  if (anchor)
    PositionDropDownForm(*anchor, *bar);
  else
    bar->move(owner.mapToGlobal(QPoint(40, 80)));
  bar->show();
  WatchPopupForm(bar);
  return bar;
}

}  // namespace vlm
