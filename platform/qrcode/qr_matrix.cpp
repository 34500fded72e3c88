/*
 * Turns a text into a QR code through libqrencode and copies its modules, row by row, into a
 * QrMatrix.
 */
#include "platform/qrcode/qr_matrix.h"

#include <qrencode.h>

#include <memory>

namespace vlm {

std::optional<QrMatrix> EncodeQr(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Version 0 lets the library choose the smallest that fits. The pointer's deleter frees the C
  // object on every return.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!code) return std::nullopt;
  QrMatrix matrix;
  matrix.width = code->width;
  matrix.dark.resize(static_cast<size_t>(code->width) * static_cast<size_t>(code->width));
  // Bit 0 of each module byte tells dark from light.
  for (size_t i = 0; i < matrix.dark.size(); ++i) matrix.dark[i] = (code->data[i] & 1) != 0;
  return matrix;
}

}  // namespace vlm
