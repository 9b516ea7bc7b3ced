// Turns a dialog template into widgets on a dialog: caption, window flags,
// font, a fixed client size, every control at its rectangle in the dialog
// font's units, with its text, styles, visibility, z-order and tab order.
// Statics, icons and group frames are transparent to the mouse, as on the
// system the templates come from, so clicks over them reach the dialog.
#pragma once

#include <QFont>
#include <QIcon>

#include <functional>
#include <vector>

#include "platform/dialogtemplate.h"
#include "platform/dialogunits.h"

class QDialog;
class QWidget;

namespace platform {

struct DialogBuildOptions {
    QFont font;
    // Makes the widget of a control whose standard widget does not fit; returning
    // nullptr keeps the standard one. The builder still places and styles it.
    std::function<QWidget*(const ControlTemplate& control, QWidget* parent)> createControl;
    // The image of an icon resource for ControlKind::Icon.
    std::function<QIcon(int iconId)> loadIcon;
};

struct BuiltControl {
    const ControlTemplate* control;
    QWidget* widget;  // owned by the dialog
};

class DialogControls {
public:
    DialogControls(std::vector<BuiltControl> controls, DialogUnits units);

    // The first control with the id, nullptr when there is none.
    QWidget* Find(int id) const;
    const std::vector<BuiltControl>& All() const { return m_controls; }
    const DialogUnits& Units() const { return m_units; }

private:
    std::vector<BuiltControl> m_controls;
    DialogUnits m_units;
};

// Standard widgets: Edit -> platform::EditField, PushButton -> QPushButton
// (never auto-default: the dialog decides what Enter does), Text -> QLabel
// (plain text), Icon -> QLabel with a 32 x 32 pixmap, GroupBox -> QGroupBox.
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate, const DialogBuildOptions& options);

}  // namespace platform
