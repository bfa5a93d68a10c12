// QrCode: the modules of a QR code for a text (libqrencode, error correction M), so a grown-up at a
// kiosk can open a link on their own phone. Rows from the top, true for a dark module.
#pragma once
#include <string>
#include <vector>

namespace noodle {

// Empty when the text cannot be encoded (too long for any QR code).
std::vector<std::vector<bool>> qrModules(const std::string& text);

}  // namespace noodle
