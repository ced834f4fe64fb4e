// Background and text colours of controls, as 0x00BBGGRR colours.
#pragma once

#include <cstdint>

class QWidget;

namespace tarvel {

void setBackgroundColour(QWidget* widget, uint32_t bbggrr);
uint32_t backgroundColour(const QWidget* widget);
void setTextColour(QWidget* widget, uint32_t bbggrr);
uint32_t textColour(const QWidget* widget);
// The header of a grid.
void setHeaderBackgroundColour(QWidget* grid, uint32_t bbggrr);

}  // namespace tarvel
