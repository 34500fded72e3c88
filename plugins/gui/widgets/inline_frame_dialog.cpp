/*
 * Edits an inline frame's address, size, alignment, attributes and CSS, and shows the generated
 * frame beside the fields. LoadParams reads a tag into loaded_ and the widgets; Tag lays the
 * widgets' values over a copy of loaded_ and writes the tag again. Editor result, presets and
 * preview all use this pair. RefreshPreview generates the whole frame anew, while a changed height
 * or width is only sent to the displayed page as a script.
 */
#include "plugins/gui/widgets/inline_frame_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/core/files/paths/program_folder.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/inline_frame_widget.h"
#include "plugins/gui/preview/widget_preview.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "site/core/settings/web_ini.h"
#include "properties/gui/presets/preset_bar.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm {
namespace {

// The position of an item is what LoadParams and Tag exchange with the settings, so the items'
// order is part of the stored meaning: for scrolling, "yes" is 0, "no" 1 and "auto" 2.
QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

}  // namespace

// Sets up fields, panels, layout and connections. The panel and preset callbacks lead to
// RefreshPreview, which needs chrome and every field that Tag reads, so they must not fire until
// all of these exist.
TfrmIFrame::TfrmIFrame(int charset, const std::string& previewFile, QWidget* parent)
    : TfrmDefaultDialog(parent), charset_(charset) {
  setObjectName("frmIFrame");
  setWindowTitle("INLINE FRAME");
  auto* form = new QFormLayout;
  const auto edit = [this](const char* name, const char* hint = nullptr) {
    auto* line = Named(new QLineEdit(panelMain), name);
    if (hint) line->setToolTip(hint);
    return line;
  };
  ed_iframe_url = edit("ed_iframe_url");
  ed_iframe_name = edit("ed_iframe_name");
  ed_iframe_id = edit("ed_iframe_id");
  ed_iframeHeight = edit("ed_iframeHeight", "Defines the height of the iframe");
  ed_IframeWidth = edit("ed_IframeWidth", "Defines the width of the iframe");
  chb_autoHeight = Named(new QCheckBox("Auto Height", panelMain), "chb_autoHeight");
  chb_autoWidth = Named(new QCheckBox("Auto Width", panelMain), "chb_autoWidth");
  chb_iframeScrolling = List(panelMain, "chb_iframeScrolling", {"yes", "no", "auto"});
  cmb_valign = List(panelMain, "cmb_valign", {"top", "middle", "bottom"});
  cmb_valign->setToolTip("Specifies how to align the iframe according to the surrounding text");
  cmb_halign = List(panelMain, "cmb_halign", {"left", "right"});
  ed_iframetag = edit("ed_iframetag", "include here extra html attributes (e.g. class=\"myclass\")");
  ed_iframeclass = edit("ed_iframeclass");
  ed_iframetitle = edit("ed_iframetitle");
  panels = Named(new props::PanelStack(panelMain), "panels");
  gr_border = panels->Add(Named(new props::TBorderGroup(panels), "gr_border"));
  group_borderradius = panels->Add(Named(new props::TBorderRadiusGroup(panels), "group_borderradius"));
  group_boxshadow = panels->Add(Named(new props::TBoxShadowGroup(panels), "group_boxshadow"));
  gr_margins = panels->Add(Named(new props::TMarginGroup(panels), "gr_margins"));
  panels->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  Button1 = Named(new QPushButton("Apply", panelMain), "Button1");
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  chrome = Named(new WidgetPreview(previewFile, panelMain), "chrome");
  // The object name differs from the member's name; a lookup by name has to use "btn_settings".
  chb_settings = Named(new QCheckBox("Settings", panelMain), "btn_settings");

  // A preset here is a complete tag, address and name included, so applying one replaces all
  // fields and not just the look.
  presets = new PresetBar(
      "iframe.ini", [this] { return Tag(); },
      [this](const std::string& tag) {
        LoadParams(tag);
        RefreshPreview();
      },
      panelMain);
  form->addRow(presets);
  // Long captions stand on a line of their own, so the fields keep the dialog's width.
  const auto note = [this](const char* text) {
    auto* label = new QLabel(text, panelMain);
    label->setWordWrap(true);
    return label;
  };
  form->addRow(note("Source URL (url of page you want to display inside Iframe)"));
  form->addRow(ed_iframe_url);
  form->addRow("Name", ed_iframe_name);
  form->addRow("ID", ed_iframe_id);
  form->addRow("Height", ed_iframeHeight);
  form->addRow("", chb_autoHeight);
  form->addRow("Width", ed_IframeWidth);
  form->addRow("", Button1);
  form->addRow("", chb_autoWidth);
  form->addRow(note("NOTICE: autowidth/heigh works only for internal pages (pages from same domain)"));
  form->addRow("Scrolling", chb_iframeScrolling);
  form->addRow("Vertical Align", cmb_valign);
  form->addRow("Horizontal Align", cmb_halign);
  form->addRow(note("Tag Attributes (Advanced Users Only)"));
  form->addRow(ed_iframetag);
  form->addRow("Class", ed_iframeclass);
  form->addRow("Title", ed_iframetitle);
  form->addRow(panels);
  form->addRow("", chb_settings);
  PlaceBesidePreview(panelMain, form, btn_refresh, chrome);
  resize(QSize(1000, 640).expandedTo(minimumSizeHint()));
  // Both buttons do the same full redraw.
  for (QPushButton* button : {Button1, btn_refresh})
    connect(button, &QPushButton::clicked, this, &TfrmIFrame::RefreshPreview);
  // A new size shows on the frame in place, without drawing the page again.
  for (auto [edit, property] : {std::pair{ed_iframeHeight, "height"}, std::pair{ed_IframeWidth, "width"}})
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, property] {
      // An emptied field sends no script, so the displayed frame keeps its size until the next
      // full refresh. editingFinished also comes when the field merely loses focus, and then the
      // same size is just set again.
      if (!edit->text().trimmed().isEmpty())
        chrome->chrome->page()->runJavaScript(Q(InlineFramePreviewSizeScript(property, S(edit))));
    });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the parsed settings in loaded_ as the base for Tag, then shows them. It does not draw the
// preview, so callers follow it with RefreshPreview.
void TfrmIFrame::LoadParams(const std::string& params) {
  loaded_ = ReadInlineFrameTag(params);
  ed_iframe_url->setText(Q(loaded_.source));
  ed_iframe_name->setText(Q(loaded_.name));
  ed_iframe_id->setText(Q(loaded_.id));
  ed_iframeHeight->setText(Q(loaded_.height));
  ed_IframeWidth->setText(Q(loaded_.width));
  chb_autoHeight->setChecked(loaded_.autoHeight);
  chb_autoWidth->setChecked(loaded_.autoWidth);
  // An index outside 0 to 2 falls back to the first entry: a stored 7 shows as "yes". Without the
  // check the combo would have no selection, and Tag would then write -1. The vertical alignment
  // below is guarded the same way.
  chb_iframeScrolling->setCurrentIndex(loaded_.scrolling >= 0 && loaded_.scrolling <= 2 ? loaded_.scrolling : 0);
  cmb_valign->setCurrentIndex(loaded_.verticalAlign >= 0 && loaded_.verticalAlign <= 2 ? loaded_.verticalAlign : 0);
  cmb_halign->setCurrentIndex(loaded_.horizontalAlign);
  ed_iframetag->setText(Q(loaded_.extraAttributes));
  ed_iframeclass->setText(Q(loaded_.cssClass));
  ed_iframetitle->setText(Q(loaded_.title));
  // The border has a CSS string of its own. Radius, shadow and margins share one, so each of the
  // three groups is given the whole string.
  gr_border->LoadFromCss(loaded_.borderCss);
  group_borderradius->LoadFromCss(loaded_.css);
  group_boxshadow->LoadFromCss(loaded_.css);
  gr_margins->LoadFromCss(loaded_.css);
  chb_settings->setChecked(loaded_.panelShown);
}

// Starts from loaded_ rather than from empty settings, so a field that no widget overwrites keeps
// the value it was read with.
std::string TfrmIFrame::Tag() const {
  InlineFrameSettings s = loaded_;
  s.source = S(ed_iframe_url);
  s.name = S(ed_iframe_name);
  s.id = S(ed_iframe_id);
  s.height = S(ed_iframeHeight);
  s.width = S(ed_IframeWidth);
  s.autoHeight = chb_autoHeight->isChecked();
  s.autoWidth = chb_autoWidth->isChecked();
  s.scrolling = chb_iframeScrolling->currentIndex();
  s.verticalAlign = cmb_valign->currentIndex();
  s.horizontalAlign = cmb_halign->currentIndex();
  s.extraAttributes = S(ed_iframetag);
  s.cssClass = S(ed_iframeclass);
  s.title = S(ed_iframetitle);
  s.borderCss = gr_border->GetCss();
  // Joins the three groups into the one string that LoadParams hands to each of them; a group
  // added to the dialog has to be entered in both places.
  s.css = group_borderradius->GetCss() + group_boxshadow->GetCss() + gr_margins->GetCss();
  s.panelShown = chb_settings->isChecked();
  return InlineFrameTag(s);
}

void TfrmIFrame::RefreshPreview() {
  // Without loaded web settings the template and project folders are passed as empty strings, and
  // the program folder is still given.
  const TWebIni* web = WebIni();
  const InlineFrameOutput out = GenerateInlineFramePlugin(
      Tag(), true,
      {web ? web->projectTemplateFolder : std::string(), ProgramFolder(), web ? web->ProjectFolder() : std::string()});
  // A frame sized to its page needs the site's script library beside its block.
  const std::string head = out.css.empty()
                               ? std::string()
                               : out.css +
                                     "\r\n<script type=\"text/javascript\" src=\"../jquery.js\"></script>"
                                     "\r\n<script type=\"text/javascript\" src=\"../jquery_utils.js\"></script>";
  // The scripts are addressed one level above the preview page, so they load only if that page
  // lies in a direct subfolder of the folder holding them. A frame that generates no CSS gets an
  // empty head.
  chrome->Show(out.html, "Inline Frame preview", charset_, head);
}

// Loads before the first drawing, since the preview is made from the widgets. Cancel returns the
// caller's string itself, not one rebuilt by Tag, so a cancelled edit cannot alter how the tag is
// written.
std::string EditInlineFramePlugin(const PluginEditorCall& call) {
  TfrmIFrame dialog(call.charset, PageFolderPreviewFile(call));
  dialog.LoadParams(call.params);
  dialog.RefreshPreview();
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : call.params;
}

}  // namespace vlm
