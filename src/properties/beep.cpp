// The property grid's warning beep, counted.
#include "properties/beep.h"

#include "platform/shell.h"

namespace tarvel {
namespace {
int gBeeps = 0;
}

void warningBeep() {
    ++gBeeps;
    beep();
}

int beepCount() { return gBeeps; }

}  // namespace tarvel
