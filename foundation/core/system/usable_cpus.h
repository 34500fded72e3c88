// How many threads work that is split over threads should start when no
// count is asked for.
#pragma once

namespace vlm {

// The CPUs the calling thread may run on (its affinity mask, which taskset
// or a container's cpuset narrows and every thread it starts inherits),
// no more than its control group's CPU quota allows; at least 1.
int UsableCpuCount();

}  // namespace vlm
