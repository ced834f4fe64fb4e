// A colour picker: a drop-down of colours holding one colour 0x00BBGGRR.
#pragma once

#include <QComboBox>

#include <cstdint>

namespace tarvel {

class ColourPicker : public QComboBox {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget* parent = nullptr);

    uint32_t colour() const;
    // Setting from code is not a choice: colourChosen stays silent.
    void setColour(uint32_t bbggrr);

signals:
    // The user chose a colour.
    void colourChosen(uint32_t bbggrr);

private:
    int indexOf(uint32_t bbggrr);
};

// 0x00BBGGRR <-> QColor.
QColor colourFromBgr(uint32_t bbggrr);
uint32_t bgrFromColour(const QColor& colour);

}  // namespace tarvel
