/*
 * Builds a popup with three event slots and a memo for the rest, and converts between these
 * controls and one stored attribute text. SetEventsText splits the text and fills the controls;
 * GetEventsText reads them back and joins them. Both convert the memo text with EventsCharset, so
 * the owner sets it before the first call and keeps it unchanged until the text is read.
 */
#include "properties/gui/html_editors/events_editor.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "properties/core/html_editors/events_text.h"

namespace vlm::props {
namespace {

// The slots start with the mouse events most images use.
constexpr int kDefaultEventItems[] = {0, 1, 4};

}  // namespace

Tweb_events_frm::Tweb_events_frm(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName("web_events_frm");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  auto* splitter = new QSplitter(Qt::Vertical);
  for (size_t i = 0; i < combo_events.size(); ++i) {
    auto* slot = new QWidget;
    auto* slotColumn = new QVBoxLayout(slot);
    slotColumn->setContentsMargins(0, 0, 0, 0);
    slotColumn->setSpacing(1);
    combo_events[i] = new QComboBox;
    combo_events[i]->setObjectName(QString("combo_events%1").arg(i + 1));
    for (const std::string& name : EventNames()) combo_events[i]->addItem(QString::fromStdString(name));
    // Needs a default for each slot and an event list of at least five names, since the third slot
    // selects index 4.
    combo_events[i]->setCurrentIndex(kDefaultEventItems[i]);
    combo_events[i]->setToolTip("Target for url. Leave it empty if you want replace current page.");
    memo_events[i] = new QPlainTextEdit;
    memo_events[i]->setObjectName(QString("memo_events%1").arg(i + 1));
    slotColumn->addWidget(combo_events[i]);
    slotColumn->addWidget(memo_events[i]);
    splitter->addWidget(slot);
  }
  auto* more = new QWidget;
  auto* moreColumn = new QVBoxLayout(more);
  moreColumn->setContentsMargins(0, 0, 0, 0);
  moreColumn->setSpacing(1);
  moreColumn->addWidget(new QLabel("More Events"));
  memo_more_events = new QPlainTextEdit;
  memo_more_events->setObjectName("memo_more_events");
  moreColumn->addWidget(memo_more_events);
  splitter->addWidget(more);
  column->addWidget(splitter, 1);
  SpeedButton1 = new QToolButton;
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setText("close");
  column->addWidget(SpeedButton1, 0, Qt::AlignRight);
  connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
  const QFontMetrics metrics(font());
  // The size grows with the font but has a floor: an average character width of 6 gives 216 and so
  // 230, while 7 gives 252.
  resize(std::max(230, metrics.averageCharWidth() * 36), std::max(288, metrics.height() * 22));
}

void Tweb_events_frm::SetEventsText(const std::string& text) {
  const EventsSplit split = SplitEventsText(text);
  // The split must give no more slots than there are controls, as the arrays are indexed
  // unchecked. The combos are not editable, so setCurrentText selects only a name in the list.
  for (size_t i = 0; i < split.eventSlots.size(); ++i) {
    combo_events[i]->setCurrentText(QString::fromStdString(split.eventSlots[i].name));
    memo_events[i]->setPlainText(PageTextToMemo(split.eventSlots[i].value, EventsCharset));
  }
  // Slots the text did not fill lose their old script but keep their chosen event: with two events
  // found, only the third memo is cleared.
  for (size_t i = split.eventSlots.size(); i < memo_events.size(); ++i) memo_events[i]->clear();
  memo_more_events->setPlainText(PageTextToMemo(split.more, EventsCharset));
}

std::string Tweb_events_frm::GetEventsText() const {
  std::vector<EventSlot> eventSlots;
  // Every slot is handed over in screen order, even one with an empty script; what becomes of it
  // is up to JoinEventsText.
  for (size_t i = 0; i < memo_events.size(); ++i)
    eventSlots.push_back(
        {combo_events[i]->currentText().toStdString(), MemoToPageText(memo_events[i]->toPlainText(), EventsCharset)});
  return JoinEventsText(eventSlots, MemoToPageText(memo_more_events->toPlainText(), EventsCharset));
}

}  // namespace vlm::props
