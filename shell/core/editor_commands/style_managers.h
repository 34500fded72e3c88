// The style manager commands: the "Font Styles", "Paragraph Styles" and
// "List Styles" dialogs write the project's style files; after OK the
// editor takes the styles again (the shown page's own styles behind them,
// the list menus anew), the site's style sheets and fonts are written anew,
// and browse mode shows the change. "Tooltip Styles" rewrites the project's
// tooltip styles; the shown page is then stored again so it carries them.
#pragma once

namespace vlm {

class TWebIni;

// The dialogs, installed by the template editing. Until then they say
// once that they are missing and count as cancelled.
class StyleManagerDialogs {
 public:
  virtual ~StyleManagerDialogs() = default;
  // True when the dialog closed with OK (something was saved).
  virtual bool ShowFontStyles(TWebIni& settings);
  virtual bool ShowParagraphStyles(TWebIni& settings);
  virtual bool ShowTooltipStyles(TWebIni& settings);
  virtual bool ShowListStyles(TWebIni& settings);
};
StyleManagerDialogs& styleManagerDialogs();
StyleManagerDialogs* setStyleManagerDialogs(StyleManagerDialogs* dialogs);  // nullptr: the default

// True when the dialog closed with OK. A pending edit of the page is posted
// first, so the dialog works on the page as stored.
bool ManageTextStyles(TWebIni& settings);
bool ManageParaStyles(TWebIni& settings);
// OK rewrote lists.ini: the editor's list menus and the site CSS take it.
bool ManageListStyles(TWebIni& settings);
// Whatever the answer, the page record is put in edit and posted again.
bool ManageTooltipStyles(TWebIni& settings);

}  // namespace vlm
