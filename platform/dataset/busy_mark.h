// The busy mark: while program code changes a dataset in bulk it sets the
// dataset's tag to 1, and the dataset's event handlers skip their work.
#pragma once
#include "platform/dataset/dataset.h"

namespace vlm {

inline void SetDataSetBusy(Dataset& dataset) { dataset.SetTag(1); }
inline void ClearDataSetBusy(Dataset& dataset) { dataset.SetTag(0); }
inline bool IsDataSetIdle(const Dataset& dataset) { return dataset.Tag() == 0; }

}  // namespace vlm

namespace vlm {

// Sets the busy mark for a scope unless it was set already, and clears it at
// the end only when the scope set it.
class [[nodiscard]] BusyMarkScope {
 public:
  explicit BusyMarkScope(Dataset& dataset) : dataset_(dataset), owner_(IsDataSetIdle(dataset)) {
    if (owner_) SetDataSetBusy(dataset_);
  }
  ~BusyMarkScope() {
    if (owner_) ClearDataSetBusy(dataset_);
  }
  BusyMarkScope(const BusyMarkScope&) = delete;
  BusyMarkScope& operator=(const BusyMarkScope&) = delete;

 private:
  Dataset& dataset_;
  bool owner_;
};

// Data-change notices quiet for a scope, also when the scope is left early.
class [[nodiscard]] ControlsDisabledScope {
 public:
  explicit ControlsDisabledScope(Dataset& dataset) : dataset_(dataset) { dataset_.DisableControls(); }
  ~ControlsDisabledScope() { dataset_.EnableControls(); }
  ControlsDisabledScope(const ControlsDisabledScope&) = delete;
  ControlsDisabledScope& operator=(const ControlsDisabledScope&) = delete;

 private:
  Dataset& dataset_;
};

}  // namespace vlm
