/*
 * Holds the one shared set of output values, created on first use.
 */
#include "site/core/settings/output_values.h"

namespace vlm {

ProjectOutputValues& projectOutputValues() {
  static ProjectOutputValues values;
  return values;
}

}  // namespace vlm
