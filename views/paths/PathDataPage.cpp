#include "views/paths/PathDataPage.h"

#include "platform/shell/MessageBox.h"
#include "platform/dialogs/ReadOnlyField.h"
#include "platform/shell/WaitCursor.h"
#include "res/resource.h"
#include "views/common/GroupedNumber.h"
#include "views/common/ListColumns.h"
#include "views/common/ListExport.h"
#include "views/paths/PathListModel.h"
#include "views/paths/PathSortState.h"
#include "views/common/ProgressBarReceiver.h"
#include "views/common/RangeDialog.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

namespace {

// The six fields of the records, emptied while nothing is computed.
constexpr int RECORD_FIELDS[]
    = {IDC_FIRST_EDIT, IDC_LAST_EDIT, IDC_MAXIMUM_EDIT, IDC_MAXIMUM_AT_EDIT, IDC_LENGTH_EDIT, IDC_LENGTH_AT_EDIT};

constexpr int MODE_BUTTONS[] = {IDC_RAW_DATA, IDC_LENGTH_FREQUENCY, IDC_MAX_FREQUENCY};

// Why the view refuses a range; empty when it takes it.
QString RefusalText(ERangeResult eResult)
{
    switch (eResult) {
    case ERangeResult::Ok:
        break;
    case ERangeResult::FirstBelowOne:
        return QStringLiteral("The first number must be 1 or more.");
    case ERangeResult::RangeTooWide:
        return CRangeDialog::RangeMessage(static_cast<int>(PATHS_MAX_RANGE));
    }
    return {};
}

}  // namespace

CPathDataPage::CPathDataPage(CPageData<CPathStatistics>& data)
    : CTabPage(IDD_PATH_DATA_PAGE)
    , m_Data(data)
{}

bool CPathDataPage::OnInitDialog()
{
    m_Progress = GetDlgItemAs<QProgressBar>(IDC_PROGRESS);
    m_List = GetDlgItemAs<QTreeView>(IDC_LIST);
    for (int nMode = 0; nMode < 3; ++nMode)
        m_pModels[nMode] = new CPathListModel(m_Data.m_Record, nMode, this);
    QHeaderView* pHeader = m_List->header();
    pHeader->setDefaultSectionSize(INITIAL_COLUMN_WIDTH);
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setSectionsClickable(true);
    connect(pHeader, &QHeaderView::sectionClicked, this, &CPathDataPage::OnColumnClick);
    CListExport::Install(*m_List, [this]() { return ExportFileName(); });
    ShowSortIndicator();
    connect(GetDlgItemAs<QPushButton>(IDC_COMPUTE), &QPushButton::clicked, this, &CPathDataPage::OnCompute);
    for (int nMode = 0; nMode < 3; ++nMode) {
        connect(GetDlgItemAs<QPushButton>(MODE_BUTTONS[nMode]), &QPushButton::clicked, this,
                [this, nMode]() { SetListMode(nMode); });
    }
    for (int nId : {IDC_FIRST_EDIT, IDC_LAST_EDIT, IDC_MAXIMUM_AT_EDIT, IDC_LENGTH_AT_EDIT})
        GrowFieldToFit(this, nId, WidestStartText());
    GrowFieldToFit(this, IDC_MAXIMUM_EDIT, WidestGroupedNumberText());
    SetListMode(CPathListModel::RAW_DATA);
    return true;
}

CPathListModel* CPathDataPage::ListModel() const
{
    return m_pModels[m_nListMode];
}

// The mode and the range, as "Raw Data 1-1000.csv".
QString CPathDataPage::ExportFileName() const
{
    static const char* const MODE_NAMES[] = {"Raw Data", "Length Frequency", "Max. Frequency"};
    const CPathStatistics& statistics = m_Data.m_Record;
    return QStringLiteral("%1 %2-%3.csv")
        .arg(QLatin1String(MODE_NAMES[m_nListMode]))
        .arg(statistics.First())
        .arg(statistics.Last());
}

void CPathDataPage::OnCompute()
{
    const CPathStatistics& statistics = m_Data.m_Record;
    CRangeDialog dialog(this);
    dialog.m_nMaxRange = static_cast<int>(PATHS_MAX_RANGE);
    dialog.m_strFirst = QString::number(statistics.First());
    dialog.m_strLast = QString::number(statistics.Last());
    // A range the view would refuse keeps the dialog open, as typed.
    dialog.m_fnCheckFirst
        = [](int64_t nFirst, int64_t nLast) { return RefusalText(CPathStatistics::Check(nFirst, nLast)); };
    if (dialog.DoModal() != IDOK)
        return;
    ERangeResult eResult;
    {
        CProgressBarReceiver progress(*m_Progress);
        eResult = m_Data.Compute(dialog.m_nFirst, dialog.m_nLast, &progress);
    }
    if (eResult == ERangeResult::Ok)
        SetListMode(CPathListModel::RAW_DATA);
    else  // the dialog refuses these first
        AfxMessageBox(RefusalText(eResult), EMessageIcon::Exclamation, this);
}

void CPathDataPage::SetListMode(int nMode)
{
    ListModel()->Clear();
    m_nListMode = nMode;
    for (int i = 0; i < 3; ++i)
        GetDlgItem(MODE_BUTTONS[i])->setEnabled(i != nMode);
    if (m_List->model() != ListModel()) {
        // The view makes a selection model for each model and keeps the old.
        QItemSelectionModel* pOldSelection = m_List->selectionModel();
        m_List->setModel(ListModel());
        delete pOldSelection;
    }
    FillPage();
}

void CPathDataPage::FillPage()
{
    const CWaitCursor wait;
    if (m_Data.m_Record.IsComputed()) {
        FillFields();
        FillList();
    } else {
        EmptyPage();
    }
    ShowSortIndicator();
}

void CPathDataPage::FillFields()
{
    const CPathStatistics& statistics = m_Data.m_Record;
    SetDlgItemText(IDC_FIRST_EDIT, QString::number(statistics.First()));
    SetDlgItemText(IDC_LAST_EDIT, QString::number(statistics.Last()));
    SetDlgItemText(IDC_MAXIMUM_EDIT, GroupedNumberText(statistics.RecordMaximum()));
    SetDlgItemText(IDC_MAXIMUM_AT_EDIT, QString::number(statistics.RecordMaximumAt()));
    SetDlgItemText(IDC_LENGTH_EDIT, QString::number(statistics.RecordLength()));
    SetDlgItemText(IDC_LENGTH_AT_EDIT, QString::number(statistics.RecordLengthAt()));
}

void CPathDataPage::FillList()
{
    const CPathStatistics& statistics = m_Data.m_Record;
    CPathListModel* pModel = ListModel();
    pModel->Clear();
    {
        CProgressBarReceiver progress(*m_Progress);
        switch (m_nListMode) {
        case CPathListModel::LENGTH_FREQUENCY:
            pModel->ShowLengthFrequencies(statistics.LengthFrequencies(&progress));
            break;
        case CPathListModel::MAX_FREQUENCY:
            pModel->ShowMaximumFrequencies(statistics.MaximumFrequencies(&progress));
            break;
        default:
            // The index of the last entry: counted from the entries, as Last -
            // First overflows for a Last far below First.
            progress.SetProgressEnd(statistics.EntryCount() - 1);
            pModel->ShowEntries();
            progress.SetProgressPos(statistics.EntryCount() - 1);
            break;
        }
    }
}

void CPathDataPage::EmptyPage()
{
    for (int nId : RECORD_FIELDS)
        SetDlgItemText(nId, QString());
    ListModel()->Clear();
}

void CPathDataPage::OnColumnClick(int nColumn)
{
    ListModel()->sort(nColumn, CPathSortState::Click(nColumn));
    ShowSortIndicator();
}

// The header shows the order the rows are in, or no arrow while they are in
// the order they were filled in. (The direction the next click sorts in is
// the state shared by every such list.)
void CPathDataPage::ShowSortIndicator()
{
    QHeaderView* pHeader = m_List->header();
    const CPathListModel* pModel = ListModel();
    pHeader->setSortIndicatorShown(pModel->SortedColumn() >= 0);
    pHeader->setSortIndicator(pModel->SortedColumn(), pModel->SortedOrder());
    // The indicator takes room beside the title.
    SizeColumnsToHeaderAndContents(*m_List);
}

void CPathDataPage::OnShowWindow(bool bShow)
{
    if (!bShow)
        return;
    PlaceInTab();
    if (!m_Data.m_Record.IsComputed())
        EmptyPage();
}

// The list and its group box follow the page's height; nothing else moves.
void CPathDataPage::OnSize(int, int)
{
    PlaceAndStretchResults();
}
