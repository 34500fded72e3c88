/*
 * Shows one CSS rule in a column of property panels and writes the user's changes back into it.
 * LoadRule fills the controls from the rule's body, and from then on Mark records in marked_ each
 * panel that is changed and emits changed. Edits collects the values of the marked panels only,
 * TakeEditedBody applies them to a rule and clears the marks, and WriteBack does this for a rule
 * inside an editor. While loading_ is set nothing is marked, so filling the controls does not
 * count as an edit. Loading another rule drops the marks, so pending changes must be written back
 * first.
 */
#include "templates/gui/css_rules/css_rule_panels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "foundation/core/web/css_value.h"
#include "foundation/gui/text/code_editor.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/panels/transitions_group.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/css_rules/css_rule_lines.h"

namespace vlm {
namespace {

std::string RulePanelText(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }
// A combo box with nothing selected gives an empty text, the same as an empty field.
std::string RulePanelText(const QComboBox* combo) { return combo->currentText().toStdString(); }

}  // namespace

CssRulePanels::CssRulePanels(bool withEffects, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lab_editingcaption = new QLabel("Editing");
  lab_editingcaption->setObjectName("lab_editingcaption");
  lab_editingcaption->setWordWrap(true);
  layout->addWidget(lab_editingcaption);
  panels = new props::PanelStack;
  panels->setObjectName("panels");
  // The POSITION group is a plain group box, not a settings panel of the stack, so it connects its
  // own signals and LoadRule fills its fields one by one.
  panels->AddWidget(group_position = BuildPositionGroup());
  group_font = panels->Add(new props::TFontGroup);
  group_background = panels->Add(new props::TBackgroundGroup);
  group_borders = panels->Add(new props::TBorderGroup);
  group_borderradius = panels->Add(new props::TBorderRadiusGroup);
  group_margin = panels->Add(new props::TMarginGroup);
  group_padding = panels->Add(new props::TpaddingGroup);
  group_boxshadow = panels->Add(new props::TBoxShadowGroup);
  // Without effects these two pointers stay null, which is why the code below tests them before
  // use.
  if (withEffects) {
    group_textshadow = panels->Add(new props::TTextShadowGroup);
    group_transform = panels->Add(new props::TTransformGroup);
  }
  group_transitions = panels->Add(new props::TTransitionsGroup);
  group_addtional = panels->Add(new props::TAdditionalGroup);
  // The first callback reports a panel as left with a change, the second a change still in
  // progress; both mark the panel.
  panels->SetPreview([this](props::TSettingsGroup& panel) { Mark(&panel, true); },
                     [this](props::TSettingsGroup& panel) { Mark(&panel, false); });
  layout->addWidget(panels);
}

QWidget* CssRulePanels::BuildPositionGroup() {
  auto* group = new QGroupBox("POSITION");
  group->setObjectName("group_position");
  auto* grid = new QGridLayout(group);
  const auto combo = [this](const char* name, std::initializer_list<const char*> items) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const char* item : items) box->addItem(item);
    // Adding items selects the first one; clearing the selection keeps "static" or "none" from
    // looking like a value of the rule.
    box->setCurrentIndex(-1);
    // The activated signal comes from a choice by the user, not from setCurrentIndex. A choice is
    // complete at once, so it is reported like a panel that was left.
    connect(box, &QComboBox::activated, this, [this](int) { Mark(group_position, true); });
    return box;
  };
  const auto edit = [this](const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    // Typing reports a change in progress on every keystroke; textEdited stays silent when the
    // program calls setText.
    connect(field, &QLineEdit::textEdited, this, [this] { Mark(group_position, false); });
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
      // setText resets the modified flag, so passing through a field without typing after a rule
      // was loaded marks nothing.
      if (field->isModified()) Mark(group_position, true);
    });
    return field;
  };
  cmb_position = combo("cmb_position", {"static", "absolute", "relative", "fixed"});
  cmb_styles_float = combo("cmb_styles_float", {"none", "left", "right"});
  cmb_clear = combo("cmb_clear", {"none", "left", "right", "both"});
  ed_positionleft = edit("ed_positionleft");
  ed_positiontop = edit("ed_positiontop");
  ed_positionright = edit("ed_positionright");
  ed_positionbottom = edit("ed_positionbottom");
  ed_zindex = edit("ed_zindex");
  ed_sizewidth = edit("ed_sizewidth");
  ed_size_height = edit("ed_size_height");
  using Captioned = std::pair<const char*, QWidget*>;
  // Captions stand in rows 0 and 2 with their controls directly below in rows 1 and 3. The column
  // is advanced after the control is placed, so both share it.
  int column = 0;
  for (auto [caption, control] :
       {Captioned{"Position", cmb_position}, Captioned{"Left", ed_positionleft}, Captioned{"Top", ed_positiontop},
        Captioned{"Right", ed_positionright}, Captioned{"Bottom", ed_positionbottom}}) {
    grid->addWidget(new QLabel(caption), 0, column);
    grid->addWidget(control, 1, column++);
  }
  column = 0;
  for (auto [caption, control] :
       {Captioned{"Z-Index", ed_zindex}, Captioned{"Width", ed_sizewidth}, Captioned{"Height", ed_size_height},
        Captioned{"Float", cmb_styles_float}, Captioned{"Clear", cmb_clear}}) {
    grid->addWidget(new QLabel(caption), 2, column);
    grid->addWidget(control, 3, column++);
  }
  return group;
}

// The panel is recorded before the signal goes out, so a slot that calls Edits or WriteBack
// already finds it. A panel that is already marked still emits again, which lets a listener follow
// each keystroke.
void CssRulePanels::Mark(const QObject* panel, bool leftPanel) {
  if (loading_) return;
  marked_.insert(panel);
  emit changed(leftPanel);
}

void CssRulePanels::LoadRule(const std::string& rule) {
  // Set before the panels are filled, because any report they make meanwhile would otherwise be
  // taken for an edit by the user.
  loading_ = true;
  const std::string selector = CssRuleSelector(rule);
  const std::string body = CssRuleBody(rule);
  panels->LoadCss(body);
  // A value missing from a list, such as "position: sticky", gives index -1 and leaves the box
  // blank. It then reads as empty text if the POSITION group is edited.
  for (auto [combo, name] : {std::pair<QComboBox*, const char*>{cmb_styles_float, "float"},
                             {cmb_clear, "clear"},
                             {cmb_position, "position"}})
    combo->setCurrentIndex(combo->findText(QString::fromStdString(GetCssValue(body, name, false))));
  for (auto [edit, name] : {std::pair<QLineEdit*, const char*>{ed_positionleft, "left"},
                            {ed_positiontop, "top"},
                            {ed_positionright, "right"},
                            {ed_positionbottom, "bottom"},
                            {ed_zindex, "z-index"},
                            {ed_size_height, "height"},
                            {ed_sizewidth, "width"}})
    edit->setText(QString::fromStdString(GetCssValue(body, name, false)));
  // For a rule without a selector the caption keeps its previous text.
  if (!selector.empty()) lab_editingcaption->setText(QString::fromStdString("EDITING CSS STYLE: [" + selector + "]"));
  marked_.clear();
  loading_ = false;
}

bool CssRulePanels::FontChanged() const { return marked_.count(group_font) > 0; }

// Reads the controls without clearing the marks, so it can be called repeatedly, for a preview for
// instance. A marked panel hands over all its values, not just the altered one: after a change to
// Left alone, the position edit also carries Top, Width, Float and the rest as they stand in the
// controls. Members of unmarked panels keep their defaults.
RulePanelEdits CssRulePanels::Edits() const {
  RulePanelEdits edits;
  // The null test comes first because the text shadow and transform panels may not exist.
  const auto isMarked = [this](const QObject* panel) { return panel && marked_.count(panel) > 0; };
  if (isMarked(group_position))
    edits.position = RulePositionEdit{.position = RulePanelText(cmb_position),
                                      .left = RulePanelText(ed_positionleft),
                                      .top = RulePanelText(ed_positiontop),
                                      .right = RulePanelText(ed_positionright),
                                      .bottom = RulePanelText(ed_positionbottom),
                                      .zIndex = RulePanelText(ed_zindex),
                                      .width = RulePanelText(ed_sizewidth),
                                      .height = RulePanelText(ed_size_height),
                                      .clear = RulePanelText(cmb_clear),
                                      .floating = RulePanelText(cmb_styles_float)};
  // The value for all sides comes first, then top, right, bottom and left, the order of the CSS
  // shorthand. Arguments in another order would still compile, so check the order when editing the
  // calls.
  const auto sides = [](const QLineEdit* all, const QLineEdit* top, const QLineEdit* right, const QLineEdit* bottom,
                        const QLineEdit* left) {
    return props::BoxSideTexts{RulePanelText(all), RulePanelText(top), RulePanelText(right), RulePanelText(bottom),
                               RulePanelText(left)};
  };
  if (isMarked(group_margin))
    edits.margin = sides(group_margin->margin(), group_margin->marginT(), group_margin->marginR(),
                         group_margin->marginB(), group_margin->marginL());
  if (isMarked(group_padding))
    edits.padding = sides(group_padding->padding(), group_padding->paddingT(), group_padding->paddingR(),
                          group_padding->paddingB(), group_padding->paddingL());
  if (isMarked(group_transform)) edits.transform = group_transform->GetCss();
  if (isMarked(group_background)) edits.background = group_background->GetCss();
  if (isMarked(group_borderradius)) edits.borderRadius = group_borderradius->GetCss();
  if (isMarked(group_boxshadow)) edits.boxShadow = group_boxshadow->GetCss();
  if (isMarked(group_textshadow)) edits.textShadow = group_textshadow->GetCss();
  if (isMarked(group_transitions)) edits.transitions = group_transitions->GetCss();
  if (isMarked(group_borders)) edits.border = group_borders->GetCss();
  if (isMarked(group_font)) edits.font = group_font->GetCss();
  if (isMarked(group_addtional))
    edits.display = RuleDisplayEdit{.overflow = RulePanelText(group_addtional->overflow),
                                    .display = RulePanelText(group_addtional->display),
                                    .direction = RulePanelText(group_addtional->direction),
                                    .opacity = group_addtional->opacity->value()};
  return edits;
}

void CssRulePanels::SetBackgroundSources(RuleBackgroundSources sources) {
  // Both callbacks hold their own copy of the sources, so the caller's object may go away. The
  // project settings are fetched at the time of the click, so the project open at that moment
  // counts, and without one nothing happens. pictureFolders must be set, as it is called without a
  // test. The panel is marked only when the picture dialog reports success.
  panels->SetBackgroundHooks(
      [this, sources](props::TBackgroundGroup& panel) {
        const TWebIni* settings = WebIni();
        if (settings && props::ChoosePanelBackgroundPicture(panel, settings->ProjectFolder(), sources.pictureFolders(),
                                                            sources.urlPrefix))
          Mark(&panel, true);
      },
      [this, sources](props::TBackgroundGroup& panel) {
        // A generator supplied by the caller replaces the built-in one completely: even when it
        // answers false the built-in one does not run. It is also called when no project is open.
        if (sources.generate) {
          if (sources.generate(panel)) Mark(&panel, true);
          return;
        }
        const TWebIni* settings = WebIni();
        if (settings &&
            props::RunPanelBackgroundGenerator(panel, settings->ProjectFolder(), "patterns", sources.generatedNameOnly,
                                               sources.generatedFile, sources.generatedField))
          Mark(&panel, true);
      });
}

// A false result leaves both the editor and the marks as they were, so the changes can still be
// written later. This covers a negative line, one past the end of the text, and the case that no
// panel was changed.
bool CssRulePanels::WriteBack(CodeEditor& editor, int line) {
  if (line < 0 || marked_.empty()) return false;
  std::vector<std::string> lines = editor.CodeLines();
  if (line >= static_cast<int>(lines.size())) return false;
  const std::string rule = CssRuleFromLine(lines, line);
  // The work is done on a copy of the lines, which reaches the editor in one step. The marks are
  // already cleared by then, so a handler set off by the new text finds Changed() false.
  PutRuleLines(lines, line, CssRuleHead(rule), TakeEditedBody(rule));
  editor.SetCodeLines(lines);
  return true;
}

std::string CssRulePanels::TakeEditedBody(const std::string& rule) {
  // The edits are applied to the body of the rule passed in, not to the one LoadRule saw, so text
  // typed into the rule since then is the starting point. Edits reads the marks and therefore has
  // to run before they are cleared.
  std::string body = ApplyPanelsToRule(CssRuleBody(rule), Edits());
  marked_.clear();
  return body;
}

// Hiding a panel does not remove its mark, so a change made in it earlier is still written.
void CssRulePanels::ShowPanels(const ElementPanels& shown) {
  group_position->setVisible(shown.position);
  group_font->setVisible(shown.font);
  group_background->setVisible(shown.background);
  group_borders->setVisible(shown.border);
  group_borderradius->setVisible(shown.borderRadius);
  group_margin->setVisible(shown.margins);
  group_padding->setVisible(shown.padding);
  // The effects flag governs the box shadow, text shadow and transitions panels together, while
  // the transform panel has a flag of its own.
  group_boxshadow->setVisible(shown.effects);
  if (group_textshadow) group_textshadow->setVisible(shown.effects);
  group_transitions->setVisible(shown.effects);
  if (group_transform) group_transform->setVisible(shown.transform);
  group_addtional->hide();
}

// Also brings back the DISPLAY panel, which ShowPanels hides whatever the element offers.
void CssRulePanels::ShowAllPanels() {
  for (QWidget* group : std::initializer_list<QWidget*>{
           group_position, group_font, group_background, group_borders, group_borderradius, group_margin, group_padding,
           group_boxshadow, group_textshadow, group_transitions, group_transform, group_addtional})
    if (group) group->show();
}

}  // namespace vlm
