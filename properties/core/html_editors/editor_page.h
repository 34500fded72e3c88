// The mini HTML editor's work page and its exchange with the dialog: the
// page is the shared template "editor.html" with its placeholders filled,
// written beside the edited page so relative paths resolve; the page hands
// the edited HTML back in a form post and asks for pictures by a console
// message. Everything here is text; the dialog owns the browser.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct EditorDialogSize {
  int width = 0;
  int height = 0;
};
// The dialog for an edited area of width × height.
EditorDialogSize HtmlEditorDialogSize(int width, int height);
// The dialog for the template's menu HTML of the given width.
EditorDialogSize MenuHtmlEditorDialogSize(int menuWidth);

// The edited area's background declaration: a declaration as given, a
// colour, a picture address (backgroundIsUrl), or a picture of the
// project's temporary pictures; empty without a background.
std::string EditorBackground(std::string_view background, bool backgroundIsUrl, std::string_view upPrefix);

struct EditorPageFill {
  std::string html;        // UTF-8
  std::string background;  // a declaration
  int width = 0;           // "%EWIDTH%"
  int height = 0;          // "%EHEIGHT%"
  // The page lies in the web folder itself: the template's "../" paths
  // (written for a page one folder down) are made root-relative.
  bool atRoot = false;
};
// The template with its placeholders filled; the HTML goes in last, so
// placeholder names inside it stay as they are.
std::string FillEditorPage(std::string_view templateText, const EditorPageFill& fill);

// The HTML of the page's save post ("action=…&html=…", form-encoded UTF-8);
// false when the post is not a save.
bool ReadEditorSavePost(std::string_view body, std::string& html);

// The fields that mark the editor page's save form, for the browser's post hook.
inline constexpr const char* kEditorSaveField = "action";
inline constexpr const char* kEditorSaveValue = "save";
// The console message by which the page asks for a picture.
inline constexpr const char* kEditorPictureRequest = "image";
// The style inserted pictures get.
inline constexpr const char* kEditorPictureStyle = "margin: 4px 4px 0 0;border-radius:4px;";

// The call that inserts a picture, its arguments as escaped string literals.
std::string InsertFileScript(std::string_view path, std::string_view style);

// The size limit of inserted pictures for an edited area this wide (capped
// at 1000): 800 for none, else the width less 20.
int EditorPictureLimit(int editWidth);
// Whether a picture of this size and extension must be scaled to fit the
// limit: GIF and PNG when higher than 280 or wider than the limit, JPEG when
// higher or wider than the limit; other formats never.
bool EditorPictureNeedsScaling(std::string_view extension, int width, int height, int limit);

}  // namespace vlm::props
