/*
 * Stacks property panels in a scroll area and stands between them and the owner. Placing a panel
 * records it with its load and collect functions and connects its signals, and loading and
 * collecting then walk those records in stacking order. Panel signals and the end of a screen
 * colour pick reach the same owner hooks. The hooks are looked up when a signal arrives, so they
 * may be set before or after the panels are added, and an unset hook drops the report.
 */
#include "properties/gui/panels/panel_stack.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "properties/gui/panels/background_group.h"

namespace vlm::props {

PanelStack::PanelStack(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget;
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins(2, 2, 2, 2);
  column_->setSpacing(2);
  column_->addStretch();  // the panels stay at the top
  setWidget(content);
  // The pick knows the edit but not its panel, so the panel is looked up; an edit outside the
  // recorded panels is ignored.
  connect(&pick_, &ScreenColourPick::colourChanged, this, [this](QLineEdit* box) {
    TSettingsGroup* panel = OwnerOf(box);
    if (panel && onCssChange_) onCssChange_(*panel);
  });
  connect(&pick_, &ScreenColourPick::pickEnded, this, [this](QLineEdit* box) {
    TSettingsGroup* panel = OwnerOf(box);
    if (panel && onEditExit_) onEditExit_(*panel);
  });
}

void PanelStack::Place(TSettingsGroup* panel, std::function<void(const std::string&)> load,
                       std::function<std::string()> css) {
  // The stretch is the last item, so count() - 1 puts the panel just before it: with two panels
  // there are three items and the new one goes in at 2.
  column_->insertWidget(column_->count() - 1, panel);
  panel->SetIl(&DefaultPanelImages());
  // The entry holds a plain pointer that later loads and lookups use, so the panel has to live as
  // long as the stack is in use.
  entries_.push_back({panel, std::move(load), std::move(css)});
  connect(panel, &TSettingsGroup::editExit, this, [this, panel] {
    if (onEditExit_) onEditExit_(*panel);
  });
  connect(panel, &TSettingsGroup::cssChange, this, [this, panel] {
    if (onCssChange_) onCssChange_(*panel);
  });
  // Colour edits are taken once, here, so a panel must have registered them by the time it is
  // added.
  for (QLineEdit* edit : panel->ColourEdits()) pick_.Watch(edit);
  if (auto* background = qobject_cast<TBackgroundGroup*>(panel)) WireBackground(background);
  // The scroll area is as wide as the widest panel needs.
  setMinimumWidth(std::max(minimumWidth(), panel->minimumWidth() + verticalScrollBar()->sizeHint().width() + 8));
}

void PanelStack::AddWidget(QWidget* widget) { column_->insertWidget(column_->count() - 1, widget); }

// Empty functions make LoadCss and CollectCss skip this panel, while its signals and colour picks
// still reach the hooks.
void PanelStack::AddOwnCss(TSettingsGroup* panel) { Place(panel, {}, {}); }

void PanelStack::WireBackground(TBackgroundGroup* panel) {
  connect(panel, &TBackgroundGroup::bGeneratorClick, this, [this, panel] {
    if (generator_) generator_(*panel);
  });
  connect(panel, &TBackgroundGroup::bgImageClick, this, [this, panel] {
    if (chooseImage_) chooseImage_(*panel);
  });
}

void PanelStack::LoadCss(const std::string& css) {
  for (const Entry& entry : entries_)
    if (entry.load) entry.load(css);
}

std::string PanelStack::CollectCss() const {
  std::string css;
  for (const Entry& entry : entries_)
    if (entry.css) css += entry.css();
  return css;
}

void PanelStack::SetPreview(PanelHook onEditExit, PanelHook onCssChange) {
  onEditExit_ = std::move(onEditExit);
  onCssChange_ = std::move(onCssChange);
}

void PanelStack::SetBackgroundHooks(BackgroundHook chooseImage, BackgroundHook generator) {
  chooseImage_ = std::move(chooseImage);
  generator_ = std::move(generator);
}

TSettingsGroup* PanelStack::OwnerOf(QObject* control) const {
  for (const Entry& entry : entries_)
    if (entry.panel->isAncestorOf(qobject_cast<QWidget*>(control))) return entry.panel;
  return nullptr;
}

}  // namespace vlm::props
