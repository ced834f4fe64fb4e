// Tool arming from the component box's entries and list.
#include "designer/component_box.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/text.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidget>

namespace tarvel {
namespace {

ComponentBox* gInstance = nullptr;

template <typename T>
T* child(QWidget* box, const QString& name) {
    return box->findChild<T*>(name);
}

void armCanvas() {
    if (DesignerWindow* d = DesignerWindow::instance()) d->窗口画板->setCursor(Qt::CrossCursor);
    globals().toolArmed = true;
}

}  // namespace

void setPressedLook(QLabel* label, bool pressed) {
    if (label) label->setFrameStyle(QFrame::Panel | (pressed ? QFrame::Sunken : QFrame::Raised));
}

bool hasPressedLook(const QLabel* label) { return label && label->frameShadow() == QFrame::Sunken; }

ComponentBox::ComponentBox(QWidget* groupBox) : QObject(groupBox) {
    gInstance = this;
    for (const KindInfo& k : kindTable()) {
        QLabel* e = child<QLabel>(groupBox, QString::fromUtf8("系统伪标签%1").arg(k.boxEntry));
        entries_[kindIndex(k.kind)] = e;
        if (e) e->installEventFilter(this);
    }
    buttonMode_ = child<QLabel>(groupBox, QString::fromUtf8("按钮模式_标签"));
    listMode_ = child<QLabel>(groupBox, QString::fromUtf8("列表模式_标签"));
    list_ = child<QTreeWidget>(groupBox, QString::fromUtf8("超级列表框_组件列表"));
    for (QLabel* l : {buttonMode_, listMode_})
        if (l) l->installEventFilter(this);
    if (list_) connect(list_, &QTreeWidget::itemClicked, this, [this] { onComponentListItemChosen(); });
}

ComponentBox::~ComponentBox() {
    if (gInstance == this) gInstance = nullptr;
}

ComponentBox* ComponentBox::instance() { return gInstance; }

bool ComponentBox::isPressed(ComponentKind kind) const { return hasPressedLook(entry(kind)); }

std::optional<ComponentKind> ComponentBox::pressedKind() const {
    for (const ComponentKind k : boxOrder())
        if (isPressed(k)) return k;
    return std::nullopt;
}

bool ComponentBox::allNormal() const {
    for (QLabel* e : entries_)
        if (e && e->frameShadow() != QFrame::Raised) return false;
    return true;
}

void ComponentBox::resetEntries() {
    for (QLabel* e : entries_) setPressedLook(e, false);
}

bool ComponentBox::isListMode() const { return list_ && !list_->isHidden(); }

void ComponentBox::onToolLeftPressed(ComponentKind kind) {
    DesignerWindow* designer = DesignerWindow::instance();
    if (!designer || !designer->isVisible()) return;
    setPressedLook(entry(kind), true);
    for (const KindInfo& k : kindTable())
        if (k.kind != kind) setPressedLook(entry(k.kind), false);
    QToolTip::showText(QCursor::pos(), fromGb(kindWord(kind)));
    armCanvas();
}

void ComponentBox::onListModeLabelLeftPressed() {
    if (list_) {
        list_->show();
        list_->raise();
    }
    setPressedLook(buttonMode_, false);
    setPressedLook(listMode_, true);
}

void ComponentBox::onButtonModeLabelLeftPressed() {
    if (list_) list_->hide();
    setPressedLook(buttonMode_, true);
    setPressedLook(listMode_, false);
}

void ComponentBox::onComponentListItemChosen() {
    const QTreeWidgetItem* item = list_ ? list_->currentItem() : nullptr;
    globals().chosenComponentKind = item ? toGb(item->text(0)) : std::string();
    armCanvas();
}

bool ComponentBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (watched == listMode_) onListModeLabelLeftPressed();
    else if (watched == buttonMode_) onButtonModeLabelLeftPressed();
    for (const KindInfo& k : kindTable())
        if (watched == entry(k.kind)) onToolLeftPressed(k.kind);
    return false;
}

}  // namespace tarvel
