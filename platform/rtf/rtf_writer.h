// Writing rich text files that word processors and the reader here take:
// one font, a colour table of the colours used, one \par per paragraph, and
// every character outside ASCII as \uN with "?" for readers without Unicode.
#pragma once
#include <string>

#include "platform/rtf/rtf_document.h"

namespace vlm {

std::string WriteRtf(const RtfDocument& document);

}  // namespace vlm
