// Composing a page of stage one (tempdoc/<folder><file>) into the published
// page (web/<folder><file>): into the language's frame with its menus and
// the template's sections, or, for pages shown without the frame, with the
// head, body tag and sections alone. Written only when the text changed.
#pragma once

namespace vlm {

class TWebTemplate;

// Composes the current record of the engine's dataset for the engine's
// current language. With All (a full pass) an unchanged page is skipped
// unless menus or the whole site are being refreshed.
void ComposePage(TWebTemplate& engine, bool all);

}  // namespace vlm
