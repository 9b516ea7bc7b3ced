#include "app/accessibleinterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

#include "app/palvondlg.h"
#include "banner/bannerpanel.h"
#include "banner/picstatic.h"
#include "linkctrl/quiblinkctrl.h"
#include "platform/windowtext.h"

namespace app {
namespace {

// A clickable control that leads to an address, with a name found when asked:
// captions change while the window runs (the banner rotates).
class LinkInterface : public QAccessibleWidget {
public:
    LinkInterface(QWidget* widget, std::function<QString()> name)
        : QAccessibleWidget(widget, QAccessible::Link), m_name(std::move(name))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return m_name();
        return QAccessibleWidget::text(kind);
    }

private:
    std::function<QString()> m_name;
};

QString BannerCaption(const banner::CPicStatic* panel)
{
    const auto* dialog = dynamic_cast<const CPalvonDlg*>(panel->window());
    if (dialog != nullptr && dialog->GetBannerTip() != nullptr) {
        const QString caption = dialog->GetBannerTip()->GetText(dialog, banner::kBannerToolId);
        if (!caption.isNull())
            return caption;
    }
    return panel->text();
}

QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    if (auto* link = dynamic_cast<linkctrl::CQuibLinkCtrl*>(object))
        return new LinkInterface(link, [link] { return platform::DecodeWindowText(link->GetCaption()); });
    if (auto* panel = dynamic_cast<banner::CPicStatic*>(object))
        return new LinkInterface(panel, [panel] { return BannerCaption(panel); });
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // Qt owns the interfaces it asks a factory for.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace app
