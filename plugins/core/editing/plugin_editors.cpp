/*
 * Edits a widget's tag by handing it to the editor registered for its kind. EditPlugin settles the
 * kind first, because the tag is prepared by kind, then brings charset and folder up to date,
 * calls the editor and tells an unchanged tag from an edited one. Kinds are compared in lower
 * case: Add and Find lower their key, and EditorKindOf lowers the name that the caption table is
 * searched for.
 */
#include "plugins/core/editing/plugin_editors.h"

#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool HoldsNoCase(const std::string& text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string::npos;
}

// The kinds that have (or will have) an editor, with the name the user knows.
const char* KnownKindCaption(const std::string& kind) {
  // Keys must be lower case, as the search below compares exactly.
  static constexpr std::pair<const char*, const char*> kKinds[] = {
      {"dropdown", "Drop-Down"},
      {"sitemap", "Sitemap"},
      {"adsense", "Ads"},
      {"facebook", "Social"},
      {"rss", "RSS"},
      {"poll", "Flash Poll"},
      {"pollhtml", "Poll"},
      {"inlineframe", "Inline Frame"},
      {"bookmarks", "Social Bookmarks"},
      {"youtube", "YouTube"},
      {"marquee", "Marquee"},
      {"htmlcode", "HTML Code"},
      {"randomizer", "Randomizer"},
      {"hiddendiv", "Hidden Layer"},
      {"forms", "Forms"},
      {"visualforms", "Visual Form"},
      {"googlemaps", "Map"},
  };
  for (const auto& [known, caption] : kKinds)
    if (kind == known) return caption;
  return nullptr;
}

}  // namespace

// Adding a kind again replaces its earlier editor.
void PluginEditors::Add(const std::string& kind, PluginEditor editor) { byKind_[LowerAscii(kind)] = std::move(editor); }

// The pointer leads into the map: adding other kinds leaves it valid, while adding the same kind
// changes the editor behind it.
const PluginEditor* PluginEditors::Find(const std::string& kind) const {
  const auto found = byKind_.find(LowerAscii(kind));
  return found == byKind_.end() ? nullptr : &found->second;
}

std::string WithCurrentCharset(const std::string& kind, const std::string& params, int charset,
                               const std::string& pageFolderPath) {
  const std::string part = "<CHRSET>" + std::to_string(charset) + "</CHRSET>";
  // A charset mark already present is handled first, so the tag does not get a second one.
  if (HoldsNoCase(params, "<CHRSET>")) return ReplaceMarkedBlocks(params, "<CHRSET>", "</CHRSET>", part, true);
  if (params.find("</CODE>") != std::string::npos) return ReplaceFirst(params, "</CODE>", "</CODE>" + part);
  // A tag with neither mark is left alone.
  if (!params.empty()) return params;
  // A new widget has no code yet: both closing tags and no opening one.
  const std::string lower = LowerAscii(kind);
  if (lower == "htmlcode") return "</CODE></CODE>" + part;
  if (lower == "marquee") return "</CODE></CODE>" + part + "<PAGEDIR>" + pageFolderPath + "</PAGEDIR>";
  return params;
}

std::string WithCurrentPageFolder(const std::string& params, const std::string& pageFolderPath) {
  const std::string part = "<PAGEDIR>" + pageFolderPath + "</PAGEDIR>";
  if (HoldsNoCase(params, "<PAGEDIR>")) return ReplaceMarkedBlocks(params, "<PAGEDIR>", "</PAGEDIR>", part, true);
  // The folder goes right behind the charset, so WithCurrentCharset has to run first.
  return ReplaceFirst(params, "</CHRSET>", "</CHRSET>" + part);
}

std::string EditorKindOf(const std::string& kind, bool mysql, bool shiftHeld) {
  const std::string lower = LowerAscii(kind);
  // "Poll" in a MySQL project gives "pollhtml"; with Shift held it gives "poll".
  if (lower == "poll" && mysql && !shiftHeld) return "pollhtml";
  return lower;
}

std::string PluginEditDispatcher::EditPlugin(const PluginEditRequest& request) {
  const TWebIni* settings = WebIni();
  const bool shift = IsKeyDown(VK_SHIFT);  // read as the edit starts
  const std::string kind = EditorKindOf(request.kind, settings && settings->MYSQL_ENABLED, shift);
  const char* caption = KnownKindCaption(kind);
  if (!caption) return {};

  PluginEditorCall call{.request = request, .charset = request.charset};
  // Without settings the project is treated as UTF-8, and a charset mark written to the tag then
  // holds -1.
  if (!settings || settings->UNICODE2) call.charset = -1;
  call.root = request.pageFolder.empty();
  if (settings) call.pageFolderPath = settings->ProjectFolder() + "web/" + request.pageFolder;
  // Takes the resolved kind, since an empty tag is built from it.
  call.params = WithCurrentCharset(kind, request.params, call.charset, call.pageFolderPath);
  if (kind == "marquee") call.params = WithCurrentPageFolder(call.params, call.pageFolderPath);

  const PluginEditor* editor = editors_.Find(kind);
  if (!editor) {
    ShowMessage(std::string("The ") + caption + " widget cannot be edited in this version yet.", kIconInformation);
    return {};
  }
  // The call holds a reference to request, so an editor must not keep it for later use.
  std::string tag = (*editor)(call);
  // A cancelled editor hands back the tag it was given, with the charset (and
  // folder) made current: the page keeps what it had, no widget for a new one.
  if (tag == call.params) return request.params;
  return tag;
}

}  // namespace vlm
