/*
 * Encodes a text as a QR symbol and copies its modules, row by row, into a square grid of
 * booleans.
 */
#include "shell/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace noodle {

std::vector<std::vector<bool>> qrModules(const std::string& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    std::vector<std::vector<bool>> rows;
    if (!code) return rows;
    const int n = code->width;
    rows.assign(size_t(n), std::vector<bool>(size_t(n)));
    // Only the lowest bit of a module's byte says dark or light.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) rows[size_t(y)][size_t(x)] = code->data[y * n + x] & 1;
    return rows;
}

}  // namespace noodle
