/*
 * Keeps one process-wide flag; scopes swap it and put it back, so nested ones must end in reverse
 * order.
 */
#include "properties/core/links/randomizer_edit_mode.h"

#include <atomic>

namespace vlm::props {
namespace {

std::atomic<bool> editingArea{false};

}  // namespace

bool RandomizerEditMode() { return editingArea; }

RandomizerEditScope::RandomizerEditScope(bool on) : before_(editingArea.exchange(on)) {}

RandomizerEditScope::~RandomizerEditScope() { editingArea = before_; }

}  // namespace vlm::props
