// The properties a live component carries beside its widget's own (tag,
// window handle) and the reading of its state for records and design lines.
#pragma once

#include "core/component_kind.h"
#include "core/component_state.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <string>

class QWidget;

namespace tarvel {

class CanvasTable;

// The tag: the component's number as GB2312 text ("" when unset).
std::string tagOf(const QWidget* widget);
void setTag(QWidget* widget, const std::string& tag);

// The number the kind's next drawn or pasted component takes, as its tag
// text; the counter moves on to it. One past the counter, unless that is past
// the largest int or a live component of the kind has it already (a loaded
// file may hold any number): then the next free one after it, going on from
// 1 after the largest.
std::string takeNextComponentNumber(ComponentKind kind);

// The numbers a batch of new components of one kind takes, each as
// takeNextComponentNumber gives it, with the kind's live tags read once.
class ComponentNumbers {
public:
    explicit ComponentNumbers(ComponentKind kind);
    std::string take();

private:
    ComponentKind kind_;
    QSet<QString> taken_;
};

// The window handle the factory gave the control (0 when none).
int32_t handleOf(const QWidget* widget);
void setHandle(QWidget* widget, int32_t handle);

// The text a user sees on the control (caption or edit text), GB2312 with CRLF.
std::string controlText(const QWidget* widget);
void setControlText(QWidget* widget, const std::string& gbText);

// An edit box becomes multi-line (every left press and every paste leaves it
// so), its text kept; any other widget is left alone.
void makeEditBoxMultiLine(QWidget* editBox);

// A combo box on the canvas lists the items of its item list's items text
// ("红|绿|"), the first one shown.
void showComboItems(QWidget* comboBox, const std::string& itemsText);

// Geometry relative to the canvas, visibility as set (not as shown: the
// designer window may be hidden), texts, and a table's grid.
ComponentState readComponentState(ComponentKind kind, const QWidget* widget);
// A table takes the shape and cells the state holds (a state of no rows
// keeps the grid's row height, of no columns its column width).
void showTableState(CanvasTable& grid, const ComponentState& state);

// The component's name, read back from its kind word and tag (radio buttons
// and check boxes: their caption).
std::string liveComponentName(ComponentKind kind, const QWidget* widget);

}  // namespace tarvel
