// The editors of the widget kinds, opened by one dispatcher: it keeps the
// page-dependent parts of a tag current (the page's charset, a marquee's page
// folder) and calls the kind's editor, which shows its dialog and returns the
// widget's whole new tag.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "shell/core/page_editor/plugin_editing_port.h"

namespace vlm {

// What an editor gets: the request, its prepared tag, and the values derived
// from the page.
struct PluginEditorCall {
  const PluginEditRequest& request;
  std::string params{};          // the tag with "<CHRSET>" (and "<PAGEDIR>") current
  int charset = 0;               // -1 in UTF-8 projects
  std::string pageFolderPath{};  // project folder + "web/" + page folder
  bool root = false;             // the page lies in the site root
};

// "" or the unchanged tag when the dialog was cancelled.
using PluginEditor = std::function<std::string(const PluginEditorCall& call)>;

class PluginEditors {
 public:
  void Add(const std::string& kind, PluginEditor editor);  // kind in any case
  const PluginEditor* Find(const std::string& kind) const;

 private:
  std::map<std::string, PluginEditor> byKind_;
};

// Params with its "<CHRSET>" part set to Charset: replaced, put after the
// first "</CODE>", or, for a new HTML code or marquee widget, made from
// nothing (a new marquee also gets its "<PAGEDIR>").
std::string WithCurrentCharset(const std::string& kind, const std::string& params, int charset,
                               const std::string& pageFolderPath);
// A marquee's tag with "<PAGEDIR>" naming the page folder path.
std::string WithCurrentPageFolder(const std::string& params, const std::string& pageFolderPath);

// The editor kind a widget kind opens: a poll opens the HTML poll's editor
// in MySQL projects unless Shift is held.
std::string EditorKindOf(const std::string& kind, bool mysql, bool shiftHeld);

class PluginEditDispatcher : public PluginEditingPort {
 public:
  explicit PluginEditDispatcher(PluginEditors editors) : editors_(std::move(editors)) {}
  PluginEditors& Editors() { return editors_; }
  // A known kind without an editor yet says so; any other kind opens nothing.
  std::string EditPlugin(const PluginEditRequest& request) override;

 private:
  PluginEditors editors_;
};

}  // namespace vlm
