// Choosing elements in the template editor's previews: clicks and drags
// reported by the page, the rules they select, and the previews themselves.
#include "templates/gui/template_editor/template_editor_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/settings/section_block.h"
#include "templates/core/template_editor/admin_preview.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/gui/text/code_editor.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/panels/background_group.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "generation/core/engine/template_files.h"
#include "templates/core/css_rules/text_style_rules.h"
#include "templates/core/template_editor/element_positions.h"
#include "templates/core/template_editor/element_selection.h"
#include "templates/core/template_editor/preview_sources.h"
#include "templates/core/css_rules/css_rule_lines.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/elements/element_editor.h"
#include "templates/gui/template_editor/template_editor_services.h"

namespace vlm {

// The result tells the browser whether to follow the address. An action is carried out here
// through SelectElement and the navigation is then refused, so the preview page stays in place.
bool Tfrm_templateEditor::BeforeBrowse(const std::string& url) {
  const props::PreviewCommand command = props::RoutePreviewUrl(props::PreviewDialogKind::kTemplateEditor, url);
  if (command.verb == props::PreviewVerb::kLetThrough) return true;
  if (command.verb == props::PreviewVerb::kAction) SelectElement(command.value);
  return false;
}

// Turns an action of the page into an edit. Cases that return are finished in themselves; those
// that break have loaded a rule into the panels and go on to ShowGroupsForKind, which picks the
// panels to show.
void Tfrm_templateEditor::SelectElement(const std::string& action) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const bool administration = pc->currentIndex() == kAdminTab;
  const ElementChoice choice = ResolveElementAction(action, administration, *settings, syn_css->Code());
  // A rule or block chosen shows the folded settings again; a restore
  // alone leaves them folded.
  const bool editsSomething = choice.source == ElementSource::kCssRule || choice.source == ElementSource::kTextStyle ||
                              choice.source == ElementSource::kAdminRule ||
                              choice.source == ElementSource::kElementBlock;
  if (editsSomething && !choice.undo && !RightSettingsShown()) ShowRightSettings(true);
  switch (choice.source) {
    case ElementSource::kPosition:
      // Where the banner stands, for the website title settings' drawing.
      bannerTop_ = std::max(0, std::atoi(ExtractBetween(action + "&", "&top=", "&").c_str()) - 12);
      // The added & closes the last value of the action, so &left=40 at its very end is still
      // found and gives 26. Values below the offset give 0.
      bannerLeft_ = std::max(0, std::atoi(ExtractBetween(action + "&", "&left=", "&").c_str()) - 14);
      return;
    case ElementSource::kDragPosition: DragElement(action); return;
    case ElementSource::kElementBlock:
      if (choice.undo)
        RestoreElementBlock(choice.block);
      else
        EditElementBlock(choice.block);
      return;
    case ElementSource::kSiteName: EditSiteName(false); return;
    case ElementSource::kChartColour: PickChartColour(choice.name); return;
    case ElementSource::kAdminRule:
      // The edit in the panels is committed before the fields below change, since until then they
      // still describe the rule it belongs to.
      CommitPendingEdit();
      // A rule in the panels comes from one of three places: a line of the style sheet, a text
      // style or the administration's sheet. Line -1 and the two flags together say which, so all
      // three are set at each switch.
      currentRuleLine_ = -1;
      textStyleLoaded_ = false;
      adminRuleLoaded_ = true;
      ShowMenuStates("");
      currentAdminRule_ = FindAdminRule(edits_.adminCss, choice.name);
      rulePanels->LoadRule(currentAdminRule_);
      btn_selectmenulayout->hide();
      break;
    case ElementSource::kTextStyle:
      CommitPendingEdit();
      SelectTextStyle(choice.name, choice.undo);
      break;
    case ElementSource::kCssRule:
      CommitPendingEdit();
      if (choice.undo) {
        // The restore works on a copy of the editor's lines, taken after the commit so that it
        // includes the last edit. A selector not found in them leaves the sheet alone.
        std::vector<std::string> lines = syn_css->CodeLines();
        const int line = FindCssRule(lines, choice.name);
        if (line >= 0) {
          const std::string chunk = DefaultRuleOfElement(edits_.defaultStyles, choice.name);
          PutRuleLines(lines, line, CssRuleSelector(chunk), CssRuleBody(chunk));
          // An element without a default rule ends up with its line emptied rather than with a
          // rule that has neither selector nor body.
          if (chunk.empty()) lines[line].clear();
          syn_css->SetCodeLines(lines);
          edits_.cssChanged = true;
        }
      }
      // The preview is rebuilt before the folded bar is tested, so a restore shows there even when
      // the settings stay folded and no rule is loaded.
      if (choice.undo) BuildElementsPreview();
      if (choice.undo && !RightSettingsShown()) return;
      SelectRule(choice.name);
      ShowMenuStates(choice.name);
      break;
  }
  ShowGroupsForKind(choice.kind, choice.previewSelector);
}

// The choice of panels by kind applies to the preview tabs; elsewhere the caret can stand in
// whatever rule, so all panels are shown.
void Tfrm_templateEditor::ShowGroupsForKind(int kind, const std::string& previewSelector) {
  if (!OnPreviewTab()) {
    rulePanels->ShowAllPanels();
    return;
  }
  rulePanels->ShowPanels(PanelsForElementKind(pc->currentIndex() == kAdminTab, kind, previewSelector));
  // The kind's caption is for a rule with no better description: a text style or a rule with a
  // line in the style sheet keeps the caption it has.
  if (const std::string caption = ElementKindCaption(kind);
      !caption.empty() && !textStyleLoaded_ && currentRuleLine_ < 0)
    rulePanels->lab_editingcaption->setText(QString::fromStdString(caption));
}

// A text style of the site, edited with the same panels; its sheet is
// read once and written by the save.
void Tfrm_templateEditor::SelectTextStyle(const std::string& name, bool undo) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  if (!edits_.textStyles)
    edits_.textStyles = LoadTextFile(ResolveTemplateFile(settings->ProjectFolder(), templateFolder_, "textstyles.css"));
  // The style's present text is replaced by the one from textstyles.def. Both must be found:
  // without a default there is nothing to put in, and without a present text no place to put it.
  if (undo) {
    const std::string defaults = LoadTextFile(templateFolder_ + "textstyles.def");
    const TextStyleRule own = FindTextStyleRule(defaults, name);
    const TextStyleRule current = FindTextStyleRule(*edits_.textStyles, name);
    if (!own.loaded.empty() && !current.loaded.empty())
      edits_.textStyles = ReplaceFirstNoCase(*edits_.textStyles, current.loaded, own.loaded);
  }
  if (undo) {
    edits_.cssChanged = true;
    BuildElementsPreview();
    if (!RightSettingsShown()) return;
  }
  const TextStyleRule found = FindTextStyleRule(*edits_.textStyles, name);
  // An unknown style leaves before any field changes, so the panels and the fields still describe
  // the former rule.
  if (found.rule.empty()) return;
  ShowMenuStates("");
  currentRuleLine_ = -1;
  // With no id and no rule line, DragElement gets the bare selector # and stops, so a drag cannot
  // move the element chosen before.
  currentId_.clear();
  rulePanels->LoadRule(found.rule);
  btn_selectmenulayout->hide();
  adminRuleLoaded_ = false;
  textStyleLoaded_ = true;
  currentTextRule_ = found.rule;
  // The text as it stands in the sheet is kept beside the parsed rule; it is this text, not the
  // rule, that a replacement in the sheet has to search for, as the restore above does.
  loadedTextRule_ = found.loaded;
  syn_css->GoToLine(0);
}

// The block back as the template has it, with the pictures the element
// panel replaced.
void Tfrm_templateEditor::RestoreElementBlock(int index) {
  // The index comes from the page's action and is used on the block arrays below, so it is checked
  // against kElementBlockCount first.
  const TWebIni* settings = WebIni();
  if (!settings || index < 0 || index >= kElementBlockCount) return;
  CommitPendingEdit();
  edits_.blocks[index] = ReadFileSection(templateFolder_ + "site.ini", ElementBlockName(index, templateFolder_), false);
  const std::string image = ElementBackImage(edits_.blocks[index]);
  // The name becomes part of paths that are deleted and overwritten, so the block's picture has to
  // be a plain file name without a folder.
  if (IsSingleEntryName(image)) {
    // The picture may have left and right companions. For bar.png this deletes bar.usr, l_bar.usr
    // and r_bar.usr in the user's images and copies bar.def, l_bar.def and r_bar.def, where
    // present, over bar.png, l_bar.png and r_bar.png.
    for (const char* side : {"", "l_", "r_"}) {
      DeleteFiles(settings->userTemplateFolder + "images/" + side + RemoveFileExt(image) + ".usr");
      const std::string own = templateFolder_ + "images/" + side + RemoveFileExt(image) + ".def";
      if (IsFile(own)) CopyFileOver(own, templateFolder_ + "images/" + side + image);
    }
  }
  edits_.blockChanged[index] = true;
  edits_.blocksChanged = true;
  BuildElementsPreview();
}

// An element dragged in the preview: its rule takes the new place.
void Tfrm_templateEditor::DragElement(const std::string& report) {
  std::vector<std::string> lines = syn_css->CodeLines();
  std::string selector = "#" + currentId_;
  const std::string current = currentRuleLine_ >= 0 ? CssRuleSelector(CssRuleFromLine(lines, currentRuleLine_)) : "";
  // With a menu's class rule in the panels, the place belongs to the rule of the same name by id:
  // .mmenu leads to #mmenu.
  if (current == ".mmenu" || current == ".smenu") selector = "#" + current.substr(1);
  if (selector == "#") return;
  const int line = FindCssRule(lines, selector);
  if (line < 0) return;
  const std::string rule = CssRuleFromLine(lines, line);
  // A report with &t=10&l=25 gives top 10 and left 25; the added & closes the value that comes
  // last.
  const int top = std::atoi(ExtractBetween(report + "&", "&t=", "&").c_str());
  const int left = std::atoi(ExtractBetween(report + "&", "&l=", "&").c_str());
  PutRuleLines(lines, line, CssRuleHead(rule), DraggedRuleBody(CssRuleBody(rule), top, left));
  // While loading_ is set, the editor's textChanged handler leaves the changed mark alone; it is
  // set by hand just after.
  loading_ = true;
  syn_css->SetCodeLines(lines);
  loading_ = false;
  edits_.cssChanged = true;
  // If the moved rule is the one in the panels, they are loaded again; otherwise they would hold
  // the old place and could write it back.
  if (line == currentRuleLine_) LoadRule(line, CssRuleFromLine(syn_css->CodeLines(), line));
}

// What both previews show of the page being edited; false without one.
bool Tfrm_templateEditor::ReadPreviewSources(ElementsPreviewSources& sources) {
  TWebIni* settings = WebIni();
  if (!settings || !dm().tabWeb.Active() || dm().tabWeb.IsEmpty()) return false;
  // A cursor of its own is placed on the current page by bookmark, so reading the pages does not
  // move the row the rest of the program stands on.
  Dataset pages;
  pages.CloneCursor(dm().tabWeb);
  pages.GotoBookmark(dm().tabWeb.GetBookmark());
  // The HTML and CSS come from the editors and the blocks from the edits, so the preview shows
  // changes that are not saved yet. Block 1 is passed before block 0.
  sources = ReadElementsPreviewSources(*settings, ProgramFolder(), pages, syn_html->Code(), syn_css->Code(),
                                       edits_.blocks[1], edits_.blocks[0]);
  sources.stamp = MakeTimeStampName("");
  return true;
}

void Tfrm_templateEditor::BuildElementsPreview() {
  TWebIni* settings = WebIni();
  ElementsPreviewSources sources;
  if (!settings || !ReadPreviewSources(sources)) return;
  // The qualified name reaches the free function; the member of the same name would hide it.
  const PreviewFiles files = vlm::BuildElementsPreview(*settings, sources);
  chrome->Navigate(WritePreviewFiles(*settings, files, edits_.textStyles.value_or(""), sources.stamp), true);
}

void Tfrm_templateEditor::RebuildPreview() {
  // If the pending edit cannot be committed, the preview stays as it was instead of being built
  // without that edit.
  if (!CommitPendingEdit() || !OnPreviewTab()) return;
  pc->currentIndex() == kAdminTab ? BuildAdminPreview() : BuildElementsPreview();
}

}  // namespace vlm
