// What the browse view follows of the record a cursor stands on: the file
// generated for it, its menu page name and how it is shown (third menu
// level, template or not).
#pragma once

#include "site/core/ports/page_view_port.h"

namespace vlm {

class Dataset;
class TWebIni;

BrowseRecordState ReadBrowseRecordState(Dataset& page, const TWebIni& settings);

}  // namespace vlm
