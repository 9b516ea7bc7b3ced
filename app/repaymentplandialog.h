// The "Tilgungsplan" dialog: for the main window's current inputs the legal
// effective rate beside the window's approximation, the annuity comparison and
// the repayment plan as a table with a sums row; it saves the plan as CSV,
// prints it through the print dialog (so printing to PDF works) and closes.
// With an invalid duration it says so instead of showing a table.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "app/planoverview.h"

class QPrinter;
class QPushButton;
class QTableView;

namespace platform {
class MessageBoxService;
}  // namespace platform

namespace app {

class RepaymentPlanModel;

struct PlanDialogServices {
    platform::MessageBoxService& messageBox;
    // The file to save the CSV to, empty when the user cancels; null: a file dialog.
    std::function<QString(QWidget* owner)> chooseCsvFile = {};
    // Sets the printer up, false when the user cancels; null: the print dialog.
    std::function<bool(QWidget* owner, QPrinter& printer)> setUpPrinter = {};
};

class RepaymentPlanDialog : public QDialog {
public:
    RepaymentPlanDialog(const std::string& betrag, const std::string& laufzeit, const std::string& jahreszins,
                        PlanDialogServices services, QWidget* parent = nullptr);
    ~RepaymentPlanDialog() override;

    // The table, null when there is none.
    QTableView* Table() const { return m_table; }

    // Writes the CSV file; a message box says so when it fails.
    bool SaveCsv(const QString& path);

    void OnSaveCsv();
    void OnPrint();

    QPushButton* SaveButton() const { return m_saveButton; }
    QPushButton* PrintButton() const { return m_printButton; }
    QPushButton* CloseButton() const { return m_closeButton; }

private:
    QWidget* CreateOverview();
    QWidget* CreateTable();

    PlanDialogServices m_services;
    std::optional<PlanFigures> m_figures;
    RepaymentPlanModel* m_model = nullptr;  // owned by the dialog
    QTableView* m_table = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

}  // namespace app
