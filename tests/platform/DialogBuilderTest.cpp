// Widgets built from templates: dialog units to pixels, finding controls by
// number, styles; and the tab control's two notifications.
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

TEST(DialogBuilder, dialogUnitsScaleWithTheBaseUnits)
{
    const QSize units(6, 13);
    // With base units 6 by 13, x = 2*6/4 = 3 and y = 4*13/8 = 6.5, giving 6. Width is 60*6/4 = 90,
    // and height is 14*13/8 = 22.75, giving 22: fractions are cut down, not rounded.
    EXPECT_EQ(QRect(3, 6, 90, 22), CDialogBuilder::MapDialogRect(units, 2, 4, 60, 14));
    EXPECT_EQ(QRect(0, 0, 0, 0), CDialogBuilder::MapDialogRect(units, 0, 0, 0, 0));
}

TEST(DialogBuilder, buildsEveryControlWhereTheTemplatePutsIt)
{
    const SDialogTemplate* pTemplate = FindDialogTemplate(IDD_PATH_DATA_PAGE);
    ASSERT_NE(nullptr, pTemplate);
    QWidget host;
    CDialogBuilder::Build(*pTemplate, &host);
    const QSize units = CDialogBuilder::BaseUnits(host.font());
    // The host takes the template's own size in dialog units, mapped with the base units of the
    // host's font.
    EXPECT_EQ(CDialogBuilder::MapDialogRect(units, 0, 0, 335, 155).size(), host.size());
    for (const SControlTemplate& ctl : pTemplate->controls) {
        // Controls with IDC_STATIC are not looked up by number.
        if (ctl.nId == IDC_STATIC)
            continue;
        QWidget* pControl = CDialogBuilder::FindControl(&host, ctl.nId);
        ASSERT_NE(nullptr, pControl) << ctl.nId;
        // Geometry must equal the mapped rectangle exactly, so nothing may move or resize a
        // control after Build.
        EXPECT_EQ(CDialogBuilder::MapDialogRect(units, ctl.x, ctl.y, ctl.cx, ctl.cy), pControl->geometry());
        EXPECT_EQ(ctl.nId, CDialogBuilder::ControlId(pControl));
    }
    EXPECT_TRUE(qobject_cast<QLineEdit*>(CDialogBuilder::FindControl(&host, IDC_FIRST_EDIT))->isReadOnly());
    EXPECT_TRUE(CDialogBuilder::FindControl(&host, IDC_PROGRESS)->isHidden());
    // An id that no control carries gives nullptr.
    EXPECT_EQ(nullptr, CDialogBuilder::FindControl(&host, 4242));
}

// The record search form lists its "Start & Stop Computing" group box after
// the two buttons it frames: a click on a button must still reach the button.
TEST(DialogBuilder, clicksGoThroughGroupBoxesToTheControlsTheyFrame)
{
    const SDialogTemplate* pTemplate = FindDialogTemplate(IDD_MAXIMA_VIEW);
    ASSERT_NE(nullptr, pTemplate);
    QWidget host;
    CDialogBuilder::Build(*pTemplate, &host);
    for (int nId : {IDC_START, IDC_STOP, IDC_FIRST_EDIT, IDC_PROGRESS}) {
        QWidget* pControl = CDialogBuilder::FindControl(&host, nId);
        ASSERT_NE(nullptr, pControl) << nId;
        // The progress bar starts hidden, and childAt passes over hidden widgets. childAt returns
        // the topmost child under the point, so a group box stacked above a button would be
        // returned instead of it.
        pControl->setVisible(true);
        EXPECT_EQ(pControl, host.childAt(pControl->geometry().center())) << nId;
    }
}

TEST(DialogBuilder, disabledControlsStartDisabled)
{
    QWidget host;
    // The template is dereferenced unchecked here; the previous test already asserts that it
    // exists.
    CDialogBuilder::Build(*FindDialogTemplate(IDD_MAXIMA_VIEW), &host);
    EXPECT_TRUE(CDialogBuilder::FindControl(&host, IDC_START)->isEnabled());
    EXPECT_FALSE(CDialogBuilder::FindControl(&host, IDC_STOP)->isEnabled());
}

TEST(TabCtrl, changingSeesTheOldItemAndChangeTheNew)
{
    CTabCtrl tab;
    QWidget first;
    QWidget second;
    tab.InsertItem(0, "One", &first);
    tab.InsertItem(1, "Two", &second);
    std::vector<std::pair<std::string, QWidget*>> events;
    // SelChanging must fire while GetCurSel still gives the old tab, and SelChange must fire after
    // the new one is current. Each handler records the page it sees at that moment.
    QObject::connect(&tab, &CTabCtrl::SelChanging,
                     [&]() { events.emplace_back("changing", tab.GetItemParam(tab.GetCurSel())); });
    QObject::connect(&tab, &CTabCtrl::SelChange,
                     [&]() { events.emplace_back("change", tab.GetItemParam(tab.GetCurSel())); });
    // Changing the tab bar's index directly stands in for a user's click, which is what raises the
    // notifications.
    tab.TabBar()->setCurrentIndex(1);
    const std::vector<std::pair<std::string, QWidget*>> expected{{"changing", &first}, {"change", &second}};
    EXPECT_EQ(expected, events);
}

TEST(TabCtrl, insertingAndSelectingInCodeNotifiesNobody)
{
    CTabCtrl tab;
    int nNotes = 0;
    QObject::connect(&tab, &CTabCtrl::SelChange, [&]() { ++nNotes; });
    QWidget page;
    tab.InsertItem(0, "One", &page);
    // A null page is accepted, and GetItemParam gives nullptr both for it and for an index with no
    // tab, such as 5.
    tab.InsertItem(1, "Two", nullptr);
    tab.SetCurSel(1);
    EXPECT_EQ(0, nNotes);
    EXPECT_EQ(1, tab.GetCurSel());
    EXPECT_EQ(&page, tab.GetItemParam(0));
    EXPECT_EQ(nullptr, tab.GetItemParam(5));
}

TEST(DialogBuilder, leftLabelsGrowToTheirTextOthersKeepTheTemplateWidth)
{
    // Both labels are 10 dialog units wide with text far longer than that. The only difference is
    // CTL_RIGHT on the second.
    static constexpr SControlTemplate CONTROLS[] = {
        {IDC_STATIC, EControlKind::Label, "A label far longer than its box", 2, 2, 10, 8, CTL_NONE},
        {IDC_ELAPSED_TEXT, EControlKind::Label, "A right-aligned text, also long", 2, 12, 10, 8, CTL_RIGHT},
    };
    const SDialogTemplate tmpl{1, "", 0, 0, 100, 30, DLG_CHILD, "MS Sans Serif", 8, CONTROLS};
    QWidget host;
    CDialogBuilder::Build(tmpl, &host);
    const QSize units = CDialogBuilder::BaseUnits(host.font());
    const int nTemplateWidth = CDialogBuilder::MapDialogRect(units, 0, 0, 10, 8).width();
    // findChildren is taken to return the labels in creation order, so index 0 is the left-aligned
    // one.
    const QList<QLabel*> labels = host.findChildren<QLabel*>();
    ASSERT_EQ(2, labels.size());
    EXPECT_GE(labels[0]->width(), labels[0]->sizeHint().width());
    EXPECT_EQ(nTemplateWidth, labels[1]->width());
}
