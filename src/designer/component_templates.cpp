// One widget class and look per kind.
#include "designer/component_templates.h"

#include "designer/canvas_table.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvel {
namespace {

QLabel* framedLabel(const char* text, const char* style) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setStyleSheet(QString::fromUtf8(style));
    return l;
}

CanvasTable* grid() {
    auto* t = new CanvasTable(4, 2);
    t->setDefaultRowHeight(20);
    t->setDefaultColumnWidth(60);
    return t;
}

QWidget* makeWidget(ComponentKind kind) {
    using K = ComponentKind;
    switch (kind) {
    case K::Label: return framedLabel("标签", "");
    case K::Button: return new QPushButton(QString::fromUtf8("按钮"));
    case K::EditBox: {
        auto* e = new QPlainTextEdit;
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        return e;
    }
    case K::PictureBox: {
        QLabel* l = framedLabel("", "background:#f0f0f0; border:1px solid #808080;");
        l->setScaledContents(true);
        return l;
    }
    case K::Table: return grid();
    case K::RadioButton: {
        auto* r = new QRadioButton(QString::fromUtf8("单选框"));
        r->setAutoExclusive(false);  // every radio button keeps its own state
        return r;
    }
    case K::CheckBox: return new QCheckBox(QString::fromUtf8("选择框"));
    case K::ComboBox: return new QComboBox;
    case K::Player: {
        // A label takes no focus; a player must, as the arrow keys nudge it
        // on their release like the other focusable kinds.
        QLabel* l = framedLabel("", "background:#202020; border:1px solid #000000;");
        l->setFocusPolicy(Qt::StrongFocus);
        return l;
    }
    case K::TextBlock: return new QPlainTextEdit;
    case K::RectBar: return framedLabel("", "background:#FFFFFF; border:1px solid #c0c0c0;");
    }
    return new QWidget;
}

}  // namespace

QWidget* makeComponentTemplate(ComponentKind kind, QWidget* canvas) {
    const KindInfo& info = kindInfo(kind);
    QWidget* w = makeWidget(kind);
    w->setParent(canvas);
    w->setObjectName(QString::fromUtf8(info.templateName));
    const CanvasRect& r = info.templateGeometry;
    w->setGeometry(r.left, r.top, r.width, r.height);
    return w;
}

}  // namespace tarvel
