// Where each colour area's colour goes on the live interface: a picked
// colour, the area's cancel box and "取消所有设置" each have their targets.
#pragma once

#include <cstdint>

namespace tarvel {

class MainWindow;

enum class AreaTargetUse { Picked, Cancelled, AllCancelled };

// Colours area 1 to 23's targets for the given use; areas 16 and 17 have none.
void colourAreaTargets(MainWindow& window, int area, AreaTargetUse use, uint32_t colour);

}  // namespace tarvel
