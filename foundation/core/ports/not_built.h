// Stand-in services of subsystems that are not built yet say so, once per
// service name, on stderr, and do nothing.
#pragma once

namespace vlm {

void SayNotBuiltOnce(const char* service);

}  // namespace vlm
