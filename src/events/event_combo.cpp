// The events combo's handlers and the dispatch of a choice.
#include "events/event_combo.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/make_current.h"
#include "events/event_lists.h"
#include "events/page_event_code.h"
#include "livecode/code_step.h"
#include "livecode/event_registry.h"
#include "livecode/event_writers.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>

namespace tarvel {
namespace {

using K = ComponentKind;

// The event's name as the item shows it, without the mark and the blanks:
// "单击鼠标" from "   单击鼠标" and from "√ 单击鼠标".
std::string bareEventName(std::string_view item) {
    static const std::string mark = gb("√");
    std::string_view name = item;
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.substr(0, mark.size()) == mark) name.remove_prefix(mark.size());
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

bool isSeparator(const std::string& item) { return item == publicEventsSeparator() || item == systemEventsSeparator(); }

void closeChoice(MainWindow& w) {
    if (DesignerWindow* d = w.designerWindow()) d->hide();
    CodeEditor* editor = w.HTML_代码编辑框;
    editor->resize(w.项目_高级选择夹->width() - 16, editor->height());
}

void choosePageEvent(MainWindow& w, const std::string& event) {
    globals().pageEventKey = pageComponentName() + "_" + event;
    writePageEventCode(w);
    fillPageEventList();
}

void chooseComponentEvent(ComponentKind kind, const std::string& owner, const std::string& event) {
    globals().kind(kind).eventKey = owner + "_" + event;
    runCodeStep({.rewrite = [kind, &owner](CodeMode mode) { writeEventCode(kind, mode, owner); },
                 .writeWhileStatic = true});
    fillComponentEventList(kind);
}

// The list's popup shows and hides; the wheel on the closed box chooses nothing.
class EventComboWatcher : public QObject {
public:
    EventComboWatcher(MainWindow& w, QComboBox& combo) : QObject(&combo), window_(w), combo_(combo) {
        combo.installEventFilter(this);
        combo.view()->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &combo_) return comboEvent(*event);
        if (event->type() == QEvent::Show) onEventComboListOpening();
        // A choice arrives right after the list hides; only then may the gate close unused.
        if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, &combo_, [this] { onEventComboListClosed(window_); });
        return false;
    }

private:
    bool comboEvent(const QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) onEventComboLeftPressed(window_);
            return false;
        case QEvent::FocusOut:
            // The list's own popup takes the focus for a while: that is no loss.
            if (static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason)
                onEventComboLostFocus(window_);
            return false;
        case QEvent::Wheel: return !combo_.view()->isVisible();
        default: return false;
        }
    }

    MainWindow& window_;
    QComboBox& combo_;
};

}  // namespace

void connectEventCombo(MainWindow& w) {
    QComboBox* combo = w.事件_组合框;
    new EventComboWatcher(w, *combo);
    QObject::connect(combo, &QComboBox::activated, &w, [&w](int position) { onEventComboItemSelected(w, position); });
}

void onEventComboListOpening() { globals().eventListOpened = true; }

void onEventComboListClosed(MainWindow& w) {
    Globals& g = globals();
    if (!g.eventListOpened) return;  // a choice closed it
    g.eventListOpened = false;
    setEventComboText(*w.事件_组合框, {});  // the list's highlight is no choice
}

void onEventComboItemSelected(MainWindow& w, int position) {
    Globals& g = globals();
    if (!g.eventListOpened) return;
    g.eventListOpened = false;
    QComboBox& combo = *w.事件_组合框;
    if (position < 0 || position >= combo.count()) return;
    const std::string item = toGb(combo.itemText(position));
    g.chosenEventItem = item;
    if (isSeparator(item)) {
        setEventComboText(combo, eventComboRestingText());
        return;
    }
    // The list shown is the current object's: the page's, or the current kind's.
    const std::optional<ComponentKind> kind = currentComponentKind();
    const std::string owner = kind ? g.currentComponentName : pageComponentName();
    recordChosenEvent(owner, position, item);
    const std::string event = bareEventName(item);
    if (!kind) choosePageEvent(w, event);
    else if (*kind == K::Label || *kind == K::RectBar) fillComponentEventList(*kind);  // recorded, no code
    else chooseComponentEvent(*kind, owner, event);
    if (kind != K::RectBar) closeChoice(w);
}

void onEventComboLeftPressed(MainWindow& w) { setEventComboText(*w.事件_组合框, {}); }

void onEventComboLostFocus(MainWindow& w) {
    setEventComboText(*w.事件_组合框, startPageShown(w) ? std::string() : eventComboRestingText());
}

}  // namespace tarvel
