#include "plugins/gui/widgets/inline_frame_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/gui/dialogs/widget_place.h"
#include "plugins/core/editing/plugin_editors.h"
#include "properties/gui/presets/preset_bar.h"
#include "foundation/gui/text/widget_text.h"

namespace vlm {
namespace {


QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

}  // namespace

TfrmIFrame::TfrmIFrame(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frmIFrame");
  setWindowTitle("INLINE FRAME");
  auto* form = new QFormLayout(panelMain);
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
  ed_border = edit("ed_border", "Border CSS, e.g. border: 1px solid #000000;");
  ed_css = edit("ed_css", "Further CSS: border radius, box shadow, margins");
  chb_settings = Named(new QCheckBox("Settings", panelMain), "btn_settings");

  presets = new PresetBar(
      "iframe.ini", [this] { return Tag(); }, [this](const std::string& tag) { LoadParams(tag); }, panelMain);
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
  form->addRow("", chb_autoWidth);
  form->addRow(note("NOTICE: autowidth/heigh works only for internal pages (pages from same domain)"));
  form->addRow("Scrolling", chb_iframeScrolling);
  form->addRow("Vertical Align", cmb_valign);
  form->addRow("Horizontal Align", cmb_halign);
  form->addRow(note("Tag Attributes (Advanced Users Only)"));
  form->addRow(ed_iframetag);
  form->addRow("Class", ed_iframeclass);
  form->addRow("Title", ed_iframetitle);
  form->addRow("Border", ed_border);
  form->addRow("CSS", ed_css);
  form->addRow("", chb_settings);
  resize(QSize(640, 520).expandedTo(minimumSizeHint()));
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIFrame::LoadParams(const std::string& params) {
  loaded_ = ReadInlineFrameTag(params);
  ed_iframe_url->setText(Q(loaded_.source));
  ed_iframe_name->setText(Q(loaded_.name));
  ed_iframe_id->setText(Q(loaded_.id));
  ed_iframeHeight->setText(Q(loaded_.height));
  ed_IframeWidth->setText(Q(loaded_.width));
  chb_autoHeight->setChecked(loaded_.autoHeight);
  chb_autoWidth->setChecked(loaded_.autoWidth);
  chb_iframeScrolling->setCurrentIndex(loaded_.scrolling >= 0 && loaded_.scrolling <= 2 ? loaded_.scrolling : 0);
  cmb_valign->setCurrentIndex(loaded_.verticalAlign >= 0 && loaded_.verticalAlign <= 2 ? loaded_.verticalAlign : 0);
  cmb_halign->setCurrentIndex(loaded_.horizontalAlign);
  ed_iframetag->setText(Q(loaded_.extraAttributes));
  ed_iframeclass->setText(Q(loaded_.cssClass));
  ed_iframetitle->setText(Q(loaded_.title));
  ed_border->setText(Q(loaded_.borderCss));
  ed_css->setText(Q(loaded_.css));
  chb_settings->setChecked(loaded_.panelShown);
}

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
  s.borderCss = S(ed_border);
  s.css = S(ed_css);
  s.panelShown = chb_settings->isChecked();
  return InlineFrameTag(s);
}

std::string EditInlineFramePlugin(const PluginEditorCall& call) {
  TfrmIFrame dialog;
  dialog.LoadParams(call.params);
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : call.params;
}

}  // namespace vlm
