// The program's version record. The program sets these as its application
// metadata (app/palvonapp.cpp); the desktop entry is built from them too.
#pragma once

#include <string_view>

#include "res/settings.h"

namespace res::version {

inline constexpr int kMajor = 1;
inline constexpr int kMinor = 0;
inline constexpr int kPatch = 0;
inline constexpr int kBuild = 1;

inline constexpr std::string_view kFileVersion = "1.0.0.1";
inline constexpr std::string_view kProductVersion = "1.0.0.1";
inline constexpr std::string_view kLanguage = "Deutsch (Deutschland)";
inline constexpr int kLanguageId = 0x0407;
inline constexpr std::string_view kFileDescription = "Quorbel";
inline constexpr std::string_view kInternalName = "Quorbel";
inline constexpr std::string_view kOriginalFilename = "Quorbel";
inline constexpr std::string_view kProductName = "Anwendung Quorbel";
inline constexpr std::string_view kCompanyName = settings::kCompanyName;
inline constexpr std::string_view kLegalCopyright = settings::kLegalCopyright;

}  // namespace res::version
