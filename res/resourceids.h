// Ids of the program's resources: dialog templates, strings, the icon, the
// window-menu command and the controls of the two dialogs.
#pragma once

namespace res {

inline constexpr int kIddAboutBox = 100;
inline constexpr int kIdsAboutBox = 101;  // the window-menu entry of the about box
inline constexpr int kIddMainDialog = 102;
inline constexpr int kIdrMainFrame = 128;  // the program icon

inline constexpr int kIdmAboutBox = 16;  // window-menu command of the about box
inline constexpr int kIdmTilgungsplan = 32;  // window-menu command of the repayment plan

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

inline constexpr int kIdcSponsorLink = 1000;
inline constexpr int kIdcPartnerLink = 1001;
inline constexpr int kIdcLaufzeit = 1002;
inline constexpr int kIdcJahreszins = 1003;
inline constexpr int kIdcErsteRate = 1004;
inline constexpr int kIdcMakerLink = 1005;
inline constexpr int kIdcBetrag = 1008;
inline constexpr int kIdcAnzahlFolgeraten = 1009;
inline constexpr int kIdcFolgerate = 1010;
inline constexpr int kIdcGesamt = 1011;
inline constexpr int kIdcEffZins = 1012;
inline constexpr int kIdcZinsen = 1013;
inline constexpr int kIdcProzent = 1014;
inline constexpr int kIdcBanner = 1016;
inline constexpr int kIdcTilgungsplan = 1017;  // the button that opens the repayment plan

}  // namespace res
