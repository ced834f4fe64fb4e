// Hint list and palette widgets kept in step with their plain copies.
#include "editors/hint_list_widget.h"

#include "platform/code_editor.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"

#include <QListWidget>

namespace tarvel {

HintListModel readHintList(const QListWidget& list) {
    HintListModel m;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        m.items.push_back({toGb(item->text()), item->data(kHintPictureRole).toInt()});
    }
    m.visible = !list.isHidden();
    m.pos = list.pos();
    return m;
}

void writeHintList(QListWidget& list, const HintListModel& model) {
    if (readHintList(list).items != model.items) {
        const QSignalBlocker block(&list);
        list.clear();
        // The settings' text background lies behind every row, also rows listed later.
        const QVariant textBack = list.property(kHintTextBackProperty);
        for (const HintItem& i : model.items) {
            auto* item = new QListWidgetItem(fromGb(i.text), &list);
            item->setData(kHintPictureRole, i.picture);
            if (textBack.isValid()) item->setBackground(swatchColour(textBack.toUInt()));
        }
    }
    list.move(model.pos);
    list.setVisible(model.visible);
    if (model.visible) list.raise();
}

PaletteModel readPalette(const QWidget& palette) { return {!palette.isHidden(), palette.pos()}; }

void writePalette(QWidget& palette, const PaletteModel& model) {
    palette.move(model.pos);
    palette.setVisible(model.visible);
    if (model.visible) palette.raise();
}

QPoint caretPointFor(const CodeEditor& editor, const QWidget& target) {
    const int line = editor.lineOfPosition(editor.caretPos());
    const int height =
        static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    const QPoint global = editor.mapToGlobal(editor.caretPoint() + QPoint(0, height));
    const QWidget* parent = target.parentWidget();
    return parent ? parent->mapFromGlobal(global) : global;
}

}  // namespace tarvel
