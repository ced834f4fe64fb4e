// Property-by-property widget copies.
#include "designer/component_factory.h"

#include "designer/canvas_table.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/viewport_ground.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace tarvel {
namespace {

using Handlers = std::vector<QPointer<QObject>>;

std::unordered_map<const QWidget*, Handlers>& sharedHandlers() {
    static std::unordered_map<const QWidget*, Handlers> map;
    return map;
}

// Made as a child of the parent at once: a widget made top-level and then
// reparented costs a second round of set-up.
QWidget* newOfSameClass(const QWidget* source, QWidget* parent) {
    // Most derived first: QRadioButton and QCheckBox are QAbstractButtons, QLabel a QFrame.
    static const std::vector<std::pair<const QMetaObject*, std::function<QWidget*(QWidget*)>>> makers{
        {&QRadioButton::staticMetaObject, [](QWidget* p) { return new QRadioButton(p); }},
        {&QCheckBox::staticMetaObject, [](QWidget* p) { return new QCheckBox(p); }},
        {&QPushButton::staticMetaObject, [](QWidget* p) { return new QPushButton(p); }},
        {&QLabel::staticMetaObject, [](QWidget* p) { return new QLabel(p); }},
        {&QPlainTextEdit::staticMetaObject, [](QWidget* p) { return new QPlainTextEdit(p); }},
        {&CanvasTable::staticMetaObject, [](QWidget* p) { return new CanvasTable(p); }},
        {&QComboBox::staticMetaObject, [](QWidget* p) { return new QComboBox(p); }},
        {&QFrame::staticMetaObject, [](QWidget* p) { return new QFrame(p); }},
        {&QWidget::staticMetaObject, [](QWidget* p) { return new QWidget(p); }},
    };
    for (const auto& [meta, make] : makers)
        if (source->metaObject() == meta) return make(parent);
    return nullptr;
}

bool named(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(n, name) == 0) return true;
    return false;
}

bool skipped(const char* name) {
    return named(name, {"objectName", "visible", "pos", "size", "x", "y", "width", "height", "rect", "frameGeometry",
                        "normalGeometry", "cursor", "windowTitle", "windowIcon", "windowIconText", "windowFilePath",
                        "windowOpacity", "windowModified", "currentIndex", "currentText", "currentRow",
                        "currentColumn", "pixmap"});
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

struct PropertyWrite {
    QMetaProperty property;
    QVariant value;
};
using PropertyWrites = std::vector<PropertyWrite>;

// The writes found for each source while a CopyBatch lives; null otherwise.
std::unordered_map<const QWidget*, PropertyWrites>*& batchWrites() {
    static std::unordered_map<const QWidget*, PropertyWrites>* writes = nullptr;
    return writes;
}

// Writes the source's properties the copy lacks and gives them. A write of
// the value the new widget holds already only costs: a table relays itself
// out at each, a combo box builds its popup view.
PropertyWrites writeDifferingProperties(const QWidget* source, QWidget* copy) {
    PropertyWrites written;
    for (const QMetaProperty& p : copiedProperties(source->metaObject())) {
        QVariant value = p.read(source);
        if (p.read(copy) == value) continue;
        p.write(copy, value);
        written.push_back({p, std::move(value)});
    }
    return written;
}

void copyMetaProperties(const QWidget* source, QWidget* copy) {
    auto* batch = batchWrites();
    if (!batch) {
        writeDifferingProperties(source, copy);
    } else if (const auto known = batch->find(source); known != batch->end()) {
        // Every new widget of the class starts alike, so it lacks what the first did.
        for (const PropertyWrite& w : known->second) w.property.write(copy, w.value);
    } else {
        batch->emplace(source, writeDifferingProperties(source, copy));
    }
    for (const QByteArray& name : source->dynamicPropertyNames())
        if (name != "windowHandle" && name != "tarvelControlRef") copy->setProperty(name, source->property(name));
    if (source->testAttribute(Qt::WA_SetCursor)) copy->setCursor(source->cursor());
}

void copyTable(const CanvasTable* s, CanvasTable* c) {
    c->setDefaultRowHeight(s->defaultRowHeight());
    c->setDefaultColumnWidth(s->defaultColumnWidth());
    c->setRowCount(s->rowCount());
    c->setColumnCount(s->columnCount());
    for (int r = 0; r < s->rowCount(); ++r) c->setRowHeight(r, s->rowHeight(r));
    for (int col = 0; col < s->columnCount(); ++col) c->setColumnWidth(col, s->columnWidth(col));
    for (int r = 0; r < s->rowCount(); ++r)
        for (int col = 0; col < s->columnCount(); ++col) c->setText(r, col, s->text(r, col));
}

void copyClassParts(const QWidget* source, QWidget* copy) {
    if (auto* s = qobject_cast<const QComboBox*>(source)) {
        auto* c = static_cast<QComboBox*>(copy);
        for (int i = 0; i < s->count(); ++i) c->addItem(s->itemIcon(i), s->itemText(i), s->itemData(i));
        c->setCurrentIndex(s->currentIndex());
        if (s->isEditable()) c->setEditText(s->currentText());
    } else if (auto* s = qobject_cast<const CanvasTable*>(source)) {
        copyTable(s, static_cast<CanvasTable*>(copy));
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

CopyBatch::CopyBatch() : owner_(!batchWrites()) {
    if (owner_) batchWrites() = new std::unordered_map<const QWidget*, PropertyWrites>;
}

CopyBatch::~CopyBatch() {
    if (!owner_) return;
    delete batchWrites();
    batchWrites() = nullptr;
}

void addSharedHandler(QWidget* control, QObject* handler) {
    control->installEventFilter(handler);
    auto& map = sharedHandlers();
    if (map.find(control) == map.end())
        QObject::connect(control, &QObject::destroyed, [control] { sharedHandlers().erase(control); });
    map[control].push_back(handler);
}

QWidget* copyControl(const QWidget* source) {
    if (!source) return nullptr;
    QWidget* copy = newOfSameClass(source, source->parentWidget());
    if (!copy) return nullptr;
    // Before "checked" is copied, so no sibling is unchecked by it.
    if (auto* radio = qobject_cast<const QRadioButton*>(source))
        static_cast<QRadioButton*>(copy)->setAutoExclusive(radio->autoExclusive());
    copyMetaProperties(source, copy);
    copyClassParts(source, copy);
    paintGroundInViewport(copy);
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
