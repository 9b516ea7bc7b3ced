// CPalvonDlg, the main dialog (template 102): the calculator with its three
// inputs and seven results, the link controls, the banner panel, the window
// menu with the about box, and the persistence of the inputs in the profile.
//
// Construction is split into named steps: CreateFromTemplate builds the
// controls (the link controls and the banner panel through CreateControl) and
// names each field by its label for screen readers (LabelFields),
// OnInitDialog runs the start-up sequence, whose steps are DoDataExchange,
// ConfigureLinks, AddAboutEntry, LoadInputs, the start-up file test, centring
// and InitBannerPanel. The banner panel plugs in at CreateControl (control
// 1016), InitBannerPanel and the handlers OnLButtonDown, OnMouseMove (where the
// cursor shape is decided, as Qt has no separate cursor request) and OnTimer,
// and event() relays every event of the window to the banner tooltip.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QRect>

#include <memory>
#include <optional>

#include "app/dialogservices.h"
#include "banner/programrandomsource.h"
#include "platform/dialogbuilder.h"
#include "platform/tooltip.h"
#include "platform/windowtimers.h"

class QPushButton;

namespace banner {
class CPicStatic;
struct BannerDialog;
}  // namespace banner

namespace linkctrl {
class CQuibLinkCtrl;
}  // namespace linkctrl

namespace platform {
class EditField;
class WindowMenu;
}  // namespace platform

namespace app {

class CPalvonDlg : public QDialog {
public:
    explicit CPalvonDlg(DialogServices services, QWidget* parent = nullptr);
    ~CPalvonDlg() override;

    // Builds the window, runs the start-up sequence and the modal loop until
    // the dialog closes; returns the dialog's result.
    int DoModal();

    // The same start-up without a modal loop: builds, initialises and shows the
    // window. Returns what OnInitDialog returned (false: the start-up file is
    // missing and a close request is on its way).
    bool Create();

    // Whether the start-up found the start-up file; false before the start-up.
    bool StartupFileWasFound() const { return m_bStartupFileFound; }

    // The control with the id, nullptr before the window is built.
    QWidget* GetDlgItem(int id) const;

    platform::WindowMenu* GetSystemMenu() const { return m_pWindowMenu; }

    // The banner tooltip (null before the banner start-up) and the window's timers.
    const platform::ToolTip* GetBannerTip() const { return m_pBannerTip.get(); }
    const platform::WindowTimers& GetTimers() const { return m_timers; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

private:
    void CreateFromTemplate();
    void LabelFields();
    QWidget* CreateControl(const platform::ControlTemplate& control, QWidget* parent);
    QWidget* CreateLinkControl(const platform::ControlTemplate& control, QWidget* parent);
    QWidget* CreateBannerPanel(const platform::ControlTemplate& control, QWidget* parent);
    void DoDataExchange();

    bool OnInitDialog();
    void ConfigureLinks();
    void AddAboutEntry();
    void LoadInputs();
    bool StartupFileFound();
    void InitBannerPanel();
    void KeepBannerInside();
    banner::BannerDialog Banner();

    void OnChangeInput();
    void OnTilgungsplan();
    void OnSysCommand(int commandId);
    void OnOK();
    void OnCancel();
    void OnDestroy();
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnSetCursor();
    void OnTimer(int timerId);
    void OnContextMenuKey();
    void OpenWindowMenu(const QPoint& globalPosition);

    DialogServices m_services;
    std::optional<platform::DialogControls> m_controls;
    platform::WindowMenu* m_pWindowMenu = nullptr;  // owned by the dialog
    bool m_bInitialised = false;
    bool m_bDestroyed = false;
    bool m_bStartupFileFound = false;

    std::unique_ptr<platform::ToolTip> m_pBannerTip;  // created by the banner start-up
    platform::WindowTimers m_timers{*this};
    banner::ProgramRandomSource m_ownRandom;

    // Bound by DoDataExchange; the widgets belong to the dialog.
    QRect m_rcBanner;
    banner::CPicStatic* m_wndBanner = nullptr;
    platform::EditField* m_editEffZins = nullptr;
    platform::EditField* m_editGesamt = nullptr;
    platform::EditField* m_editProzent = nullptr;
    platform::EditField* m_editZinsen = nullptr;
    platform::EditField* m_editFolgerate = nullptr;
    platform::EditField* m_editAnzahlFolgeraten = nullptr;
    platform::EditField* m_editErsteRate = nullptr;
    platform::EditField* m_editLaufzeit = nullptr;
    platform::EditField* m_editBetrag = nullptr;
    linkctrl::CQuibLinkCtrl* m_linkSponsor = nullptr;
    linkctrl::CQuibLinkCtrl* m_linkPartner = nullptr;
    linkctrl::CQuibLinkCtrl* m_linkMaker = nullptr;
    platform::EditField* m_editJahreszins = nullptr;
    QIcon m_hIcon;
};

}  // namespace app
