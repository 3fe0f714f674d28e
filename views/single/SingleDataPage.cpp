/*
 * Runs the single sequence data page. OnCompute asks for a start, and the record computes its
 * sequence. FillPage then refills the list model, the three fields and, once computed, selects the
 * maximum's row. RefusalText supplies one wording both to the dialog's check and to the message
 * shown after a failed Compute.
 */
#include "views/single/SingleDataPage.h"

#include "engine/SingleSequence.h"
#include "platform/shell/MessageBox.h"
#include "platform/dialogs/ReadOnlyField.h"
#include "res/resource.h"
#include "views/common/GroupedNumber.h"
#include "views/common/ListColumns.h"
#include "views/common/ListExport.h"
#include "views/single/StartNumberDialog.h"

#include <QPushButton>
#include <QTreeView>

namespace {

// Why the view refuses a start; empty when it takes it.
QString RefusalText(ESequenceResult eResult, int64_t nStart)
{
    // Empty text means accepted; the dialog's check treats it as a pass.
    if (eResult == ESequenceResult::Ok)
        return {};
    if (eResult == ESequenceResult::StartBelowOne)
        return QStringLiteral("The start number must be 1 or more.");
    // Any result other than Ok or StartBelowOne is reported as exceeding the capacity.
    return QStringLiteral("The sequence of %1 has more than %2 values and cannot be listed.")
        .arg(nStart)
        .arg(SEQUENCE_CAPACITY);
}

}  // namespace

CSingleDataPage::CSingleDataPage(CPageData<CSingleSequence>& data)
    : CTabPage(IDD_SINGLE_DATA_PAGE)
    , m_Data(data)
{}

bool CSingleDataPage::OnInitDialog()
{
    CTabPage::OnInitDialog();
    m_List = GetDlgItemAs<QTreeView>(IDC_LIST);
    m_pModel = new CSequenceListModel(m_Data.m_Record, this);
    m_List->setModel(m_pModel);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    SetColumnWidths(*m_List, INITIAL_COLUMN_WIDTH);
    // The export file name is built when the export runs, so it carries the current start number.
    CListExport::Install(*m_List, [this]() { return QStringLiteral("Sequence %1.csv").arg(m_Data.m_Record.Start()); });
    GrowFieldToFit(this, IDC_START_EDIT, WidestStartText());
    GrowFieldToFit(this, IDC_MAXIMUM_EDIT, WidestGroupedNumberText());
    connect(GetDlgItemAs<QPushButton>(IDC_COMPUTE), &QPushButton::clicked, this, &CSingleDataPage::OnCompute);
    FillPage();
    return true;
}

void CSingleDataPage::OnCompute()
{
    CStartNumberDialog dlg(this);
    dlg.m_strStart = QString::number(m_Data.m_Record.Start());
    // A start the view would refuse keeps the dialog open, as typed.
    dlg.m_fnCheckStart = [](int64_t nStart) { return RefusalText(CSingleSequence::Check(nStart), nStart); };
    if (dlg.DoModal() != IDOK)
        return;
    const int64_t nStart = dlg.m_nStart;
    const ESequenceResult eResult = m_Data.Compute(nStart);
    // On a refusal the page is not refilled.
    if (eResult != ESequenceResult::Ok) {
        AfxMessageBox(RefusalText(eResult, nStart), EMessageIcon::Exclamation, this);
        return;
    }
    FillPage();
}

void CSingleDataPage::FillPage()
{
    // FillPage can be called before OnInitDialog creates the model; it then does nothing.
    if (m_pModel == nullptr)
        return;
    m_pModel->Fill();
    FillFields();
    // Without a computed record there is no maximum row to select and no content to size the
    // columns by.
    if (!m_Data.m_Record.IsComputed())
        return;
    ShowMaximumRow();
    SizeColumnsToHeaderAndContents(*m_List);
}

void CSingleDataPage::FillFields()
{
    const CSingleSequence& sequence = m_Data.m_Record;
    if (!sequence.IsComputed()) {
        for (int nId : {IDC_START_EDIT, IDC_LENGTH_EDIT, IDC_MAXIMUM_EDIT})
            SetDlgItemText(nId, QString());
        return;
    }
    SetDlgItemText(IDC_START_EDIT, QString::number(sequence.Start()));
    SetDlgItemText(IDC_LENGTH_EDIT, QString::number(static_cast<uint32_t>(sequence.Length())));
    SetDlgItemText(IDC_MAXIMUM_EDIT, GroupedNumberText(sequence.Max()));
}

void CSingleDataPage::ShowMaximumRow()
{
    // The row index is the step of the maximum; Rows makes the whole row selected and current.
    const QModelIndex index = m_pModel->index(m_Data.m_Record.MaxStep(), 0);
    m_List->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_List->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void CSingleDataPage::OnShowWindow(bool bShow)
{
    if (!bShow)
        return;
    // The page is refilled each time it becomes visible, so it shows the record as it stands then.
    PlaceInTab();
    FillPage();
}

void CSingleDataPage::OnSize(int, int)
{
    PlaceAndStretchResults();
}
