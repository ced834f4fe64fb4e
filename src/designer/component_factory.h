// Copies of live controls: Qt cannot clone a widget, so the factory makes a
// widget of the same class and copies the properties and handlers itself.
#pragma once

#include "core/component_kind.h"
#include "platform/controls.h"

class QObject;
class QWidget;

namespace tarvel {

// The window number of every control on the designer window.
constexpr int32_t kDesignerWindowNumber = 2;

// A new widget beside the source (same parent) with all its properties:
// geometry, texts, colours, fonts, check state, visibility, items, table
// shape and cells, dynamic properties but the handle and reference, and the
// same event handlers. Nullptr for a class the factory does not know.
QWidget* copyControl(const QWidget* source);

// The kind's template on the designer window copied into a new live
// component with a new window handle; a null reference without a designer.
ControlRef copyComponentTemplate(ComponentKind kind);
// Any live control copied the same way (paste).
ControlRef copyLiveControl(ControlRef source);

// While one lives, the copies of a source reuse what the first copy found:
// which of the source's properties a new widget of its class lacks, and
// their values. For many copies of unchanged sources in one go (an open).
class CopyBatch {
public:
    CopyBatch();
    ~CopyBatch();
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;

private:
    bool owner_;  // the outermost batch: an inner one shares its findings
};

// Gives a control an event handler that every copy made from it shares.
void addSharedHandler(QWidget* control, QObject* handler);

}  // namespace tarvel
