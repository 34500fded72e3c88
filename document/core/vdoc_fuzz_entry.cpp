/*
 * Loads bytes, saves the document, loads that and saves again, then compares the two saved forms,
 * since the input itself may be written differently.
 */
#include "document/core/vdoc_fuzz_entry.h"

#include <exception>

#include "document/core/document.h"
#include "document/core/vdoc.h"

namespace vlm::richdoc {

std::string ExerciseVdocLoad(std::string_view bytes) {
  try {
    Document document;
    // Refused input is a normal outcome, so it counts as passed.
    if (!LoadVdoc(bytes, document, "fuzz").ok) return {};
    const std::string saved = SaveVdoc(document);
    Document again;
    const VdocResult reloaded = LoadVdoc(saved, again, "saved");
    if (!reloaded.ok) return "a saved document does not load: " + reloaded.message;
    if (SaveVdoc(again) != saved) return "a saved document does not save to the same bytes";
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
  return {};
}

}  // namespace vlm::richdoc
