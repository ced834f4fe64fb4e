// Property-by-property widget copies.
#include "designer/component_factory.h"

#include "designer/designer_window.h"
#include "designer/live_component.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>
#include <unordered_map>
#include <vector>

namespace tarvel {
namespace {

using Handlers = std::vector<QPointer<QObject>>;

std::unordered_map<const QWidget*, Handlers>& sharedHandlers() {
    static std::unordered_map<const QWidget*, Handlers> map;
    return map;
}

QWidget* newOfSameClass(const QWidget* source) {
    // Most derived first: QRadioButton and QCheckBox are QAbstractButtons, QLabel a QFrame.
    static const std::vector<std::pair<const QMetaObject*, std::function<QWidget*()>>> makers{
        {&QRadioButton::staticMetaObject, [] { return new QRadioButton; }},
        {&QCheckBox::staticMetaObject, [] { return new QCheckBox; }},
        {&QPushButton::staticMetaObject, [] { return new QPushButton; }},
        {&QLabel::staticMetaObject, [] { return new QLabel; }},
        {&QPlainTextEdit::staticMetaObject, [] { return new QPlainTextEdit; }},
        {&QTableWidget::staticMetaObject, [] { return new QTableWidget; }},
        {&QComboBox::staticMetaObject, [] { return new QComboBox; }},
        {&QFrame::staticMetaObject, [] { return new QFrame; }},
        {&QWidget::staticMetaObject, [] { return new QWidget; }},
    };
    for (const auto& [meta, make] : makers)
        if (source->metaObject() == meta) return make();
    return nullptr;
}

bool skipped(const char* name) {
    static const std::vector<QByteArray> names{"objectName", "visible", "pos", "size", "x", "y", "width", "height",
                                               "rect", "frameGeometry", "normalGeometry", "cursor", "windowTitle",
                                               "windowIcon", "windowIconText", "windowFilePath", "windowOpacity",
                                               "windowModified", "currentIndex", "currentText", "currentRow",
                                               "currentColumn", "pixmap"};
    for (const QByteArray& n : names)
        if (n == name) return true;
    return false;
}

// The properties a copy takes, per class, looked up once.
const std::vector<QMetaProperty>& copiedProperties(const QMetaObject* meta) {
    static std::unordered_map<const QMetaObject*, std::vector<QMetaProperty>> cache;
    auto [it, fresh] = cache.try_emplace(meta);
    if (fresh)
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.isWritable() && p.isStored() && !skipped(p.name())) it->second.push_back(p);
        }
    return it->second;
}

void copyMetaProperties(const QWidget* source, QWidget* copy) {
    for (const QMetaProperty& p : copiedProperties(source->metaObject())) {
        // A write of the value the new widget holds already only costs: a
        // table relays itself out at each.
        const QVariant value = p.read(source);
        if (p.read(copy) != value) p.write(copy, value);
    }
    for (const QByteArray& name : source->dynamicPropertyNames())
        if (name != "windowHandle" && name != "tarvelControlRef") copy->setProperty(name, source->property(name));
    if (source->testAttribute(Qt::WA_SetCursor)) copy->setCursor(source->cursor());
}

void copyTable(const QTableWidget* s, QTableWidget* c) {
    c->setRowCount(s->rowCount());
    c->setColumnCount(s->columnCount());
    c->horizontalHeader()->setVisible(!s->horizontalHeader()->isHidden());
    c->verticalHeader()->setVisible(!s->verticalHeader()->isHidden());
    c->verticalHeader()->setDefaultSectionSize(s->verticalHeader()->defaultSectionSize());
    c->horizontalHeader()->setDefaultSectionSize(s->horizontalHeader()->defaultSectionSize());
    for (int r = 0; r < s->rowCount(); ++r) c->setRowHeight(r, s->rowHeight(r));
    for (int col = 0; col < s->columnCount(); ++col) c->setColumnWidth(col, s->columnWidth(col));
    for (int r = 0; r < s->rowCount(); ++r)
        for (int col = 0; col < s->columnCount(); ++col)
            if (const QTableWidgetItem* item = s->item(r, col)) c->setItem(r, col, item->clone());
}

void copyClassParts(const QWidget* source, QWidget* copy) {
    if (auto* s = qobject_cast<const QComboBox*>(source)) {
        auto* c = static_cast<QComboBox*>(copy);
        for (int i = 0; i < s->count(); ++i) c->addItem(s->itemIcon(i), s->itemText(i), s->itemData(i));
        c->setCurrentIndex(s->currentIndex());
        if (s->isEditable()) c->setEditText(s->currentText());
    } else if (auto* s = qobject_cast<const QTableWidget*>(source)) {
        copyTable(s, static_cast<QTableWidget*>(copy));
    } else if (auto* s = qobject_cast<const QLabel*>(source)) {
        // A label holds a picture or a text: setting one clears the other.
        auto* c = static_cast<QLabel*>(copy);
        if (!s->pixmap().isNull()) c->setPixmap(s->pixmap());
        else c->setText(s->text());
    } else if (auto* s = qobject_cast<const QPlainTextEdit*>(source)) {
        static_cast<QPlainTextEdit*>(copy)->setPlainText(s->toPlainText());
    }
}

}  // namespace

void addSharedHandler(QWidget* control, QObject* handler) {
    control->installEventFilter(handler);
    auto& map = sharedHandlers();
    if (map.find(control) == map.end())
        QObject::connect(control, &QObject::destroyed, [control] { sharedHandlers().erase(control); });
    map[control].push_back(handler);
}

QWidget* copyControl(const QWidget* source) {
    if (!source) return nullptr;
    QWidget* copy = newOfSameClass(source);
    if (!copy) return nullptr;
    copy->setParent(source->parentWidget());
    // Before "checked" is copied, so no sibling is unchecked by it.
    if (auto* radio = qobject_cast<const QRadioButton*>(source))
        static_cast<QRadioButton*>(copy)->setAutoExclusive(radio->autoExclusive());
    copyMetaProperties(source, copy);
    copyClassParts(source, copy);
    copy->setGeometry(source->geometry());
    copy->setHidden(source->isHidden());
    const auto it = sharedHandlers().find(source);
    if (it != sharedHandlers().end()) {
        const Handlers handlers = it->second;
        for (const QPointer<QObject>& h : handlers)
            if (h) addSharedHandler(copy, h);
    }
    return copy;
}

ControlRef copyLiveControl(ControlRef source) {
    QWidget* copy = copyControl(controlWidget(source));
    if (!copy) return {};
    setHandle(copy, newWindowHandle());
    return registerControl(copy, kDesignerWindowNumber);
}

ControlRef copyComponentTemplate(ComponentKind kind) {
    DesignerWindow* designer = DesignerWindow::instance();
    if (!designer) return {};
    return copyLiveControl(controlRefOf(designer->templateOf(kind)));
}

}  // namespace tarvel
