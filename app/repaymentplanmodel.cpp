/*
 * Presents a RepaymentPlan as a Qt table model: one row per plan row, a sums row at the end, and
 * five columns. Each text comes from PlanCellText or PlanSumText at the moment a view asks for it.
 * The model keeps only a reference to the plan.
 */
#include "app/repaymentplanmodel.h"

#include <QFont>

#include "app/planoverview.h"

namespace app {

RepaymentPlanModel::RepaymentPlanModel(const calc::RepaymentPlan& plan, QObject* parent)
    : QAbstractTableModel(parent), m_plan(plan)
{
}

int RepaymentPlanModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat, so no index has child rows. An empty plan shows no rows at all, not even
    // sums; otherwise a plan of 360 months gives 361 rows.
    if (parent.isValid() || m_plan.rows.empty())
        return 0;
    return static_cast<int>(m_plan.rows.size()) + 1;
}

int RepaymentPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPlanColumnCount;
}

QVariant RepaymentPlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // The row one past the last plan row is the sums row.
    const bool sums = row == m_plan.rows.size();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(sums ? PlanSumText(m_plan, index.column())
                                           : PlanCellText(m_plan, row, index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        // Only the sums row asks for a bold font. The other rows keep the view's font.
        if (sums) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant RepaymentPlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal header has titles, and only for the five columns.
    if (orientation != Qt::Horizontal || section < 0 || section >= kPlanColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kPlanColumnTitles[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

}  // namespace app
