// System beep.
#include "properties/beep.h"

#include <QApplication>

namespace tarvel {
namespace {
int gBeeps = 0;
}

void warningBeep() {
    ++gBeeps;
    QApplication::beep();
}

int beepCount() { return gBeeps; }

}  // namespace tarvel
