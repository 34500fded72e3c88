// The main pages whose sub-records changed since the last build: W_IDs each
// followed by "|". Posting a sub-record appends its main page; the next build
// regenerates those pages and empties the list.
#pragma once
#include <string>

namespace vlm {

std::string& ChangedSubPageIds();

}  // namespace vlm
