#include "app/palvondlg.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/aboutdlg.h"
#include "app/accessibleinterfaces.h"
#include "app/repaymentplandialog.h"
#include "banner/bannerdialog.h"
#include "banner/bannerpanel.h"
#include "banner/picstatic.h"
#include "calc/instalment.h"
#include "linkctrl/quiblinkctrl.h"
#include "platform/desktopshellservice.h"
#include "platform/editfield.h"
#include "platform/windowcentring.h"
#include "platform/windowmenu.h"
#include "platform/windowtext.h"
#include "res/dialogfont.h"
#include "res/dialogtemplates.h"
#include "res/programicon.h"
#include "res/resourceids.h"
#include "res/settings.h"
#include "res/strings.h"
#include "support/environmentinfo.h"
#include "support/pathhelpers.h"
#include "support/webaddress.h"

namespace app {

// Where the dialog last received a mouse move, in its client coordinates; the
// cursor over the banner follows it.
QPoint g_ptLastMouse;

namespace {

constexpr std::string_view kProfileSection = "MAIN";
constexpr std::string_view kKeyLaufzeit = "LAUFZEIT";
constexpr std::string_view kKeyBetrag = "BETRAG";
constexpr std::string_view kKeyJahreszins = "JAHRESZINS";

// The control bound to a member; a template without it is a programming error.
template <class Widget>
Widget* Bind(const platform::DialogControls& controls, int id)
{
    auto* widget = dynamic_cast<Widget*>(controls.Find(id));
    if (widget == nullptr)
        throw std::logic_error("dialog template lacks control " + std::to_string(id));
    return widget;
}

std::string MissingFileMessage(const std::string& path)
{
    const std::string_view format(res::kMissingFileMessage);
    const std::size_t at = format.find("%s");
    std::string message(format.substr(0, at));
    message += path;
    message += format.substr(at + 2);
    return message;
}

}  // namespace

CPalvonDlg::CPalvonDlg(DialogServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)), m_hIcon(res::ProgramIcon())
{
    InstallAccessibleInterfaces();
}

CPalvonDlg::~CPalvonDlg()
{
    // A window destroyed without closing still keeps its inputs.
    OnDestroy();
}

int CPalvonDlg::DoModal()
{
    CreateFromTemplate();
    OnInitDialog();
    return exec();
}

bool CPalvonDlg::Create()
{
    CreateFromTemplate();
    const bool initialised = OnInitDialog();
    show();
    return initialised;
}

QWidget* CPalvonDlg::GetDlgItem(int id) const
{
    return m_controls ? m_controls->Find(id) : nullptr;
}

void CPalvonDlg::CreateFromTemplate()
{
    platform::DialogBuildOptions options;
    options.font = res::DialogFont();
    options.createControl = [this](const platform::ControlTemplate& control, QWidget* parent) {
        return CreateControl(control, parent);
    };
    options.loadIcon = [](int) { return res::ProgramIcon(); };
    m_controls.emplace(platform::BuildDialog(*this, res::MainDialogTemplate(), options));
    LabelFields();

    // Mouse moves over the background and the mouse-transparent statics reach the dialog.
    setMouseTracking(true);
    m_pWindowMenu = new platform::WindowMenu(*this);
    m_pWindowMenu->SetCommandHandler([this](int commandId) { OnSysCommand(commandId); });
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &CPalvonDlg::OnContextMenuKey);
    }
    if (auto* cancel = qobject_cast<QPushButton*>(GetDlgItem(res::kIdCancel)))
        connect(cancel, &QPushButton::clicked, this, &CPalvonDlg::OnCancel);
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(res::kIdOk)))
        connect(ok, &QPushButton::clicked, this, &CPalvonDlg::OnOK);
    if (auto* plan = qobject_cast<QPushButton*>(GetDlgItem(res::kIdcTilgungsplan)))
        connect(plan, &QPushButton::clicked, this, &CPalvonDlg::OnTilgungsplan);
}

// Each field is named by the label before it, as a screen reader reads it; the
// field between "1. Rate zu €:" and "Folgeraten zu je €:" has no label of its own.
void CPalvonDlg::LabelFields()
{
    struct FieldLabel {
        int id;
        std::string_view label;
    };
    static constexpr std::array kFieldLabels = {
        FieldLabel{res::kIdcBetrag, "Betrag in €:"},
        FieldLabel{res::kIdcLaufzeit, "Laufzeit in Monaten:"},
        FieldLabel{res::kIdcJahreszins, "Jahreszinssatz in %:"},
        FieldLabel{res::kIdcErsteRate, "1. Rate zu €:"},
        FieldLabel{res::kIdcFolgerate, "Folgeraten zu je €:"},
        FieldLabel{res::kIdcGesamt, "Gesamtbelatung/-ertrag in €:"},
        FieldLabel{res::kIdcEffZins, "Effektiver Jahreszins in %:"},
        FieldLabel{res::kIdcZinsen, "Zinsbelastung/-ertrag in €:"},
        FieldLabel{res::kIdcProzent, "Dies entspricht "},
    };
    for (const FieldLabel& field : kFieldLabels) {
        for (const platform::BuiltControl& built : m_controls->All()) {
            auto* label = qobject_cast<QLabel*>(built.widget);
            if (label != nullptr && built.control->kind == platform::ControlKind::Text
                && built.control->text == field.label)
                label->setBuddy(GetDlgItem(field.id));
        }
    }
    if (QWidget* anzahl = GetDlgItem(res::kIdcAnzahlFolgeraten))
        anzahl->setAccessibleName(QStringLiteral("Anzahl Folgeraten"));
}

// The one place where the widgets of the link controls and the banner panel
// are made; nullptr keeps the template's plain control.
QWidget* CPalvonDlg::CreateControl(const platform::ControlTemplate& control, QWidget* parent)
{
    switch (control.id) {
    case res::kIdcSponsorLink:
    case res::kIdcPartnerLink:
    case res::kIdcMakerLink:
        return CreateLinkControl(control, parent);
    case res::kIdcBanner:
        return CreateBannerPanel(control, parent);
    default:
        return nullptr;
    }
}

QWidget* CPalvonDlg::CreateLinkControl(const platform::ControlTemplate& control, QWidget* parent)
{
    auto* link = new linkctrl::CQuibLinkCtrl(parent);  // owned by the dialog
    link->SetDlgCtrlID(control.id);
    if (m_services.shell != nullptr)
        link->SetShellService(*m_services.shell);
    if (m_services.drag != nullptr)
        link->SetDragService(*m_services.drag);
    return link;
}

// The panel is a plain static with the template's caption and sunken edge
// until it has a picture.
QWidget* CPalvonDlg::CreateBannerPanel(const platform::ControlTemplate& control, QWidget* parent)
{
    auto* panel = new banner::CPicStatic(std::string(res::settings::kDefaultBannerAddress), parent);  // owned by the dialog
    panel->setText(platform::DecodeWindowText(control.text));
    if ((control.style & platform::kClientEdge) != 0)
        panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    return panel;
}

void CPalvonDlg::DoDataExchange()
{
    const platform::DialogControls& controls = *m_controls;
    m_wndBanner = Bind<banner::CPicStatic>(controls, res::kIdcBanner);
    m_editEffZins = Bind<platform::EditField>(controls, res::kIdcEffZins);
    m_editGesamt = Bind<platform::EditField>(controls, res::kIdcGesamt);
    m_editProzent = Bind<platform::EditField>(controls, res::kIdcProzent);
    m_editZinsen = Bind<platform::EditField>(controls, res::kIdcZinsen);
    m_editFolgerate = Bind<platform::EditField>(controls, res::kIdcFolgerate);
    m_editAnzahlFolgeraten = Bind<platform::EditField>(controls, res::kIdcAnzahlFolgeraten);
    m_editErsteRate = Bind<platform::EditField>(controls, res::kIdcErsteRate);
    m_editLaufzeit = Bind<platform::EditField>(controls, res::kIdcLaufzeit);
    m_editBetrag = Bind<platform::EditField>(controls, res::kIdcBetrag);
    m_linkSponsor = Bind<linkctrl::CQuibLinkCtrl>(controls, res::kIdcSponsorLink);
    m_linkPartner = Bind<linkctrl::CQuibLinkCtrl>(controls, res::kIdcPartnerLink);
    m_linkMaker = Bind<linkctrl::CQuibLinkCtrl>(controls, res::kIdcMakerLink);
    // Attached in their places: each takes the hand cursor and makes its tooltip.
    for (linkctrl::CQuibLinkCtrl* link : {m_linkSponsor, m_linkPartner, m_linkMaker})
        link->PreSubclassWindow();
    m_editJahreszins = Bind<platform::EditField>(controls, res::kIdcJahreszins);

    // The calculation runs on changes of the three inputs only.
    for (platform::EditField* input : {m_editBetrag, m_editLaufzeit, m_editJahreszins})
        connect(input, &platform::EditField::changed, this, &CPalvonDlg::OnChangeInput);
}

bool CPalvonDlg::OnInitDialog()
{
    DoDataExchange();
    m_bInitialised = true;
    ConfigureLinks();
    AddAboutEntry();
    setWindowIcon(m_hIcon);
    LoadInputs();
    OnChangeInput();
    m_bStartupFileFound = StartupFileFound();
    if (!m_bStartupFileFound)
        return false;
    platform::CentreInWorkArea(*this);
    InitBannerPanel();
    m_editBetrag->setFocus();
    return true;
}

// Each link control gets its caption, then its address, then its tooltip.
void CPalvonDlg::ConfigureLinks()
{
    namespace settings = res::settings;
    m_linkSponsor->SetCaption(settings::kSponsorCaption);
    m_linkSponsor->SetURL(settings::kSponsorHomepage);
    m_linkSponsor->SetToolTipText(settings::kSponsorToolTip);
    m_linkPartner->SetCaption(settings::kPartnerCaption);
    m_linkPartner->SetURL(settings::kPartnerHomepage);
    m_linkPartner->SetToolTipText(settings::kPartnerToolTip);
    m_linkMaker->SetCaption(settings::kMakerCaption);
    m_linkMaker->SetURL(settings::kMakerHomepage);
    m_linkMaker->SetToolTipText(settings::kMakerToolTip);
    // Our dialog font is wider and taller than the template's: a link grows to
    // its caption with its edges, so the caption, its focus frame and its
    // tooltip area are whole.
    for (linkctrl::CQuibLinkCtrl* link : {m_linkSponsor, m_linkPartner, m_linkMaker})
        link->resize(link->size().expandedTo(link->sizeHint()));
}

void CPalvonDlg::AddAboutEntry()
{
    if (m_pWindowMenu == nullptr)
        return;
    const std::string_view entry = res::LoadString(res::kIdsAboutBox);
    if (entry.empty())
        return;
    // The repayment plan's entry stands between the separator and the about entry.
    m_pWindowMenu->AppendSeparator();
    m_pWindowMenu->AppendEntry(res::kIdmTilgungsplan, QStringLiteral(u"Tilgungsplan..."));
    m_pWindowMenu->AppendEntry(res::kIdmAboutBox, platform::DecodeWindowText(entry));
}

void CPalvonDlg::LoadInputs()
{
    const platform::PrivateProfile& profile = m_services.profile;
    m_editLaufzeit->SetWindowText(profile.GetString(kProfileSection, kKeyLaufzeit, ""));
    m_editBetrag->SetWindowText(profile.GetString(kProfileSection, kKeyBetrag, ""));
    m_editJahreszins->SetWindowText(profile.GetString(kProfileSection, kKeyJahreszins, ""));
}

// The start-up file is only tested for existence, in the program directory of
// any length and never in the working directory. Without it the dialog says so
// and asks itself to close; the profile is still written on the way out.
bool CPalvonDlg::StartupFileFound()
{
    std::string directory = m_services.startupDirectory;
    if (directory.empty()) {
        const support::CEnvironmentInfo environment;
        directory = environment.m_strProgramDir;
    }
    const std::string path = directory + std::string(res::kStartupFileName);
    if (support::AbsolutePathExists(path))
        return true;
    m_services.messageBox.Show(this, MissingFileMessage(path), res::kMissingFileTitle, platform::MessageIcon::Error);
    QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    return false;
}

// The banner start-up sequence: sizes the panel, records m_rcBanner, shows the
// default banner and starts the rotation. Runs after centring.
void CPalvonDlg::InitBannerPanel()
{
    banner::BannerDialog dlg = Banner();
    banner::InitBannerPanel(dlg);
    KeepBannerInside();
}

// The panel has the pixel size of its pictures, while the window is laid out
// in units of our dialog font, whose line is lower than the template's: where
// the window comes out too short for the panel, it grows to hold it, with the
// panel's left margin below it, and is centred again.
void CPalvonDlg::KeepBannerInside()
{
    const int neededHeight = m_rcBanner.bottom() + 1 + m_rcBanner.left();
    if (neededHeight <= height())
        return;
    setFixedHeight(neededHeight);
    platform::CentreInWorkArea(*this);
}

banner::BannerDialog CPalvonDlg::Banner()
{
    std::function<std::int64_t()> secondsNow = m_services.secondsNow;
    if (!secondsNow)
        secondsNow = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    return banner::BannerDialog{
        .window = *this,
        .wndBanner = *m_wndBanner,
        .rcBanner = m_rcBanner,
        .pBannerTip = m_pBannerTip,
        .timers = m_timers,
        .random = m_services.random != nullptr ? *m_services.random : m_ownRandom,
        .secondsNow = std::move(secondsNow),
        .programDirectory = m_services.startupDirectory,
        .defaultCaption = res::settings::kDefaultBannerCaption,
    };
}

void CPalvonDlg::OnChangeInput()
{
    const calc::InstalmentInputs inputs{*m_editBetrag, *m_editLaufzeit, *m_editJahreszins};
    calc::InstalmentOutputs outputs{*m_editErsteRate, *m_editAnzahlFolgeraten, *m_editFolgerate, *m_editGesamt,
                                    *m_editEffZins,   *m_editZinsen,           *m_editProzent};
    if (!calc::CalculateInstalments(inputs, outputs))
        m_services.messageBox.Show(this, calc::kInvalidDurationMessage, m_services.applicationName,
                                   platform::MessageIcon::Warning);
}

void CPalvonDlg::OnSysCommand(int commandId)
{
    if ((commandId & 0xFFF0) == res::kIdmAboutBox) {
        CAboutDlg dlgAbout(this);
        m_services.runModal(dlgAbout);
        return;
    }
    if ((commandId & 0xFFF0) == res::kIdmTilgungsplan) {
        OnTilgungsplan();
        return;
    }
    m_pWindowMenu->RunDefaultCommand(commandId);
}

void CPalvonDlg::OnTilgungsplan()
{
    RepaymentPlanDialog dialog(m_editBetrag->GetWindowText(), m_editLaufzeit->GetWindowText(),
                               m_editJahreszins->GetWindowText(), PlanDialogServices{m_services.messageBox}, this);
    m_services.runModal(dialog);
}

// Enter and the hidden OK button never close the window.
void CPalvonDlg::OnOK() {}

void CPalvonDlg::OnCancel()
{
    reject();
}

void CPalvonDlg::OnDestroy()
{
    if (!m_bInitialised || m_bDestroyed)
        return;
    m_bDestroyed = true;
    if (!m_services.writeProfile)
        return;
    const std::array<platform::ProfileEntry, 3> entries = {{
        {std::string(kKeyLaufzeit), m_editLaufzeit->GetWindowText()},
        {std::string(kKeyBetrag), m_editBetrag->GetWindowText()},
        {std::string(kKeyJahreszins), m_editJahreszins->GetWindowText()},
    }};
    // A profile that cannot be written loses the inputs without a message, as
    // every failure of this program does except the two start-up messages.
    m_services.profile.WriteStrings(kProfileSection, entries);
}

// Clicks and moves over the background, the statics and the banner panel
// arrive here in dialog client coordinates. A click on the banner opens its
// address when it is a web address; what the shell makes of it is not our
// concern, and nothing is reported.
void CPalvonDlg::OnLButtonDown(const QPoint& point)
{
    if (!m_rcBanner.contains(point) || !support::IsWebAddress(m_wndBanner->m_strURL))
        return;
    platform::ShellService& shell =
        m_services.shell != nullptr ? *m_services.shell : platform::DesktopShellService::Instance();
    shell.Execute(platform::ShellOpenRequest{this, "open", m_wndBanner->m_strURL, platform::kShowNormal});
}

void CPalvonDlg::OnMouseMove(const QPoint& point)
{
    g_ptLastMouse = point;
    OnSetCursor();
}

// The hand over the banner rectangle, the class cursor (the arrow) elsewhere.
// Asked after each move, so the cursor follows the pointer at once.
void CPalvonDlg::OnSetCursor()
{
    if (m_rcBanner.contains(g_ptLastMouse))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CPalvonDlg::OnTimer(int timerId)
{
    banner::BannerDialog dlg = Banner();
    banner::OnBannerTimer(dlg, timerId);
}

// Shift+F10 and the menu key: inside an edit field they open the field's own
// menu, as the system's edit controls do; anywhere else the window menu.
void CPalvonDlg::OnContextMenuKey()
{
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget())) {
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        return;
    }
    OpenWindowMenu(mapToGlobal(QPoint(0, 0)));
}

void CPalvonDlg::OpenWindowMenu(const QPoint& globalPosition)
{
    if (m_pWindowMenu != nullptr)
        m_pWindowMenu->Popup(globalPosition);
}

// Every event of the window goes to the banner tooltip first, which answers
// the tooltip requests over the banner rectangle.
bool CPalvonDlg::event(QEvent* event)
{
    if (m_pBannerTip && m_pBannerTip->RelayEvent(this, event))
        return true;
    return QDialog::event(event);
}

void CPalvonDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused push button is pressed by Enter; anywhere else Enter means OK.
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button != nullptr && button->isVisible())
            button->click();
        else
            OnOK();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CPalvonDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The window menu opens over the background only, not over a control.
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) != nullptr) {
        event->ignore();
        return;
    }
    OpenWindowMenu(event->globalPos());
    event->accept();
}

void CPalvonDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

// Qt would hand the second press of a double click on as another press; the
// dialog takes button presses only, so a double click on the banner opens once.
void CPalvonDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CPalvonDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint());
    QDialog::mouseMoveEvent(event);
}

void CPalvonDlg::timerEvent(QTimerEvent* event)
{
    if (const std::optional<int> timerId = m_timers.IdOf(event->timerId()))
        OnTimer(*timerId);
    QDialog::timerEvent(event);
}

void CPalvonDlg::done(int result)
{
    OnDestroy();
    QDialog::done(result);
}

}  // namespace app
