/*
 * Builds a dialog's widgets from its template. BuildDialog sets the window flags, font, title and
 * fixed size. Then, for each control in template order, it asks the caller's createControl hook
 * first and falls back to MakeStandard, then names, places, focus-configures and shows the widget.
 * The focusable widgets are chained for Tab in that same order. The returned DialogControls keeps
 * pointers into the template next to each widget so Find can look controls up by id, so the
 * template must outlive it.
 */
#include "platform/dialogbuilder.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "platform/editfield.h"
#include "platform/windowtext.h"

namespace platform {
namespace {

// One size serves both the pixmap request in MakeIcon and the icon's geometry in Place, so the two
// agree.
constexpr int kIconPixels = 32;

bool Has(unsigned style, unsigned flag)
{
    return (style & flag) != 0;
}

// CustomizeWindowHint turns off the default decorations, so only the hints that the style bits ask
// for appear; kCaption alone gives a title bar with no close button.
Qt::WindowFlags WindowFlagsFor(unsigned style)
{
    Qt::WindowFlags flags = Has(style, kAppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if (Has(style, kCaption))
        flags |= Qt::WindowTitleHint;
    if (Has(style, kSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(style, kMinimizeBox))
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent)
{
    auto* edit = new EditField(parent);
    edit->SetWindowText(std::string(control.text));
    edit->setFrame(Has(control.style, kBorder));
    if (Has(control.style, kReadOnly)) {
        edit->setReadOnly(true);
        // Read-only fields show the window colour, as the system draws them.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    return edit;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* parent)
{
    auto* button = new QPushButton(DecodeWindowText(control.text), parent);
    button->setAutoDefault(false);
    button->setDefault(Has(control.style, kDefaultButton));
    return button;
}

QWidget* MakeText(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text keeps captions that look like markup from being drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(DecodeWindowText(control.text));
    label->setAlignment((Has(control.style, kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (Has(control.style, kClientEdge)) {
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

// The title sits on the frame's top edge, as the system draws group boxes.
QWidget* MakeGroupBox(const ControlTemplate& control, QWidget* parent, const DialogUnits& units)
{
    auto* box = new QGroupBox(DecodeWindowText(control.text), parent);
    // The top margin of half the character height leaves room for the title on the border, and the
    // title starts 4 horizontal units in; with a 13-pixel height and 6-pixel average width that is
    // a 6-pixel margin (13 / 2 truncated) and a 6-pixel left offset.
    box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
                                      "QGroupBox::title { subcontrol-origin: margin; left: %2px; padding: 0px 2px; }")
                           .arg(units.CharHeight() / 2)
                           .arg(units.ToPixelsX(4)));
    return box;
}

QWidget* MakeIcon(const ControlTemplate& control, QWidget* parent, const DialogBuildOptions& options)
{
    auto* label = new QLabel(parent);
    // Without a loadIcon hook the label stays empty but is still placed at icon size.
    if (options.loadIcon)
        label->setPixmap(options.loadIcon(control.iconId).pixmap(kIconPixels, kIconPixels));
    return label;
}

QWidget* MakeStandard(const ControlTemplate& control, QWidget* parent, const DialogBuildOptions& options,
                      const DialogUnits& units)
{
    switch (control.kind) {
    case ControlKind::Edit:
        return MakeEdit(control, parent);
    case ControlKind::PushButton:
        return MakeButton(control, parent);
    case ControlKind::Icon:
        return MakeIcon(control, parent, options);
    case ControlKind::GroupBox:
        return MakeGroupBox(control, parent, units);
    case ControlKind::Text:
        // Text breaks out so that it, like any value outside the enum, ends in MakeText.
        break;
    }
    return MakeText(control, parent);
}

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control)
{
    // Only edits and buttons can take focus: from Tab and clicks with kTabStop, from clicks only
    // without it. Statics, icons and group boxes get NoFocus, which keeps them out of the tab
    // chain in BuildDialog.
    switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::PushButton:
        return Has(control.style, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    case ControlKind::Text:
    case ControlKind::Icon:
    case ControlKind::GroupBox:
        break;
    }
    return Qt::NoFocus;
}

void Place(QWidget& widget, const ControlTemplate& control, const DialogUnits& units)
{
    // Converted from dialog units; x = 10 with a 6-pixel average width gives 15 pixels. The
    // label's sizeHint below is measured in the dialog font already set by BuildDialog.
    QRect rect = units.ToPixels(control.rect);
    // An icon control takes the size of its icon.
    if (control.kind == ControlKind::Icon)
        rect.setSize(QSize(kIconPixels, kIconPixels));
    // A left-aligned text that our font makes wider than its rectangle runs on
    // to the right rather than losing its end.
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && control.kind == ControlKind::Text
        && (control.style & (kCentred | kClientEdge)) == 0)
        rect.setWidth(std::max(rect.width(), label->sizeHint().width()));
    widget.setGeometry(rect);
}

}  // namespace

DialogControls::DialogControls(std::vector<BuiltControl> controls, DialogUnits units)
    : m_controls(std::move(controls)), m_units(units)
{
}

QWidget* DialogControls::Find(int id) const
{
    for (const BuiltControl& built : m_controls) {
        // A control with kNoControlId never matches, even when Find is asked for that id.
        if (built.control->id == id && id != kNoControlId)
            return built.widget;
    }
    return nullptr;
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate, const DialogBuildOptions& options)
{
    // Flags are set while the dialog is still being built, because setWindowFlags hides a widget
    // that is already shown.
    dialog.setWindowFlags(WindowFlagsFor(dialogTemplate.style));
    dialog.setFont(options.font);
    dialog.setWindowTitle(DecodeWindowText(dialogTemplate.caption));
    // Units come from the same font the children inherit, so converted rectangles fit their text.
    const DialogUnits units(options.font);
    // The fixed client size keeps the absolute placements of the controls valid.
    dialog.setFixedSize(units.ToPixelsX(dialogTemplate.width), units.ToPixelsY(dialogTemplate.height));

    std::vector<BuiltControl> built;
    built.reserve(dialogTemplate.controls.size());
    // The last focusable widget so far; each new one is chained after it, so Tab order equals
    // template order.
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // With no hook, or a hook that returns nullptr, the standard widget is used; the rest of
        // the loop styles either kind the same way.
        QWidget* widget = options.createControl ? options.createControl(control, &dialog) : nullptr;
        if (widget == nullptr)
            widget = MakeStandard(control, &dialog, options, units);
        if (control.id != kNoControlId)
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        Place(*widget, control, units);
        // Set after the hook, so a custom widget's own focus policy is replaced by the one for its
        // kind.
        widget->setFocusPolicy(FocusPolicyFor(control));
        if (control.kind == ControlKind::Text || control.kind == ControlKind::Icon
            || control.kind == ControlKind::GroupBox)
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Frames lie beneath the controls they surround.
        if (control.kind == ControlKind::GroupBox)
            widget->lower();
        // Each control is shown or hidden explicitly, so kHidden is the only thing that keeps a
        // widget hidden when the dialog appears.
        widget->setVisible(!Has(control.style, kHidden));
        // Reads back the policy just set, so only Edit and PushButton controls enter the chain.
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousTabStop != nullptr)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        // Stores a pointer into dialogTemplate.controls, not a copy.
        built.push_back({&control, widget});
    }
    return DialogControls(std::move(built), units);
}

}  // namespace platform
