// Composing the pages of the engine's dataset into their languages' frames.
#pragma once

namespace vlm {

class TWebTemplate;

// With All every record, language by language; without it the current
// record for its own language. Until the build drivers are in, nothing is
// composed.
void RenderPages(TWebTemplate& engine, bool all);

}  // namespace vlm
