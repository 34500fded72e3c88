// The busy mark: while program code changes a dataset in bulk it sets the
// dataset's tag to 1, and the dataset's event handlers skip their work.
#pragma once
#include "platform/dataset/dataset.h"

namespace vlm {

inline void SetDataSetBusy(Dataset& dataset) { dataset.SetTag(1); }
inline void ClearDataSetBusy(Dataset& dataset) { dataset.SetTag(0); }
inline bool IsDataSetIdle(const Dataset& dataset) { return dataset.Tag() == 0; }

}  // namespace vlm
