// What the map's tests read from a Markdown page: its backticked names, the
// ones among them that are paths, and a fenced block under a heading.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

std::string ReadText(const std::string& path);

// Every `…` span of the text, without the backticks, in order.
std::vector<std::string> BacktickedNames(const std::string& markdown);

// A backticked name that points into the tree: it holds a "/", no blank and
// no placeholder ("<", "*", "%", "…", "{", "$"), and is no address. A ":N"
// line number at its end is dropped.
bool LooksLikePath(const std::string& name);
std::string WithoutLineNumber(const std::string& name);

// The first ``` block after the line that starts with `heading`, or "".
std::string FencedBlockAfter(const std::string& markdown, const std::string& heading);

}  // namespace vlm::docs
