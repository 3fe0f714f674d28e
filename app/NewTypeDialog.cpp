/*
 * Builds a fixed-size dialog that shows the given names in a list, with OK and Cancel stacked to
 * its right. The label's mnemonic moves focus to the list, and double-clicking an item accepts at
 * once. GetSelection reads the list's current row after the dialog closes.
 */
#include "app/NewTypeDialog.h"

#include "platform/dialogs/FixedFrame.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CNewTypeDialog::CNewTypeDialog(const QStringList& names, QWidget* pParent)
    : QDialog(pParent)
    , m_pList(new QListWidget)
{
    setWindowTitle(QStringLiteral("New"));
    m_pList->addItems(names);
    // Row 0 is preselected so that OK without a click picks the first name; with an empty names
    // list the current row stays -1.
    m_pList->setCurrentRow(0);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* pLabel = new QLabel(QStringLiteral("&New"));
    pLabel->setBuddy(m_pList);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(pLabel);
    pLeft->addWidget(m_pList);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft);
    pLayout->addWidget(pButtons);
    // As large as its list and buttons need, and no larger or smaller.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    SetFixedFrame(*this);
}

int CNewTypeDialog::GetSelection() const
{
    return m_pList->currentRow();
}
