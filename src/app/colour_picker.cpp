// Colour picker over a combo box of swatches.
#include "app/colour_picker.h"

#include <QPixmap>
#include <QSignalBlocker>

#include <array>

namespace tarvel {
namespace {
// The usual sixteen colours of a colour drop-down, as 0x00BBGGRR.
constexpr std::array<uint32_t, 16> kPresets{
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
};

QIcon swatch(uint32_t bbggrr) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colourFromBgr(bbggrr));
    return QIcon(pixmap);
}
}  // namespace

QColor colourFromBgr(uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

uint32_t bgrFromColour(const QColor& colour) {
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

ColourPicker::ColourPicker(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(24, 12));
    for (uint32_t c : kPresets) addItem(swatch(c), QString(), c);
    connect(this, &QComboBox::activated, this, [this](int) { emit colourChosen(colour()); });
}

uint32_t ColourPicker::colour() const { return currentData().toUInt(); }

void ColourPicker::setColour(uint32_t bbggrr) {
    const QSignalBlocker block(this);
    setCurrentIndex(indexOf(bbggrr & 0xFFFFFF));
}

int ColourPicker::indexOf(uint32_t bbggrr) {
    const int found = findData(bbggrr);
    if (found >= 0) return found;
    addItem(swatch(bbggrr), QString(), bbggrr);
    return count() - 1;
}

}  // namespace tarvel
