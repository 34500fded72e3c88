// Composing the pages of the engine's dataset into their languages' frames.
#pragma once

namespace vlm {

class TWebTemplate;

// With All every record, language by language (each language's frame loaded
// once); without it the current record for its own language. The site's
// text stylesheets are written first; the pending render list is emptied
// at the end.
void RenderPages(TWebTemplate& engine, bool all);

}  // namespace vlm
