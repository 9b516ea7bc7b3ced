// The banner start-up sequence and the rotation. At start-up the panel shows
// the default picture "berechnung13.dat" with the default address and caption;
// if "banner1.txt" holds banners, timer 2 fires after 3000 ms and each step
// then shows a banner chosen at random, whatever was shown before, and sets
// the timer to that banner's display time (negative times count as 0, and the
// timer's shortest interval is 10 ms). With a single banner the rotation stops
// after the first step. A chosen banner whose picture is missing changes
// nothing on screen but still sets the next interval; one whose picture does
// not decode leaves the plain panel while address and caption switch.
//
// The banner list is outside input: a picture field that is not a plain file
// name counts as a missing picture (banner/bannerentry.h). No failure here
// shows a message.
#pragma once

#include <string>
#include <string_view>

#include "banner/bannerdialog.h"

namespace banner {

inline constexpr int kBannerTimerId = 2;
inline constexpr int kFirstBannerInterval = 3000;  // ms
inline constexpr int kBannerToolId = 100;
inline constexpr int kDefaultBannerNumber = 13;    // the default picture is berechnung13.dat
// The panel's window, its 2-pixel sunken edge around the 79 x 550 picture area.
inline constexpr int kBannerPanelWidth = 83;
inline constexpr int kBannerPanelHeight = 554;

// The start-up sequence; the dialog runs it once, after centring itself.
void InitBannerPanel(BannerDialog& dlg);
// Reads the list into BannerList and, when it holds a banner, starts the timer.
void LoadBannerList(BannerDialog& dlg);
// The panel's picture becomes the JPEG file at path, or none when it does not decode.
void ReplaceBannerPicture(BannerDialog& dlg, const std::string& path);
// One rotation step; the timer has been stopped before.
void ShowRandomBanner(BannerDialog& dlg);
// The dialog's timer handler: stops the timer that fired and, for the banner
// timer, runs one rotation step.
void OnBannerTimer(BannerDialog& dlg, int timerId);

// The directory the banner files are looked for in, ending with '/'.
std::string BannerDirectory(const BannerDialog& dlg);
// The default picture's file name in the program directory.
std::string DefaultBannerFileName();

}  // namespace banner
