// Rubber-band group selection: the per-kind selection routines, the eight
// outline marks around each selected component and the selection boxes.
#pragma once

#include "core/component_kind.h"
#include "core/globals.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <string>

class QWidget;

namespace tarvel {

// Wholly inside, at least one pixel to spare on every side.
bool insideRubberBand(const RubberBandRect& band, const QRect& component);
// Places of outline marks 1 to 8, clockwise from the top-left corner.
std::array<QPoint, 8> outlinePlaces(const QRect& component);
// The name a selection box carries: kind word and tag, the caption of radio
// buttons and check boxes, "高级表格" and the tag for tables.
std::string selectionBoxName(ComponentKind kind, const QWidget* component);

// Moves the kind's selection into its previous selection and selects its
// live, unlocked components inside rubberBandBounds.
void selectKindInRubberBand(ComponentKind kind);
void selectLabelsInRubberBand();
void selectButtonsInRubberBand();
void selectEditBoxesInRubberBand();
void selectPictureBoxesInRubberBand();
void selectRadioButtonsInRubberBand();
void selectCheckBoxesInRubberBand();
void selectComboBoxesInRubberBand();
void selectPlayersInRubberBand();
void selectTextBlocksInRubberBand();
void selectTablesInRubberBand();
void selectRectBarsInRubberBand();
// All eleven, in list order.
void selectAllInRubberBand();

// Removes the outline marks and empties the boxes and the selections.
void clearGroupSelectionOutlines();

}  // namespace tarvel
