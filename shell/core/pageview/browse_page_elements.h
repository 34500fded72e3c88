// Elements of a page the browse-mode rewrite replaces as a whole: each
// element from its opening text ("<script") to its closing tag, found
// without regard to case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// Answers the replacement of one element, or nothing to keep it.
using ElementRewrite = std::function<std::optional<std::string>(const std::string& element)>;

// Every element (or the first one the rewrite replaces) given to rewrite.
std::string RewriteElements(const std::string& text, std::string_view open, std::string_view close,
                            const ElementRewrite& rewrite, bool firstOnly = false);

// Script elements whose text holds pattern become replacement; an empty
// pattern changes nothing.
std::string ReplaceScriptElements(const std::string& text, std::string_view pattern, std::string_view replacement,
                                  bool firstOnly = false);

// The opening tag of an element ("<script …>").
std::string_view OpeningTag(std::string_view element);

// True when text holds part, letters compared without case.
bool HoldsText(std::string_view text, std::string_view part);

}  // namespace vlm
