// Every property panel laid out in a font a quarter larger than usual: no
// caption, label or button text is cut. And the panel stack an owner embeds
// them with: CSS loaded into and collected from every panel, reports
// forwarded to the owner's preview, the picture button handed to the owner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <functional>
#include <memory>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/text_fit.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/panels/transitions_group.h"

namespace vlm::props {
namespace {

// Looks at the property panels one by one and then together. The first test builds each panel in
// an enlarged font, narrows it as far as it allows and searches for cut texts. The second puts
// three panels in a PanelStack, which hands CSS to them, joins what they write, and passes their
// reports and the picture button on to callbacks set by the owner.
TEST(PanelLayout, NothingIsCutInALargerFont) {
  QApplication& app = testing::GuiApplication();
  // Stands before the panels are made, so that they are built and measured in the larger font; it
  // lasts until the end of the test.
  testing::ScopedFontScale larger(1.25);
  using Make = std::function<QWidget*()>;
  // Functions rather than finished panels, so each one is created in its turn and deleted before
  // the next. Some load CSS or set a switch first, to bring up the form of the panel that shows
  // more fields.
  const std::pair<const char*, Make> panels[] = {
      {"margin", [] { return new TMarginGroup; }},
      {"padding", [] { return new TpaddingGroup; }},
      {"border with sides",
       [] {
         auto* p = new TBorderGroup;
         p->LoadFromCss("border-left: 1px dotted #000000;");
         return p;
       }},
      {"background with hover",
       [] {
         auto* p = new TBackgroundGroup;
         p->SetIl(&DefaultPanelImages());
         p->SetHover_on(true);
         return p;
       }},
      {"elliptical radius",
       [] {
         auto* p = new TBorderRadiusGroup;
         p->LoadFromCss("border-radius: 40px / 10px;");
         return p;
       }},
      {"font", [] { return new TFontGroup; }},
      {"box shadow", [] { return new TBoxShadowGroup; }},
      {"text shadow", [] { return new TTextShadowGroup; }},
      {"display", [] { return new TAdditionalGroup; }},
      {"transform", [] { return new TTransformGroup; }},
      {"transition with hover colour",
       [] {
         auto* p = new TTransitionsGroup;
         p->SetPropertyEditor(true);
         p->LoadFromCss("transition: background-color 2s ease 0s #ff0000;");
         return p;
       }},
      {"tags", [] { return new TtagsGroup; }},
  };
  for (const auto& [name, make] : panels) {
    std::unique_ptr<QWidget> panel(make());
    // The narrowest width the panel accepts, the larger of its minimum size and its hint, because
    // cut texts show there first. The height stays as built.
    panel->resize(panel->minimumSizeHint().expandedTo(panel->minimumSize()).width(), panel->height());
    panel->show();
    app.processEvents();
    EXPECT_EQ(testing::ClippedTexts(panel.get()), QStringList()) << name;
    // A panel of another type gives null here and skips the checks on the caption bar.
    if (auto* group = qobject_cast<TSettingsGroup*>(panel.get())) {
      const int caption = group->fontMetrics().horizontalAdvance(group->title());
      // Title and fold button share the bar, so their widths together must fit the panel.
      EXPECT_LE(caption + group->CaptionButton->width(), group->width()) << name << ": the caption bar";
      EXPECT_GE(group->FoldedHeight(), group->fontMetrics().height()) << name;
    }
  }
}

TEST(PanelStack, LoadsCollectsAndForwardsReports) {
  testing::GuiApplication();
  PanelStack stack;
  auto* margin = stack.Add(new TMarginGroup);
  auto* background = stack.Add(new TBackgroundGroup);
  auto* display = stack.Add(new TAdditionalGroup);
  EXPECT_EQ(background->bgRepeat->count(), 4) << "the stack gives its panels their images";

  stack.LoadCss("margin:4px; background: #ff0000; overflow:hidden;");
  // Each panel writes its own part in its own style: margin drops the space after the colon,
  // background keeps it.
  EXPECT_EQ(stack.CollectCss(), "margin:4px;background: #ff0000;overflow:hidden;");

  std::vector<TSettingsGroup*> exited, changed;
  stack.SetPreview([&](TSettingsGroup& p) { exited.push_back(&p); }, [&](TSettingsGroup& p) { changed.push_back(&p); });
  // A value set in code is enough for a report here, and each callback gets it exactly once.
  display->opacity->setValue(50);
  EXPECT_EQ(exited, std::vector<TSettingsGroup*>{display});
  EXPECT_EQ(changed, std::vector<TSettingsGroup*>{display});
  margin->margin()->setText("8");
  // setText on a line edit does not count as finished editing, so the new margin is reported only
  // when the field loses the focus.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(margin->margin(), &out);
  EXPECT_EQ(exited.back(), margin);
  // The bare 8 gets the unit px, and opacity 50 is percent, written as 0.50.
  EXPECT_EQ(stack.CollectCss(), "margin:8px;background: #ff0000;overflow:hidden;opacity:0.50;");

  int chosen = 0;
  // The hook only fills in the picture's path; the report that follows comes from the stack, not
  // from the hook. The second hook is left empty.
  stack.SetBackgroundHooks(
      [&](TBackgroundGroup& p) {
        ++chosen;
        p.BgImage->setText("images/a.png");
      },
      {});
  background->ImageButton->click();
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(exited.back(), background) << "the chosen picture is reported";
  EXPECT_EQ(background->ColourEdits().size(), 2) << "colour and hover colour";
}

}  // namespace
}  // namespace vlm::props
