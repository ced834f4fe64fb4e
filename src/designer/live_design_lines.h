// The design-line builders over the live model: the kind's control list,
// records and item lists as they stand.
#pragma once

#include "core/design_line.h"

namespace tarvel {

// A whole kind from the live model: reads every control of the kind's list,
// the mode anew per control, and leaves the lines in the kind's scratch array.
DesignLines buildDesignLines(ComponentKind kind);
DesignLines buildLabelDesignLines();
DesignLines buildButtonDesignLines();
DesignLines buildEditBoxDesignLines();
DesignLines buildPictureBoxDesignLines();
DesignLines buildTableDesignLines();
DesignLines buildRadioButtonDesignLines();
DesignLines buildCheckBoxDesignLines();
DesignLines buildComboBoxDesignLines();
DesignLines buildPlayerDesignLines();
DesignLines buildTextBlockDesignLines();
DesignLines buildRectBarDesignLines();

}  // namespace tarvel
