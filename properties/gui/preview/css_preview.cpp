/*
 * Passes each panel's values to a script builder and the resulting script to RunPreviewScript, the
 * one place here that touches the browser. Panels that stand for a single CSS property share
 * PreviewDeclarationScript and name their property; border, background, additional and font
 * settings have builders of their own. PreviewPanelCss finds the routine for a panel known only by
 * its base class.
 */
#include "properties/gui/preview/css_preview.h"

#include <QWebEnginePage>

#include "platform/browser/browser_view.h"
#include "properties/core/preview/preview_scripts.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/transform_group.h"

namespace vlm::props {

// An empty script means there is nothing to run. runJavaScript is asynchronous, so the page may
// not have changed yet when this returns.
void RunPreviewScript(browser::BrowserView& browser, const std::string& script) {
  if (!script.empty()) browser.page()->runJavaScript(QString::fromStdString(script));
}

void PreviewMarginCss(const std::string& selector, const TMarginGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "margin", group.GetCss()));
}

void PreviewPaddingCss(const std::string& selector, const TpaddingGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "padding", group.GetCss()));
}

// The border builder gets no property name, only the selector and the panel's text; the background
// builder is called in the same way.
void PreviewBorderCss(const std::string& selector, const TBorderGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewBorderScript(selector, group.GetCss(true)));
}

void PreviewBackgroundCss(const std::string& selector, const TBackgroundGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewBackgroundScript(selector, group.GetCss(false, false)));
}

void PreviewBorderRadiusCss(const std::string& selector, const TBorderRadiusGroup& group,
                            browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "border-radius", group.GetCss(true)));
}

void PreviewBoxShadowCss(const std::string& selector, const TBoxShadowGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "box-shadow", group.GetCss(false)));
}

void PreviewTextShadowCss(const std::string& selector, const TTextShadowGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "text-shadow", group.GetCss()));
}

// The panel builds its text from the sliders, so a typed value they did not take is not previewed:
// after typing 200 degrees the element keeps the last accepted angle.
void PreviewTransformCss(const std::string& selector, const TTransformGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewDeclarationScript(selector, "transform", group.GetCss()));
}

// These declarations are not tied to one property, so no property name goes with them.
void PreviewAdditionalCss(const std::string& selector, const TAdditionalGroup& group, browser::BrowserView& browser) {
  RunPreviewScript(browser, PreviewAdditionalScript(selector, group.GetCss()));
}

// Reads the panel's controls directly instead of calling its GetCss, so the preview depends on
// these public members: a new font setting needs a field in FontPreviewTexts and a line here to be
// previewed.
void PreviewFontCss(const std::string& selector, const TFontGroup& group, browser::BrowserView& browser) {
  // currentText gives the chosen entry or, in an editable list, whatever has been typed so far, so
  // the builder can receive unfinished values.
  const auto text = [](const QComboBox* list) { return list->currentText().toStdString(); };
  FontPreviewTexts font;
  font.letterSpacing = text(group.LetterSpacing);
  font.textIndent = text(group.TextIndent);
  font.textAlign = text(group.TextAlign);
  font.textTransform = text(group.TextTransform);
  font.textDecoration = text(group.TextDecoration);
  font.family = text(group.FontFamily);
  font.size = text(group.FontSize);
  font.lineHeight = text(group.LineHeight);
  font.colour = group.FontColor->text().toStdString();
  font.bold = group.FontBold->isChecked();
  font.italic = group.FontItalic->isChecked();
  // Small caps is recognised by its place in the list, not by its text. Inserting or moving
  // entries ahead of it would make the preview switch on the wrong choice.
  font.smallCaps = group.FontVariant->currentIndex() == 1;
  RunPreviewScript(browser, PreviewFontScript(selector, font));
}

// Tries the panel kinds in turn; qobject_cast gives null for a panel of another kind, and the
// first match returns. A new panel with a preview needs its own line here, otherwise it falls
// through without any message. The cast relies on the Q_OBJECT macro in each panel class, and a
// class derived from another one listed would have to be tested before its base.
void PreviewPanelCss(const std::string& selector, const TSettingsGroup& group, browser::BrowserView& browser) {
  if (auto* p = qobject_cast<const TMarginGroup*>(&group)) return PreviewMarginCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TpaddingGroup*>(&group)) return PreviewPaddingCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TBorderGroup*>(&group)) return PreviewBorderCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TBackgroundGroup*>(&group)) return PreviewBackgroundCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TBorderRadiusGroup*>(&group)) return PreviewBorderRadiusCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TBoxShadowGroup*>(&group)) return PreviewBoxShadowCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TTextShadowGroup*>(&group)) return PreviewTextShadowCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TTransformGroup*>(&group)) return PreviewTransformCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TAdditionalGroup*>(&group)) return PreviewAdditionalCss(selector, *p, browser);
  if (auto* p = qobject_cast<const TFontGroup*>(&group)) return PreviewFontCss(selector, *p, browser);
}

}  // namespace vlm::props
