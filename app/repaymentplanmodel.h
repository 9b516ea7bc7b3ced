// The repayment plan as a table model for the plan dialog: one row per month
// and a bold sums row at the end. Texts are made when a row is shown, so a plan
// of 999 months costs nothing until it scrolls into view.
#pragma once

#include <QAbstractTableModel>

#include "calc/repaymentplan.h"

namespace app {

class RepaymentPlanModel : public QAbstractTableModel {
public:
    // The plan must outlive the model.
    explicit RepaymentPlanModel(const calc::RepaymentPlan& plan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const calc::RepaymentPlan& m_plan;
};

}  // namespace app
