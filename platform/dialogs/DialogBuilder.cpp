// Widgets from dialog templates. Dialog units become pixels with the template
// font's base units: x = dlu * average width / 4, y = dlu * height / 8.
#include "platform/dialogs/DialogBuilder.h"

#include "platform/dialogs/DigitEdit.h"
#include "platform/dialogs/OwnerDrawButton.h"
#include "platform/dialogs/ReadOnlyField.h"
#include "platform/shell/ResourceIcons.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace {

QLabel* MakeLabel(const SControlTemplate& ctl)
{
    auto* label = new QLabel(QString::fromUtf8(ctl.pszText));
    Qt::Alignment align = Qt::AlignLeft;
    if (ctl.nStyle & CTL_RIGHT)
        align = Qt::AlignRight;
    else if (ctl.nStyle & CTL_CENTER)
        align = Qt::AlignHCenter;
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

QLineEdit* MakeEdit(const SControlTemplate& ctl)
{
    auto* edit = (ctl.nStyle & CTL_DIGITS) ? new CDigitEdit : new QLineEdit;
    if (ctl.nStyle & CTL_READONLY)
        MakeReadOnlyField(edit);
    edit->setText(QString::fromUtf8(ctl.pszText));
    return edit;
}

QTreeView* MakeListView(const SControlTemplate& ctl)
{
    auto* list = new QTreeView;
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setAllColumnsShowFocus(true);
    // Whole rows, which Shift and Ctrl extend, as in a list view without the
    // single-selection style; Ctrl+C copies the rows selected.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    if (!(ctl.nStyle & CTL_BORDER))
        list->setFrameShape(QFrame::NoFrame);
    return list;
}

QPushButton* MakeButton(const SControlTemplate& ctl)
{
    auto* button = new QPushButton(QString::fromUtf8(ctl.pszText));
    button->setAutoDefault(false);
    button->setDefault(ctl.eKind == EControlKind::DefPushButton);
    return button;
}

QProgressBar* MakeProgressBar()
{
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    return bar;
}

// A group box of a template only frames the controls around it: it is not
// their parent, and a template may list it after them. Clicks go through it
// to the controls below, as they do through a Windows group box.
QWidget* MakeGroupBox(const QString& text)
{
    auto* pGroup = new QGroupBox(text);
    pGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pGroup;
}

// A static icon shows the icon whose resource number is its text, at the
// size a Windows static icon takes.
QLabel* MakeIcon(const SControlTemplate& ctl)
{
    constexpr int ICON_PIXELS = 32;
    auto* pLabel = new QLabel;
    pLabel->setPixmap(AfxLoadIcon(QString::fromUtf8(ctl.pszText).toInt()).pixmap(ICON_PIXELS, ICON_PIXELS));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

QWidget* MakeOwnerDrawButton(const QString& text)
{
    auto* pButton = new COwnerDrawButton;
    pButton->setText(text);
    return pButton;
}

QWidget* MakeControl(const SControlTemplate& ctl)
{
    const QString text = QString::fromUtf8(ctl.pszText);
    switch (ctl.eKind) {
    case EControlKind::GroupBox:
        return MakeGroupBox(text);
    case EControlKind::PushButton:
    case EControlKind::DefPushButton:
        return MakeButton(ctl);
    case EControlKind::RadioButton:
        return new QRadioButton(text);
    case EControlKind::Label:
        return MakeLabel(ctl);
    case EControlKind::Edit:
        return MakeEdit(ctl);
    case EControlKind::ListView:
        return MakeListView(ctl);
    case EControlKind::TabControl:
        return new CTabCtrl;
    case EControlKind::ProgressBar:
        return MakeProgressBar();
    case EControlKind::OwnerDrawButton:
        return MakeOwnerDrawButton(text);
    case EControlKind::Icon:
        return MakeIcon(ctl);
    }
    return new QWidget;
}

void ApplyCommonStyle(QWidget* pControl, const SControlTemplate& ctl)
{
    if (ctl.nStyle & CTL_DISABLED)
        pControl->setEnabled(false);
    if (ctl.nStyle & CTL_NOFOCUS)
        pControl->setFocusPolicy(Qt::NoFocus);
    pControl->setVisible(!(ctl.nStyle & CTL_HIDDEN));
}

// The template's rectangle; a left-aligned label grows to the right when the
// substitute face needs more room than the designed one, so its text is
// never cut off.
QRect ControlRect(const QWidget* pControl, const SControlTemplate& ctl, const QSize& units)
{
    QRect rc = CDialogBuilder::MapDialogRect(units, ctl.x, ctl.y, ctl.cx, ctl.cy);
    const bool bLeftLabel = ctl.eKind == EControlKind::Label && !(ctl.nStyle & (CTL_RIGHT | CTL_CENTER));
    if (bLeftLabel)
        rc.setWidth(qMax(rc.width(), pControl->sizeHint().width()));
    return rc;
}

}  // namespace

QFont CDialogBuilder::TemplateFont(const SDialogTemplate& tmpl)
{
    QFont font(QString::fromUtf8(tmpl.pszFontFace), tmpl.nPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize CDialogBuilder::TemplateSize(const SDialogTemplate& tmpl)
{
    return MapDialogRect(BaseUnits(TemplateFont(tmpl)), 0, 0, tmpl.cx, tmpl.cy).size();
}

void CDialogBuilder::Build(const SDialogTemplate& tmpl, QWidget* pHost)
{
    const QFont font = TemplateFont(tmpl);
    pHost->setFont(font);
    const QSize units = BaseUnits(font);
    pHost->resize(TemplateSize(tmpl));
    for (const SControlTemplate& ctl : tmpl.controls) {
        QWidget* pControl = MakeControl(ctl);
        pControl->setParent(pHost);
        SetControlId(pControl, ctl.nId);
        if (ctl.nId != IDC_STATIC)
            pControl->setObjectName(CDialogControls::ControlName(ctl.nId));
        pControl->setGeometry(ControlRect(pControl, ctl, units));
        SetTemplateRect(pControl, pControl->geometry());
        ApplyCommonStyle(pControl, ctl);
    }
}
