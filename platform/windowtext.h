// Conversion between the single-byte strings that the program keeps (field
// texts, profile values, resource texts) and the text shown on screen. Bytes
// that form valid UTF-8 are read as UTF-8; anything else is read as Windows-1252,
// the code page that profiles written on Windows carry. Text going back to
// bytes is always UTF-8.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

QString DecodeWindowText(std::string_view bytes);

std::string EncodeWindowText(const QString& text);

}  // namespace platform
