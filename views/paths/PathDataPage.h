// "Paths Data": asks for a range, computes its statistics, shows the two
// records of the range and lists the results raw or as frequency tables,
// sorted by any column on a click on its header.
#pragma once

#include "engine/PathStatistics.h"
#include "views/common/PageData.h"
#include "views/common/TabPage.h"

class CPathListModel;
class QProgressBar;
class QTreeView;

class CPathDataPage : public CTabPage {
    Q_OBJECT
public:
    explicit CPathDataPage(CPageData<CPathStatistics>& data);

    // Switches the list to mode nMode (CPathListModel's modes) and refills
    // the page.
    void SetListMode(int nMode);
    // Refills the six fields and the list from the statistics.
    void FillPage();

    QProgressBar* m_Progress = nullptr;  // control 1025
    QTreeView* m_List = nullptr;         // control 1002
    int m_nListMode = 0;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void OnCompute();
    void OnColumnClick(int nColumn);

private:
    CPathListModel* ListModel() const;
    QString ExportFileName() const;
    void FillFields();
    void FillList();
    void EmptyPage();
    void ShowSortIndicator();

    CPageData<CPathStatistics>& m_Data;
    CPathListModel* m_pModels[3] = {};  // one per list mode
};
