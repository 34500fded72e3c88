// The CSS property panels beside a code editor that edit the rule under its
// caret: the POSITION group and the panels, loaded from the rule's body, and
// the panels the user changed since, written back into the editor's lines.
// The template editor and the page template form both edit rules this way.
#pragma once
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "templates/core/css_rules/rule_panel_edits.h"
#include "templates/core/template_editor/element_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vlm {

class CodeEditor;
namespace props {
class PanelStack;
class TSettingsGroup;
class TFontGroup;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TMarginGroup;
class TpaddingGroup;
class TBoxShadowGroup;
class TTextShadowGroup;
class TTransformGroup;
class TTransitionsGroup;
class TAdditionalGroup;
}  // namespace props

// Where the BACKGROUND panel's picture button and generator put their
// pictures.
struct RuleBackgroundSources {
  std::function<std::vector<std::string>()> pictureFolders;  // relative to the project folder
  std::string urlPrefix;                                     // before the picture's name in the rule
  std::string generatedFile;                                 // a generated picture's default name
  bool generatedNameOnly = false;
  std::function<std::string(const std::string&)> generatedField;  // the generator's answer as the image field
  // When set, the generator button runs this instead (true: the panel changed).
  std::function<bool(props::TBackgroundGroup&)> generate;
};

class CssRulePanels : public QWidget {
  Q_OBJECT

 public:
  // withEffects adds the TRANSFORM and TEXT SHADOW panels.
  explicit CssRulePanels(bool withEffects, QWidget* parent = nullptr);

  // The panels show the rule; nothing is marked changed.
  void LoadRule(const std::string& rule);
  bool Changed() const { return !marked_.empty(); }
  bool FontChanged() const;
  RulePanelEdits Edits() const;
  // Writes the changed panels into the rule starting at Line of the editor;
  // true when something was written. The marks are cleared.
  bool WriteBack(CodeEditor& editor, int line);
  // The rule's body with the changed panels written in; the marks are cleared.
  std::string TakeEditedBody(const std::string& rule);
  // Only the panels an element offers (the DISPLAY panel hidden), or all.
  void ShowPanels(const ElementPanels& shown);
  void ShowAllPanels();
  // The picture and generator buttons work with these; a new picture
  // marks the panel changed.
  void SetBackgroundSources(RuleBackgroundSources sources);
  // A change made for the user (a chosen layout) counts as the user's.
  void MarkChanged(const QObject* panel) { Mark(panel, false); }

  QLabel* lab_editingcaption;
  QWidget* group_position;
  QComboBox *cmb_position, *cmb_styles_float, *cmb_clear;
  QLineEdit *ed_positionleft, *ed_positiontop, *ed_positionright, *ed_positionbottom, *ed_zindex, *ed_sizewidth,
      *ed_size_height;
  props::PanelStack* panels;
  props::TFontGroup* group_font;
  props::TBackgroundGroup* group_background;
  props::TBorderGroup* group_borders;
  props::TBorderRadiusGroup* group_borderradius;
  props::TMarginGroup* group_margin;
  props::TpaddingGroup* group_padding;
  props::TBoxShadowGroup* group_boxshadow;
  props::TTextShadowGroup* group_textshadow = nullptr;
  props::TTransformGroup* group_transform = nullptr;
  props::TTransitionsGroup* group_transitions;
  props::TAdditionalGroup* group_addtional;

 signals:
  // A panel was changed (while editing) or left with a change.
  void changed(bool leftPanel);

 private:
  QWidget* BuildPositionGroup();
  void Mark(const QObject* panel, bool leftPanel);

  std::set<const QObject*> marked_;
  bool loading_ = false;
};

}  // namespace vlm
