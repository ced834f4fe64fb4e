// The editors' colour palettes: a colour chart, the red, green and blue
// captions, the combined "#RRGGBB" box and a colour picker inside the
// palette group box; and the steps of a pick over plain data.
#pragma once

#include "editors/html_hints.h"
#include "platform/screen.h"

#include <QImage>
#include <QLabel>

#include <string>

class QGroupBox;
class QLineEdit;

namespace tarvel {

class SwatchPicker;

// The chart the user clicks into; it reports the press where it happened.
class ColourChart : public QLabel {
    Q_OBJECT
public:
    explicit ColourChart(QWidget* parent = nullptr);
    // The chart's picture, made at its first use and shared by every chart.
    const QImage& image() const;
    // The chart's colour at a point of the chart; black outside it.
    ScreenColour colourAt(QPoint local) const;

signals:
    void leftPressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The picture goes on at the first show: the charts start hidden.
    void showEvent(QShowEvent* event) override;
};

// Hues across, light to dark down, and a strip of plain colours below.
QImage colourChartImage(QSize size);

// The object names of one palette's controls and the places that differ.
struct PaletteNames {
    const char* chart;
    const char* lastValueLabel;
    const char* red;
    const char* green;
    const char* blue;
    const char* combinedLabel;
    const char* value;
    const char* picker;
    int chartX;
    int redX;
    int greenX;
};
const PaletteNames& htmlPaletteNames();
const PaletteNames& cssPaletteNames();
const PaletteNames& jsPaletteNames();

struct PaletteControls {
    ColourChart* chart = nullptr;
    QLabel* red = nullptr;
    QLabel* green = nullptr;
    QLabel* blue = nullptr;
    QLineEdit* value = nullptr;
    SwatchPicker* picker = nullptr;
};
PaletteControls buildColourPalette(QGroupBox& box, const PaletteNames& names);

// The captions a pick shows (GB2312): "红FF", "绿00", "蓝00" and "#FF0000".
struct PaletteTexts {
    std::string red;
    std::string green;
    std::string blue;
    std::string value;
};
PaletteTexts paletteTexts(ScreenColour colour);
void showPaletteTexts(PaletteControls& controls, const PaletteTexts& texts);

// The colour under the pointer pressed on the chart: read from the screen
// where the platform allows it, else from the chart itself; fallback when
// the pointer is off the chart and the screen cannot be read.
ScreenColour colourUnderPointer(const ColourChart& chart, QPoint globalPos, ScreenColour fallback);

// What a pick writes into its editor; updates the hint state. A place whose
// text has moved since the palette was shown is not written: the colour goes
// in at the caret (HTML) or over the selection (CSS) instead.
struct PaletteWrite {
    TextReplacement replacement;
    bool giveFocus = false;
};
PaletteWrite htmlPaletteWrite(const std::string& colourText, const std::string& editorUtf8, int caret);
// selectionStart, selectionEnd: the CSS editor's selection at the pick.
PaletteWrite cssPaletteWrite(const std::string& colourText, const std::string& editorUtf8, int selectionStart,
                             int selectionEnd);

}  // namespace tarvel
