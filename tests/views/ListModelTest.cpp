// Every list model under Qt's model checker, which stops the program on the
// first broken rule: rows, columns, indexes, data, and the persistent
// indexes kept across resets and sorts.
#include "engine/PathStatistics.h"
#include "engine/SingleSequence.h"
#include "views/paths/PathListModel.h"
#include "views/single/SequenceListModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ETesterMode = QAbstractItemModelTester::FailureReportingMode;

// Fills the model in its mode from the statistics.
void Show(CPathListModel& model, const CPathStatistics& statistics)
{
    switch (model.Mode()) {
    case CPathListModel::LENGTH_FREQUENCY:
        model.ShowLengthFrequencies(statistics.LengthFrequencies(nullptr));
        break;
    case CPathListModel::MAX_FREQUENCY:
        model.ShowMaximumFrequencies(statistics.MaximumFrequencies(nullptr));
        break;
    default:
        model.ShowEntries();
        break;
    }
}

}  // namespace

TEST(ListModels, sequenceListKeepsTheRulesBeforeAndAfterCompute)
{
    auto pSequence = std::make_unique<CSingleSequence>();
    CSequenceListModel model(*pSequence);
    QAbstractItemModelTester tester(&model, ETesterMode::Fatal);
    model.Fill();
    EXPECT_EQ(0, model.rowCount());
    for (int64_t nStart : {int64_t{27}, int64_t{1}, int64_t{999999999999999999}}) {
        ASSERT_EQ(ESequenceResult::Ok, pSequence->Compute(nStart));
        model.Fill();
        EXPECT_EQ(pSequence->Count(), model.rowCount());
    }
}

TEST(ListModels, pathListsKeepTheRulesInEveryModeThroughComputeAndSort)
{
    auto pStatistics = std::make_unique<CPathStatistics>();
    for (int nMode : {CPathListModel::RAW_DATA, CPathListModel::LENGTH_FREQUENCY, CPathListModel::MAX_FREQUENCY}) {
        CPathListModel model(*pStatistics, nMode);
        QAbstractItemModelTester tester(&model, ETesterMode::Fatal);
        model.Clear();
        ASSERT_EQ(ERangeResult::Ok, pStatistics->Compute(1, 300, nullptr));
        Show(model, *pStatistics);
        ASSERT_GT(model.rowCount(), 1) << nMode;

        // A kept index follows its row through the sorts.
        const QPersistentModelIndex kept = model.index(model.rowCount() / 2, 1);
        const QString keptText = kept.data().toString();
        for (int nColumn = 0; nColumn < model.columnCount(); ++nColumn) {
            model.sort(nColumn, Qt::AscendingOrder);
            model.sort(nColumn, Qt::DescendingOrder);
            ASSERT_TRUE(kept.isValid());
            EXPECT_EQ(keptText, kept.data().toString()) << nMode << " column " << nColumn;
        }
        model.sort(model.columnCount(), Qt::AscendingOrder);  // no such column: nothing moves

        ASSERT_EQ(ERangeResult::Ok, pStatistics->Compute(5, 1, nullptr));
        Show(model, *pStatistics);
        EXPECT_EQ(0, model.rowCount()) << nMode;
        model.sort(0, Qt::AscendingOrder);
        model.Clear();
    }
}
