// Composing a page of stage one (tempdoc/<folder><file>) into the published
// page (web/<folder><file>): into the language's frame with its menus and
// the template's sections, or, for pages shown without the frame, with the
// head, body tag and sections alone. Written only when the text changed.
#pragma once
#include <string>

#include "generation/core/engine/pending_render.h"

namespace vlm {

class Dataset;
class TWebIni;
class TWebTemplate;

// The tests of ComposePage that need no file, so a pass can leave out the
// records it would skip before handing records to its workers: whether a
// pass (with All, over every record) may compose the current record of
// Pages, and whether a record's W_LANGUAGE is the pass's language.
bool MayComposeRecord(Dataset& pages, const TWebIni& settings, bool all);
// What MayComposeRecord reads besides the record's columns' values, taken
// once for a walk over every record.
struct ComposeTest {
  explicit ComposeTest(Dataset& pages);
  int id, type, changed;  // column numbers; changed is -1 when the table has no W_CHANGED
  PendingRenders pending;
};
bool MayComposeRecord(Dataset& pages, const TWebIni& settings, bool all, const ComposeTest& test);
bool IsSameLanguage(const std::string& recordLanguage, const std::string& language);

// Composes the current record of the engine's dataset for the engine's
// current language. With All (a full pass) an unchanged page is skipped
// unless menus or the whole site are being refreshed.
void ComposePage(TWebTemplate& engine, bool all);

}  // namespace vlm
