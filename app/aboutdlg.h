// CAboutDlg, the about box (template 100): the icon, the version line, the
// credits and the maker's address, closed by its OK button, Enter or Escape.
#pragma once

#include <QDialog>

namespace app {

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace app
