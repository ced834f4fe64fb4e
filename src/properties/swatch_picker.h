// A small colour picker: a swatch button whose drop-down offers a palette.
// Its colour is a 0x00BBGGRR integer, as controls and settings hold colours.
#pragma once

#include <QToolButton>

class QMenu;

#include <cstdint>

namespace tarvel {

class SwatchPicker : public QToolButton {
    Q_OBJECT
public:
    explicit SwatchPicker(QWidget* parent = nullptr);

    uint32_t colour() const { return colour_; }
    // Setting the colour from code does not emit colourChanged.
    void setColour(uint32_t colour);
    // The user's pick: sets the colour and emits colourChanged.
    void pick(uint32_t colour);

signals:
    void colourChanged();

private:
    // The pop-up's swatches are made when it first opens.
    void buildPalette();
    void fillPalette(QMenu* menu);
    void updateSwatch();

    uint32_t colour_ = 0;
};

// 0x00BBGGRR to QColor and back.
QColor swatchColour(uint32_t colour);
uint32_t swatchBgr(const QColor& colour);

}  // namespace tarvel
