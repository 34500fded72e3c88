/*
 * Inserts and edits widgets, which live in the document as placeholder pictures carrying the
 * widget's settings in their tag. Both commands describe the current page in a request, pass it to
 * the widget editing port and trim the tag that comes back. An insert builds a new picture item
 * from that tag, while an edit changes the item at the caret. An empty answer leaves the document
 * untouched.
 */
#include "shell/core/page_editor/plugin_commands.h"

#include "shell/core/page_editor/plugin_placeholder_size.h"

#include "editor/core/api/editor.h"
#include "editor/core/api/position.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/project/program_state.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Maps without a width of their own keep the placeholder's width.
constexpr int kPlaceholderEditorWidth = 0;

// The kind of a placeholder's tag: between its leading "%" and "&type=".
std::string KindOfTag(const std::string& tag) {
  // "%SITEMAP&type=PLUGIN" gives "SITEMAP"; a tag without the leading "%" works too.
  return ExtractBetween(tag.starts_with('%') ? std::string_view(tag).substr(1) : std::string_view(tag), "", "&type=");
}

std::optional<richdoc::Graphic> PlaceholderPicture(const std::string& name) {
  std::string file = WidgetPictureFile(ProgramFolder(), name);
  if (file.empty()) file = FindPathNoCase(ProgramFolder() + "webtemplates/___shared/images/missing.png");
  // Without even the shared missing picture the graphic stays unset, and the widget is still
  // inserted.
  if (file.empty() || FileSizeOf(file) == 0) return std::nullopt;
  return editor::LoadDroppedPicture(file);
}

}  // namespace

PluginEditRequest PluginRequestForCurrentPage(const std::string& kind, const std::string& params, bool flag) {
  PluginEditRequest request{.kind = kind, .params = params, .flag = flag};
  // Both early returns leave pageTable null and the page fields at their defaults, so a port must
  // check the pointer before using it.
  if (AppState() != kProjectBound) return request;
  Dataset& pages = dm().tabWeb;
  if (pages.RecordCount() == 0) return request;
  request.pageTable = &pages;
  request.pageType = PageTypeOf(pages);
  request.charset = GetPageCharset(pages);
  request.pageFile = GetPageFileName(pages, &dm().tabWeb_clone, true);
  request.pageFolder = GetPageFolder(pages, true);
  return request;
}

std::string PluginPlaceholderName(const std::string& tag) {
  const std::string name = ExtractBetween(tag, "ImageName=", "&");
  if (!name.empty()) return name;
  // A video of the service is a media object, shown as the video widget.
  if (tag.find("youtube=true") != std::string::npos) return "youtube.gif";
  return LowerAscii(KindOfTag(tag)) + ".gif";
}

std::string WidgetPictureFile(const std::string& programFolder, const std::string& name) {
  // Cutting the name to its last part keeps something like "../x.gif" inside the plugins folder.
  const std::string file = FileNameOf(name);  // a page's name never leaves the folder
  if (file.empty()) return "";
  const std::string folder = programFolder + "plugins/";
  const std::string extension = ExtractFileExt(file);
  // For "youtube.gif" this tries youtube.gif, then youtube.png; an empty file counts as absent, so
  // the next candidate gets its turn.
  for (const std::string& candidate :
       {folder + file, folder + file.substr(0, file.size() - extension.size()) + ".png"}) {
    const std::string found = FindPathNoCase(candidate);
    if (!found.empty() && FileSizeOf(found) > 0) return found;
  }
  return "";
}

bool InsertPlugin(editor::IEditor& editor, const std::string& kind, bool flag) {
  // Checked before the port is called, so nobody fills in a widget that could not be inserted.
  if (editor.readOnly()) return false;
  return InsertPluginTag(editor, Trim(pluginEditingPort().EditPlugin(PluginRequestForCurrentPage(kind, "", flag))));
}

bool InsertPluginTag(editor::IEditor& editor, const std::string& tag) {
  if (tag.empty() || editor.readOnly()) return false;
  richdoc::Item picture = richdoc::PictureItem(PluginPlaceholderName(tag));
  picture.tag = tag;
  picture.graphic = PlaceholderPicture(picture.text);
  picture.fixedSize = true;
  picture.paraStyle = editor.CurrentParaStyle();
  // A map without a width works out as 0 - 20, which is clamped to 0 and so means the picture's
  // own width.
  const WidgetPlaceholderSize size = PluginPlaceholderSize(tag, kPlaceholderEditorWidth);
  picture.width = size.width;
  picture.height = size.height;
  if (size.align >= 0) picture.align = size.align;
  return editor.InsertItem(std::move(picture));
}

bool CaretHoldsPlugin(const editor::IEditor& editor) {
  if (editor.CurrentItemCode() != editor::kCodePicture) return false;
  const std::optional<std::string> tag = editor.CurrentItemTag();
  return tag && tag->find("&type=PLUGIN") != std::string::npos;
}

bool EditPluginAtCaret(editor::IEditor& editor, bool flag) {
  // This check also guarantees that the tag dereferenced below exists.
  if (!CaretHoldsPlugin(editor) || editor.readOnly()) return false;
  const std::string tag = *editor.CurrentItemTag();
  const std::string changed =
      Trim(pluginEditingPort().EditPlugin(PluginRequestForCurrentPage(KindOfTag(tag), tag, flag)));
  if (changed.empty() || changed == tag) return false;
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  // Without picture details only the tag can change; the size stays as it was.
  if (!info) return editor.SetCurrentItemTag(changed);
  // The placeholder takes the widget's new size.
  const WidgetPlaceholderSize size = PluginPlaceholderSize(changed, kPlaceholderEditorWidth);
  info->tag = changed;
  // Zero means the tag gave no usable pixel size, so the current one stays. Alignment 0 is a real
  // choice, hence the different test.
  if (size.width > 0) info->width = size.width;
  if (size.height > 0) info->height = size.height;
  if (size.align >= 0) info->align = size.align;
  return editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm
