// How an owner embeds the property panels: stacked at the top of a scroll
// area, each loaded with the element's CSS and collected again in order. The
// stack forwards the panels' reports to the owner's preview (editExit when a
// control was left with a change, cssChange while the user edits), watches
// every colour edit for a Ctrl + press screen colour pick (its end counts as
// leaving the panel with a change), and hands the
// background panels' picture and generator buttons to the owner.
#pragma once
#include <QScrollArea>
#include <functional>
#include <string>
#include <vector>

#include "foundation/gui/colours/screen_pick.h"
#include "properties/gui/panels/settings_group.h"

class QVBoxLayout;

namespace vlm::props {

class TBackgroundGroup;

class PanelStack : public QScrollArea {
  Q_OBJECT

 public:
  using PanelHook = std::function<void(TSettingsGroup& panel)>;
  using BackgroundHook = std::function<void(TBackgroundGroup& panel)>;

  explicit PanelStack(QWidget* parent = nullptr);

  // Puts a panel under the others, with the stack's images, and wires it.
  template <class Panel>
  Panel* Add(Panel* panel) {
    Place(
        panel, [panel](const std::string& css) { panel->LoadFromCss(css); }, [panel] { return panel->GetCss(); });
    return panel;
  }
  // Any other control (the tag attributes panel) under the panels.
  void AddWidget(QWidget* widget);
  // A panel shown and wired like the others whose CSS the owner loads and
  // collects itself (a font panel of its own setting).
  void AddOwnCss(TSettingsGroup* panel);

  // Every panel loads the element's CSS.
  void LoadCss(const std::string& css);
  // The panels' CSS one after the other, in stacking order.
  std::string CollectCss() const;

  // Both hooks get the panel that reported.
  void SetPreview(PanelHook onEditExit, PanelHook onCssChange = {});
  // The owner lets the user choose a picture for BgImage, or opens its
  // background generator.
  void SetBackgroundHooks(BackgroundHook chooseImage, BackgroundHook generator);

 private:
  struct Entry {
    TSettingsGroup* panel;
    std::function<void(const std::string&)> load;
    std::function<std::string()> css;
  };
  void Place(TSettingsGroup* panel, std::function<void(const std::string&)> load, std::function<std::string()> css);
  void WireBackground(TBackgroundGroup* panel);
  TSettingsGroup* OwnerOf(QObject* control) const;

  QVBoxLayout* column_;
  std::vector<Entry> entries_;
  ScreenColourPick pick_;
  PanelHook onEditExit_, onCssChange_;
  BackgroundHook chooseImage_, generator_;
};

}  // namespace vlm::props
