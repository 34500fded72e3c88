// The start script of a 3D slider: the template's site.ini block
// "SLICEBOX_JS" with its optional blocks "<arrows>", "<bullets>",
// "<captions>" and "<thumbs>" kept or dropped, and "%OPTIONS%" filled.
#pragma once
#include <string>

namespace vlm {

// Off: every "<Name>…</Name>" block goes with its content (an unclosed one
// takes the rest); on: only the two tags go.
std::string ApplyOptionalBlock(bool featureOff, const std::string& name, std::string script);

// The parts a 3D slider shows besides its pictures.
struct SliceboxFeatures {
  bool arrows = false;
  bool thumbs = false;
  bool captions = false;
  bool bullets = false;
};

// Script: the "SLICEBOX_JS" text. Interval and speed in ms; the defaults
// (4000, 500) and values below 1 are left out of the options.
std::string BuildSliceboxScript(std::string script, int interval, int speed, const SliceboxFeatures& features);

}  // namespace vlm
