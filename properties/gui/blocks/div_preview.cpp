// The div box dialog's preview beside its pages, and the heading patterns
// chosen in it: the preview page shows the box as the build writes it with
// the rows of patterns above it, and its links (pattern, opacity, colour,
// clear, the box's measured size) come back here instead of being followed.
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/text/qt_strings.h"
#include "imaging/core/template_images/heading_pattern.h"
#include "platform/browser/browser_view.h"
#include "properties/core/blocks/div_preview_page.h"
#include "properties/core/blocks/speech_bubble.h"
#include "properties/gui/blocks/block_preview_side.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/preview_side.h"

namespace vlm::props {
namespace {

const char* const kNoWidthMessage = "Please specify div width to use this function!";

// The three pictures a slicing makes, in the project's temp folder.
const char* const kSlices[] = {"temp.png", "tempm.png", "tempb.png"};

// The value 10 matters before a slider is touched: CreateBubble reads all three sliders for the
// first arrow.
QSlider* BubbleSlider(QWidget* owner, const char* name, int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, owner);
  slider->setObjectName(name);
  slider->setRange(0, maximum);
  slider->setValue(10);
  return slider;
}

}  // namespace

// Runs once from the constructor, after the preset bar exists, because that bar is handed to the
// preview column. The bubble controls are built here but stay hidden until CreateBubble has an
// arrow for them to move.
QWidget* Tfrm_divProperties::BuildPreviewSide() {
  const PreviewSide preview = MakePreviewSide(
      panelMain, [this](const std::string& url) { return BeforeBrowse(url); }, presets);
  QWidget* side = preview.widget;
  QVBoxLayout* column = preview.column;
  btn_settings = preview.settings;
  btn_refresh = preview.refresh;
  chrome = preview.chrome;

  gb_bubble = new QGroupBox("BUBBLE", side);
  gb_bubble->setObjectName("gb_bubble");
  auto* form = new QFormLayout(gb_bubble);
  tb_bubbleposition = BubbleSlider(gb_bubble, "tb_bubbleposition", 100);
  tb_bubblewidth = BubbleSlider(gb_bubble, "tb_bubblewidth", 40);
  tb_bubblelength = BubbleSlider(gb_bubble, "tb_bubblelength", 100);
  cb_bubbleside = new QComboBox(gb_bubble);
  cb_bubbleside->setObjectName("cb_bubbleside");
  cb_bubbleside->addItems({"Bottom", "Right", "Left", "Top"});
  form->addRow("Position", tb_bubbleposition);
  form->addRow("Width", tb_bubblewidth);
  form->addRow("Length", tb_bubblelength);
  form->addRow("Side", cb_bubbleside);
  gb_bubble->hide();
  column->addWidget(gb_bubble);

  connect(btn_settings, &QPushButton::clicked, this, [this] {
    // isHidden() tells whether the pages themselves were hidden, whatever the state of the dialog
    // around them; Result() saves the same answer as "pc_on", so the next opening starts the same
    // way.
    const bool shown = pages->isHidden();
    pages->setVisible(shown);
    btn_refresh->setVisible(shown);
  });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_divProperties::RefreshPreview);
  // One helper wires the three sliders, each with its own TBubble setter. sliderReleased comes
  // when the handle is let go, so a drag changes the bubble once at its end and not at every step.
  const auto onRelease = [this](QSlider* slider, void (TBubble::*set)(int)) {
    connect(slider, &QSlider::sliderReleased, this, [this, slider, set] {
      // The sliders outlive the bubble, which is dropped when another pattern is chosen or the
      // dialog closes, so it is looked up again at each release.
      if (bubble_) (bubble_.get()->*set)(slider->value());
    });
  };
  onRelease(tb_bubbleposition, &TBubble::SetArrowOffset);
  onRelease(tb_bubblewidth, &TBubble::SetArrowWidth);
  onRelease(tb_bubblelength, &TBubble::SetArrowLength);
  // activated comes only from a choice of the user; the setCurrentIndex(0) in CreateBubble
  // therefore does not come back here and change the side of the bubble just made.
  connect(cb_bubbleside, &QComboBox::activated, this, [this] {
    if (bubble_) bubble_->SetArrowSide(S(cb_bubbleside->currentText()));
  });
  return side;
}

// Has to come before FormShow, which decides by source.render whether there is a preview at all,
// and before a preset that slices pictures, which needs the project folder.
void Tfrm_divProperties::SetPreview(DivPreviewSource source) { preview_ = std::move(source); }

// Both folders must end in a slash, as the parts are simply joined: "C:/site/" and "news/" give
// "C:/site/web/news/nfx.html". An empty page folder puts the file straight into web/.
std::string Tfrm_divProperties::PreviewFile() const {
  return preview_.projectFolder + "web/" + preview_.pageFolder + "nfx.html";
}

void Tfrm_divProperties::FormShow() {
  TfrmDefaultDialog::FormShow();
  // "pc_on" has to be read and the pages shown or hidden before RenderPreview: its Result() writes
  // "pc_on" again from whether the pages are hidden.
  ShowPreviewParts(pages, btn_settings, btn_refresh, chrome, static_cast<bool>(preview_.render),
                   ParseBoolExpr(params_.Get("pc_on")));
  pages->setCurrentIndex(0);
  RenderPreview();
}

void Tfrm_divProperties::FormClose() {
  // Without a renderer no work page was written, and the path would lack its project folder. A
  // file that is already gone is no error for remove.
  if (preview_.render) std::filesystem::remove(PreviewFile());
  bubble_.reset();
  TfrmDefaultDialog::FormClose();
}

void Tfrm_divProperties::accept() {
  // Only OK copies the sliced pictures; after Cancel they stay in temp/ and the project's own
  // pictures are untouched.
  CopyPatternPictures();
  TfrmDefaultDialog::accept();
}

void Tfrm_divProperties::RefreshPreview() { RenderPreview(); }

// Draws the box from the controls as they stand. It takes the parameters from Result(), has the
// caller's renderer build the block, points freshly sliced pictures at temp/, fills the page
// values and loads the written file. Without a renderer it does nothing, so other methods may call
// RefreshPreview freely.
void Tfrm_divProperties::RenderPreview() {
  if (!preview_.render) return;
  const DivBlockParams params = Result();
  const BlockPreview box = preview_.render(params);
  // A failed build shows its message in place of the box, encoded so that characters such as <
  // appear as text.
  std::string html = box.ok ? box.html : "<p>" + HtmlEncode(box.message) + "</p>";
  const std::string stamp = MakeTimeStampName("");
  if (patternPicturesMade_) {
    // The sliced pictures stand in for the box's own until OK copies them.
    const std::string names[] = {S(header.background->BgImage->text()), S(backgroundGroup->BgImage->text()),
                                 S(footer.background->BgImage->text())};
    // The names stand in the order of kSlices: header, middle, footer. An empty name must be
    // skipped, or the bare prefix "extimages/" would be replaced and break every other picture of
    // the box.
    for (int i = 0; i < 3; ++i) {
      if (names[i].empty()) continue;
      const std::string url = LocalFileUrl(preview_.projectFolder + "temp/" + kSlices[i]) + "?d=" + stamp;
      // The longer prefix goes first: "extimages/div_5_bg.png" is also the tail of
      // "../extimages/div_5_bg.png", and replacing it first would leave a stray "../" before the
      // file address.
      for (const char* prefix : {"../extimages/", "extimages/"}) html = ReplaceAll(html, prefix + names[i], url);
    }
  }
  DivPreviewValues values;
  if (chb_retr->isChecked())
    values.script = RetractablePreviewScript(S(ed_retrmin->text()), S(ed_height->text()), S(ed_retrcolor->text()),
                                             S(ed_retrsize->text()));
  values.boxStyle = DivPreviewBoxStyle(S(ed_height->text()));
  values.patternOpacity = patternOpacity_;
  values.boxHtml = html;
  const std::string folderUrl = LocalFileUrl(HeadingPatternsFolder());
  values.nav = PatternNavigationHtml(patternRows_.first, folderUrl);
  values.nav2 = PatternNavigationHtml(patternRows_.second, folderUrl);
  values.pageBackground = DialogPageBackgroundCss();
  values.browserHeight = chrome->height();
  values.colour = WithoutHash(offeredColour_);
  values.divClass = S(tagsGroup->TagClass->currentText());
  values.moreCss = preview_.pageCss + "\n" + box.css;
  values.pageScript = box.script;
  values.siteRoot = preview_.pageFolder.empty();
  values.stamp = stamp;
  previewPage_ = BuildDivPreviewPage(DialogChromeBlock("divs.ini"), values);
  // Filled last, on the finished page, so the placeholder is resolved wherever the assembled parts
  // contain it.
  previewPage_ = ReplaceAll(previewPage_, "%IMA_PATH%", DialogImagesUrl());
  // When the write fails the browser keeps the page it has.
  if (WritePreviewPage(PreviewFile(), previewPage_)) chrome->Navigate(PreviewFile(), true);
}

// Sorts the page's links into actions. True lets the browser go on; false means the link was a
// command and has been dealt with here. A header picture marks a pattern of sliced images, a
// non-empty "active_pattern" one drawn in CSS.
bool Tfrm_divProperties::BeforeBrowse(const std::string& url) {
  const DivPreviewLink link = ReadDivPreviewLink(url);
  const bool headerPicture = !header.background->BgImage->text().isEmpty();
  const bool activePattern = !params_.Get("active_pattern").empty();
  switch (link.kind) {
    case DivPreviewLinkKind::kFollow: return true;
    case DivPreviewLinkKind::kMeasured:
      measuredWidth_ = link.width;
      measuredHeight_ = link.height;
      // A box loaded with a bubble gets its TBubble only now, because the arrow is computed from
      // the measured size, which the page reports after it has loaded.
      if (!params_.afterChunk.empty() && !bubble_) CreateBubble();
      return false;
    case DivPreviewLinkKind::kSelectPattern:
      headingPattern_ = link.value;
      // The old bubble must go before ApplyPattern, which makes a new one only while bubble_ is
      // empty.
      bubble_.reset();
      gb_bubble->hide();
      gb_retractable->hide();
      backgroundGroup->LoadFromCss("");
      borderGroup->LoadFromCss("");
      ClearPatternLook();
      ApplyPattern(headingPattern_, true);
      return false;
    case DivPreviewLinkKind::kSelectOpacity:
      // With neither kind of pattern in use there is nothing to fade, and the link is dropped.
      if (headerPicture || activePattern) {
        // Keeps the opacity within 0 to 100: "250" becomes 100 and "-5" becomes 0.
        patternOpacity_ = std::clamp(ParseInt(link.value, 100), 0, 100);
        if (activePattern) {
          ApplyPattern(params_.Get("active_pattern"), false);
        } else {
          ClearPatternLook();
          ApplyPattern(headingPattern_, false);
        }
      }
      return false;
    case DivPreviewLinkKind::kClearBlocks:
      backgroundGroup->LoadFromCss("");
      backgroundGroup->BgImage->clear();
      header.background->BgImage->clear();
      footer.background->BgImage->clear();
      params_.Set("active_pattern", "");
      // The slices in temp/ no longer belong to this box; without this, OK would still go through
      // the copying and the preview would still look for them.
      patternPicturesMade_ = false;
      RefreshPreview();
      return false;
    case DivPreviewLinkKind::kChangeColour: PickTemplateColour(); return false;
    case DivPreviewLinkKind::kDefaultColour: OfferColour(link.value); return false;
  }
  return true;
}

// The radius and the shadow of the last pattern go before another is drawn.
void Tfrm_divProperties::ClearPatternLook() {
  radiusGroup->LoadFromCss("");
  shadowGroup->LoadFromCss("");
}

void Tfrm_divProperties::PickTemplateColour() {
  int opacity = -1;
  const TColor chosen = PickColor(nullptr, HtmlToColor(templateColour_), opacity);
  // clNone means no colour was chosen, so colour and pattern stay as they are.
  if (chosen == clNone) return;
  templateColour_ = ColorToHtml(chosen);
  if (!params_.Get("active_pattern").empty()) RecolourActivePattern(false);
  ClearPatternLook();
  ApplyPattern(headingPattern_, false);
}

// A bubble takes the template colour as its border; another CSS pattern is
// drawn again in it.
void Tfrm_divProperties::RecolourActivePattern(bool fromUser) {
  if (!bubble_) {
    ApplyPattern(params_.Get("active_pattern"), fromUser);
    return;
  }
  // The living bubble is recoloured, not built anew, so the arrow keeps its place, size and side.
  // The border edit is set too, because Result() reads the border from the panel and not from the
  // bubble.
  bubble_->SetBorderColor(templateColour_);
  bubble_->SetBackground(S(backgroundGroup->BgColor->text()));
  borderGroup->BorderColor->setText(Q(templateColour_));
  bubble_->UpdateGeometry();
}

// Takes a colour offered by the page and uses it where the box can show it: on a CSS pattern, on
// sliced pictures, or, with no pattern, on a background that already has a colour. It is
// remembered as template colour even when nothing can take it.
void Tfrm_divProperties::OfferColour(const std::string& colour) {
  templateColour_ = offeredColour_ = WithoutHash(colour);
  const bool headerPicture = !header.background->BgImage->text().isEmpty();
  const std::string active = params_.Get("active_pattern");
  if (!headerPicture && active.empty()) {
    // No pattern: the colour goes to the box's background, else to its columns'.
    const std::string boxColour = S(backgroundGroup->BgColor->text());
    const std::string columnColour = S(colBackgroundGroup->BgColor->text());
    if (!boxColour.empty() && boxColour != "none") {
      backgroundGroup->BgColor->setText(Q(templateColour_));
    } else if (pages->isTabVisible(pages->indexOf(columnsPage)) && !columnColour.empty() && columnColour != "none") {
      colBackgroundGroup->BgColor->setText(Q(templateColour_));
      // The new colour is written into the shown column's block first, so the refresh and the loop
      // below work on current blocks. The loop reaches blocks that still carry a "bg_color" key;
      // StoreColumn writes none.
      StoreColumn(shownColumn_);
      if (params_.columns.size() > 1)
        for (std::string& block : params_.columns)
          if (const std::string old = ExtractBetween(block, "bg_color=", "&"); !old.empty())
            block = ReplaceAll(block, "bg_color=" + old + "&", "bg_color=" + templateColour_ + "&");
    } else {
      return;
    }
    RefreshPreview();
    return;
  }
  if (!active.empty()) {
    RecolourActivePattern(true);
    return;
  }
  // Pictures are cut to a width in pixels, so the user is asked for one here, while ApplyPattern
  // itself would go on with 300.
  if (DivPixels(S(ed_width->text()), 0) <= 0) {
    ShowMessage(kNoWidthMessage, kIconInformation);
    return;
  }
  ClearPatternLook();
  ApplyPattern(headingPattern_, false);
}

// "div_" + the box's id, or a new number of the project, + the part.
std::string Tfrm_divProperties::PatternPictureName(const char* part) {
  // Id "5" and part "_bg.png" give "div_5_bg.png". An id that would not make a single file name is
  // passed over for a number. Each call without a usable id takes a new number, so a caller that
  // needs several names must derive them from one call.
  std::string id = S(tagsGroup->TagId->text());
  if (id.empty() || !IsSingleEntryName("div_" + id + part)) id = std::to_string(NextDivId ? NextDivId() : 1);
  return "div_" + id + part;
}

// Puts a heading pattern on the box. Patterns of pictures are sliced into three files in temp/ and
// named in the background panels; CSS patterns are loaded as parameter text. With fromUser the
// pattern's whole look replaces the box's settings; without it the pattern is only redrawn after a
// change of colour, opacity or width.
void Tfrm_divProperties::ApplyPattern(const std::string& name, bool fromUser) {
  if (name.empty()) return;
  const std::string block = PatternBlock(patternsText_, name);
  if (!IsCss3Pattern(block)) {
    // The two kinds exclude each other: a pattern of pictures ends a CSS pattern, and the other
    // branch clears the picture names.
    params_.Set("active_pattern", "");
    if (fromUser) {
      if (!block.empty()) {
        // A text with pictures can make LoadPresetText call back here, but with fromUser false, so
        // it slices without loading again and the calls end.
        LoadPresetText(name, block + "<c_1><end>", false);
      } else if (paddingGroup->paddingL()->text().isEmpty() && DivPixels(S(paddingGroup->padding()->text()), 0) < 10) {
        // Keeps the text off the pattern's edges: an all-round padding of 8 with no left padding
        // becomes 5 left and right, while 12 stays as it is.
        paddingGroup->paddingL()->setText("5");
        paddingGroup->paddingR()->setText("5");
        paddingGroup->padding()->clear();
      }
      for (DivEdgePanels* edge : {&header, &footer}) {
        const std::string css = PatternBlock(patternsText_, name, edge == &header ? "_header" : "_footer");
        edge->panels->LoadCss(css);
      }
      setWindowTitle(Q(name));
    }
    const int width = DivPixels(S(ed_width->text()), 0);
    HeadingSlices slices;
    slices.headerFile = preview_.projectFolder + "temp/" + kSlices[0];
    slices.middleFile = preview_.projectFolder + "temp/" + kSlices[1];
    slices.footerFile = preview_.projectFolder + "temp/" + kSlices[2];
    slices.color = "#" + WithoutHash(templateColour_);
    // An empty or zero width is sliced at 300 pixels, so there is still a picture to show.
    slices.width = width > 0 ? width : 300;
    slices.opacity = patternOpacity_;
    try {
      EnsureFolder(preview_.projectFolder + "temp/");
      const HeadingHeights heights = SliceHeadingPattern(name, slices);
      // Reached only when the slicing threw nothing. The heights and the width are kept for
      // StorePatternPictures, which writes them beside the picture names.
      patternPicturesMade_ = true;
      headerHeight_ = heights.header;
      footerHeight_ = heights.footer;
      widthAtSlicing_ = width;
    } catch (const std::exception& error) {
      ShowMessage(std::string("The heading pattern could not be drawn: ") + error.what(), kIconError);
      return;
    }
    // Names that already start with "div_" are kept, so redrawing in another colour or opacity
    // does not use up a new number each time.
    if (!S(header.background->BgImage->text()).starts_with("div_")) {
      header.background->BgImage->setText(Q(PatternPictureName("_header.png")));
      // The id is cut back out of the header's name so that all three pictures share it:
      // "div_7_header.png" gives 7, then "div_7_footer.png" and "div_7_bg.png".
      const std::string id = ExtractBetween(S(header.background->BgImage->text()), "div_", "_header.png");
      footer.background->BgImage->setText(Q("div_" + id + "_footer.png"));
      backgroundGroup->BgImage->setText(Q("div_" + id + "_bg.png"));
    }
    backgroundGroup->bgRepeat->setCurrentIndex(3);
  } else {
    if (backgroundGroup->BgColor->text().isEmpty()) backgroundGroup->BgColor->setText("ffffff");
    header.background->BgImage->clear();
    footer.background->BgImage->clear();
    // A CSS pattern has no slices, so accept() must not copy any left in temp/ by an earlier
    // pattern.
    patternPicturesMade_ = false;
    const std::string stem = RemoveFileExt(name);
    setWindowTitle(Q(name));
    params_.afterChunk = FillPatternColours(PatternBlock(patternsText_, name, "_after"), templateColour_);
    params_.beforeChunk = FillPatternColours(PatternBlock(patternsText_, name, "_before"), templateColour_);
    std::string text = block;
    // A newly chosen pattern brings its own header and footer CSS; a redraw sends along what the
    // panels hold now, so the user's edits there stay.
    if (fromUser)
      text += "&header_css=" + PatternBlock(patternsText_, name, "_header") +
              "&footer_css=" + PatternBlock(patternsText_, name, "_footer") + "&";
    else
      text += "&header_css=" + header.panels->CollectCss() + "&footer_css=" + footer.panels->CollectCss() + "&";
    text = FillPatternColours(text + params_.afterChunk + params_.beforeChunk, templateColour_);
    if (fromUser) {
      LoadPresetText(name, "&active_pattern=" + stem + "&" + text + "<c_1><end>", false);
    } else {
      // Only the pattern's own looks come back: background, border and shadow.
      const DivBlockParams own = DivBlockParams::Read(text.substr(0, text.find("css3=true")));
      if (own.Has("backgroundcss")) backgroundGroup->LoadFromCss(UrlDecode(own.Get("backgroundcss")));
      if (own.Has("bordercss")) borderGroup->LoadFromCss(UrlDecode(own.Get("bordercss")));
      if (own.Has("box_shadow")) shadowGroup->LoadFromCss(own.Get("box_shadow"));
    }
    params_.Set("active_pattern", stem);
    borderGroup->AlphaAll = patternOpacity_;
    // CreateBubble does nothing until the page has reported a size; the box is then given its
    // bubble by the kMeasured link that follows the refresh.
    if (!params_.afterChunk.empty() && !bubble_) CreateBubble();
  }
  RefreshPreview();
}

void Tfrm_divProperties::CreateBubble() {
  // Only the pattern named "bubble" has an arrow to move, and without a measured width it could
  // not be placed.
  if (params_.Get("active_pattern") != "bubble" || measuredWidth_ <= 0) return;
  bubble_ = std::make_unique<TBubble>(
      measuredWidth_, measuredHeight_, tb_bubblelength->value(), tb_bubblewidth->value(), tb_bubbleposition->value(),
      "Bottom", WithoutHash(S(borderGroup->BorderColor->text())), WithoutHash(S(backgroundGroup->BgColor->text())),
      DivPixels(S(borderGroup->BorderSize->text()), 0), DivPixels(S(radiusGroup->BorderRadius->text()), 0));
  // Matches the "Bottom" given to the new bubble above.
  cb_bubbleside->setCurrentIndex(0);
  gb_bubble->show();
  gb_retractable->hide();
  // Set last, so only changes made after the bubble is complete redraw the preview.
  bubble_->OnChange = [this] { BubbleChanged(); };
}

// Carries the bubble's CSS into the parameters: from "bubble:after{left:10px}" the text between
// the braces becomes "&after_css=left:10px&". These chunks are part of what the next Result()
// hands to the renderer.
void Tfrm_divProperties::BubbleChanged() {
  const std::string css = bubble_->GetCss();
  params_.afterChunk = "&after_css=" + ExtractBetween(css, "bubble:after{", "}") + "&";
  params_.beforeChunk = "&before_css=" + ExtractBetween(css, "bubble:before{", "}") + "&";
  RefreshPreview();
}

// The sliced pictures become the box's own pictures in web/extimages/.
void Tfrm_divProperties::CopyPatternPictures() {
  if (!patternPicturesMade_) return;
  const std::string folder = preview_.projectFolder + "web/extimages/";
  // Same order as kSlices, as the loop pairs name and slice by index.
  const std::string names[] = {S(header.background->BgImage->text()), S(backgroundGroup->BgImage->text()),
                               S(footer.background->BgImage->text())};
  EnsureFolder(folder);
  for (int i = 0; i < 3; ++i) {
    // A name without "div_" is a picture the user chose and must not be overwritten; a name with a
    // path in it could land outside the folder.
    if (!names[i].starts_with("div_") || !IsSingleEntryName(names[i])) continue;
    // A failed copy is reported and the other pictures are still copied.
    if (!CopyFileOver(preview_.projectFolder + "temp/" + kSlices[i], folder + names[i]))
      ShowMessage("The picture " + folder + names[i] + " could not be written.", kIconError);
  }
}

}  // namespace vlm::props
