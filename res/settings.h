// The program's settings in one place: captions, addresses and tooltip texts
// of the three link controls, the banner panel's default address and caption,
// the credits lines of both dialogs, the maker's name and the version record's
// company and legal entries. All values are neutral placeholders of our own.
#pragma once

#include <string_view>

namespace res::settings {

// Sponsor link (control 1000): caption is the homepage address written out in full.
inline constexpr std::string_view kSponsorHomepage = "http://www.example.org/";
inline constexpr std::string_view kSponsorCaption = kSponsorHomepage;
inline constexpr std::string_view kSponsorToolTip = "Zur Homepage des Sponsors";

// Partner link (control 1001, hidden): caption is the domain, tooltip the domain in lower case.
inline constexpr std::string_view kPartnerCaption = "Vergleich.example.net";
inline constexpr std::string_view kPartnerHomepage = "http://www.vergleich.example.net/";
inline constexpr std::string_view kPartnerToolTip = "vergleich.example.net";

// Maker link (control 1005) in the credits area: caption is the maker's domain,
// tooltip the maker's firm name.
inline constexpr std::string_view kMakerCaption = "muster.example.org";
inline constexpr std::string_view kMakerHomepage = "http://muster.example.org/";
inline constexpr std::string_view kMakerFirm = "Musterfirma Software";
inline constexpr std::string_view kMakerToolTip = kMakerFirm;

// Banner panel: the click-through address and tooltip caption of the default banner.
inline constexpr std::string_view kDefaultBannerAddress = kSponsorHomepage;
inline constexpr std::string_view kDefaultBannerCaption = "Zur Homepage des Sponsors: www.example.org";

// Credits area of the main dialog: the centred line above and the maker's
// name left of the maker link.
inline constexpr std::string_view kCreditsLine = "Programmierung und Gestaltung:";
inline constexpr std::string_view kMakerName = "Musterfirma,";

// About box: the credits line and the maker's web address.
inline constexpr std::string_view kAboutCredits = "Copyright (C) Musterfirma Software";
inline constexpr std::string_view kAboutAddress = kMakerHomepage;

// Version record entries left to us.
inline constexpr std::string_view kCompanyName = kMakerFirm;
inline constexpr std::string_view kLegalCopyright = "Copyright (C) Musterfirma Software";

}  // namespace res::settings
