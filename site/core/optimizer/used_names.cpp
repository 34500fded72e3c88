/*
 * Keeps each name twice: as given in a list, and lower-cased in a set that answers Contains.
 * Additions end in Add, which fills both, so the two stay in step until Clear empties them
 * together.
 */
#include "site/core/optimizer/used_names.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

void UsedNames::Add(std::string name) {
  lowered_.insert(LowerAscii(name));
  list_.push_back(std::move(name));
}

void UsedNames::AddNormalised(std::string_view name) {
  std::string lowered = FileNameOf(ToSlashPath(LowerAscii(name)));
  if (lowered.empty()) return;
  const bool spaced = lowered.find("%20") != std::string::npos;
  // Built before lowered is moved away below. "a%20b.png" enters as itself and as "a b.png", each
  // only if new.
  std::string withBlanks = spaced ? ReplaceAll(lowered, "%20", " ") : std::string();
  if (!lowered_.contains(lowered)) Add(std::move(lowered));
  if (spaced && !lowered_.contains(withBlanks)) Add(std::move(withBlanks));
}

void UsedNames::AddUnchanged(std::string_view name) {
  if (!name.empty()) Add(std::string(name));
}

void UsedNames::Append(const UsedNames& other) {
  for (const auto& name : other.list_) Add(name);
}

void UsedNames::Clear() {
  list_.clear();
  lowered_.clear();
}

bool UsedNames::Contains(std::string_view fileName) const { return lowered_.contains(LowerAscii(fileName)); }

}  // namespace vlm
