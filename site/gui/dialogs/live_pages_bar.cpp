/*
 * Builds a pop-up with a button for each row of a fixed table and hands the chosen page kind to a
 * replaceable callback. The buttons carry their kind and plain caption as properties, from which
 * ShowStates derives whether they are enabled, their text and their font. WrapInto sets the
 * states, measures the buttons and lays them out again. A click leads to Choose, which ends by
 * closing the bar; WA_DeleteOnClose then deletes it, so a caller must not use its pointer
 * afterwards.
 */
#include "site/gui/dialogs/live_pages_bar.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVariant>
#include <algorithm>

#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/settings/web_ini.h"
#include "site/gui/dialogs/new_page_dialog.h"

namespace vlm {
namespace {

struct LiveKind {
  const char* caption;
  int kind;
};

constexpr LiveKind kLiveKinds[] = {{"Blog", page_type::kBlog},
                                   {"Photoblog", page_type::kPhotoblog},
                                   {"Podcast", page_type::kPodcast},
                                   {"Guestbook", page_type::kGuestbook},
                                   {"Calendar", page_type::kCalendar},
                                   {"Request", page_type::kRequest},
                                   {"Shop", page_type::kShop},
                                   {"Catalog", page_type::kCatalog},
                                   {"Editable", page_type::kOnlineEditable},
                                   {"Survey", page_type::kSurvey},
                                   {"Newsletter", page_type::kNewsletter},
                                   {"ContentBuilder", page_type::kNormal}};

// Tells which kinds stay enabled without MySQL; ShowStates disables the other kinds then.
bool AlwaysOffered(int kind) {
  return kind == page_type::kBlog || kind == page_type::kPhotoblog || kind == page_type::kPodcast;
}

}  // namespace

Tweb_morepages_frm::Tweb_morepages_frm(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setObjectName("web_morepages_frm");
  setFrameShape(QFrame::Box);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  for (const LiveKind& live : kLiveKinds) {
    auto* button = Named(new QToolButton(this), ("btn_" + std::string(live.caption)).c_str());
    button->setProperty("tag", live.kind);
    // The plain caption is kept apart from the shown text, so ShowStates can run repeatedly
    // without adding its suffix twice.
    button->setProperty("caption", QString(live.caption));
    button->setText(live.caption);
    button->setAutoRaise(true);
    layout->addWidget(button, 0, static_cast<int>(buttons.size()));
    buttons.push_back(button);
    connect(button, &QToolButton::clicked, this, [this, kind = live.kind] { Choose(kind); });
  }
  btn_close = Named(new QToolButton(this), "btn_close");
  btn_close->setText("x");
  layout->addWidget(btn_close, 0, static_cast<int>(buttons.size()));
  connect(btn_close, &QToolButton::clicked, this, &QWidget::close);
  OpenPage = [](int kind, const std::string& layout) { ShowNewPageDialog(kind, layout, true); };
}

void Tweb_morepages_frm::ShowStates(bool mysqlEnabled) {
  for (QToolButton* button : buttons) {
    const bool enabled = AlwaysOffered(button->property("tag").toInt()) || mysqlEnabled;
    const QString caption = button->property("caption").toString();
    button->setEnabled(enabled);
    button->setText(enabled ? caption : caption + " (only when MySQL enabled)");
    QFont font = button->font();
    font.setPointSize(enabled ? 8 : 7);
    button->setFont(font);
  }
}

void Tweb_morepages_frm::WrapInto(int width) {
  ensurePolished();  // the style's frame and margins count before the bar shows
  // Must come before measuring, since the suffix and the font size change the buttons' widths.
  // Missing web settings count as MySQL off.
  ShowStates(WebIni() && WebIni()->MYSQL_ENABLED);
  auto* grid = static_cast<QGridLayout*>(layout());
  std::vector<QWidget*> all(buttons.begin(), buttons.end());
  all.push_back(btn_close);
  for (QWidget* widget : all) grid->removeWidget(widget);
  // Columns as wide as the widest button, as many as the width holds.
  const QMargins margins = grid->contentsMargins();
  // The grid may report -1 when the style gives no single spacing.
  const int spacing = std::max(grid->horizontalSpacing(), 0);
  int widest = 0;
  for (QWidget* widget : all) widest = std::max(widest, widget->sizeHint().width());
  const int room = width - margins.left() - margins.right() - 2 * frameWidth();
  // The last column needs no gap after it, so one spacing is added to the room. With room 500,
  // widest 110 and spacing 6 this is 506 / 116, so 4 columns, and the 13 widgets fill 4 rows. At
  // least one column is kept, as the loop divides by this number.
  const int columns = std::max(1, (room + spacing) / (widest + spacing));
  for (int i = 0; i < static_cast<int>(all.size()); ++i) grid->addWidget(all[i], i / columns, i % columns);
  adjustSize();
}

void Tweb_morepages_frm::showEvent(QShowEvent* event) {
  // Read again at each showing, because the setting may have changed since the bar was built.
  ShowStates(WebIni() && WebIni()->MYSQL_ENABLED);
  QFrame::showEvent(event);
}

void Tweb_morepages_frm::Choose(int kind) {
  // Hidden first so that the bar does not lie over the message or dialog; close() comes last
  // because it gives the object up for deletion.
  hide();
  // Shop and Catalog also need a MySQL host. If it is empty, the project settings open instead of
  // the page dialog.
  if ((kind == page_type::kShop || kind == page_type::kCatalog) && WebIni() && WebIni()->MYSQLHOST.empty()) {
    ShowMessage("This page requires MySql support enabled on your server! Please define Mysql Settings first!");
    publishingWindows().ShowProjectSettings(4);
  } else if (OpenPage) {
    // Only the ContentBuilder button has the kind kNormal, so only it names a layout.
    OpenPage(kind, kind == page_type::kNormal ? "ContentBuilder.r00" : "");
  }
  close();
}

}  // namespace vlm
