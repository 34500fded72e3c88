/*
 * Turns a bare error code into libzip's message.
 */
#include "platform/zip/zip_error_text.h"

#include <zip.h>

namespace vlm::zip {

std::string ErrorText(int libzipError) {
  zip_error_t error;
  zip_error_init_with_code(&error, libzipError);
  // Copied before zip_error_fini releases the error's memory.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace vlm::zip
