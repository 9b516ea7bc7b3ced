#include "banner/bannerpanel.h"

#include <QPoint>

#include <algorithm>
#include <new>
#include <utility>

#include "banner/bannerentry.h"
#include "banner/bannerlist.h"
#include "banner/bannerpicture.h"
#include "image/dib.h"
#include "platform/windowtext.h"
#include "support/environmentinfo.h"
#include "support/pathhelpers.h"

namespace banner {

std::string BannerDirectory(const BannerDialog& dlg)
{
    if (!dlg.programDirectory.empty())
        return dlg.programDirectory;
    const support::CEnvironmentInfo environment;
    return environment.m_strProgramDir;
}

std::string DefaultBannerFileName()
{
    return "berechnung" + std::to_string(kDefaultBannerNumber) + ".dat";
}

void InitBannerPanel(BannerDialog& dlg)
{
    CPicStatic& panel = dlg.wndBanner;
    panel.resize(kBannerPanelWidth, kBannerPanelHeight);
    dlg.rcBanner = QRect(panel.mapTo(&dlg.window, QPoint(0, 0)), panel.size());

    dlg.random.Seed(static_cast<std::uint32_t>(dlg.secondsNow()));
    // Not repainted here: the window has not been painted yet. Without a
    // program directory nothing is read (it would come from the working directory).
    if (const std::string directory = BannerDirectory(dlg); !directory.empty())
        ReplaceBannerPicture(dlg, directory + DefaultBannerFileName());

    dlg.pBannerTip = std::make_unique<platform::ToolTip>();
    dlg.pBannerTip->Create(&dlg.window);
    dlg.pBannerTip->AddTool(&dlg.window, kBannerToolId, dlg.rcBanner, platform::DecodeWindowText(dlg.defaultCaption));
    dlg.pBannerTip->Activate(true);

    LoadBannerList(dlg);
}

// The list is loaded once per program, by the start-up; it starts out empty
// here so that a dialog never sees the list of one before it.
void LoadBannerList(BannerDialog& dlg)
{
    BannerList.clear();
    const std::string path = BannerDirectory(dlg) + std::string(kBannerListFileName);
    if (!support::AbsolutePathExists(path))
        return;
    const std::optional<std::string> text = ReadBannerListFile(path);
    if (!text)
        return;
    try {
        BannerList = BannerLinesOf(*text);
    } catch (const std::bad_alloc&) {
        BannerList.clear();
        return;
    }
    if (!BannerList.empty())
        dlg.timers.SetTimer(kBannerTimerId, kFirstBannerInterval);
}

// A block the picture object refuses leaves the panel without a picture too.
void ReplaceBannerPicture(BannerDialog& dlg, const std::string& path)
{
    CPicStatic& panel = dlg.wndBanner;
    panel.m_pDib.reset();
    platform::GlobalMemoryBlock block = LoadBannerPicture(path);
    if (!block)
        return;
    auto picture = std::make_unique<image::_TDIB>(std::move(block));
    if (picture->m_hDib)
        panel.m_pDib = std::move(picture);
}

void ShowRandomBanner(BannerDialog& dlg)
{
    const std::size_t count = BannerList.size();
    if (count == 0)
        return;
    const auto index = static_cast<std::size_t>(dlg.random.Next() & RandomSource::kMaximum) % count;
    std::string line = BannerList[index];
    const std::optional<BannerEntry> entry = BannerEntryOf(SplitBannerFields(line));
    if (!entry)
        return;

    std::string picturePath = BannerDirectory(dlg);
    support::AppendBackslash(picturePath);
    picturePath += entry->picture;
    // The list's own rule: a plain file name whose whole path is below kMaxPath bytes.
    if (IsPlainFileName(entry->picture) && picturePath.size() < support::kMaxPath
        && support::AbsolutePathExists(picturePath)) {
        ReplaceBannerPicture(dlg, picturePath);
        dlg.wndBanner.update();
        dlg.wndBanner.m_strURL = entry->address;
        if (dlg.pBannerTip)
            dlg.pBannerTip->UpdateTipText(platform::DecodeWindowText(entry->caption), &dlg.window, kBannerToolId);
    }
    if (count == 1)
        return;
    dlg.timers.SetTimer(kBannerTimerId, std::max(0, ReadDisplayTime(entry->displayTime)));
}

void OnBannerTimer(BannerDialog& dlg, int timerId)
{
    dlg.timers.KillTimer(timerId);
    if (timerId == kBannerTimerId)
        ShowRandomBanner(dlg);
}

}  // namespace banner
