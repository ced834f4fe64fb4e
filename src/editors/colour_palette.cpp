// Palette controls, the colour chart and the pick's writes.
#include "editors/colour_palette.h"

#include "core/globals.h"
#include "editors/typed_run.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

#include <array>

namespace tarvel {

namespace {

// The image and the widget share this size, which lets colourAt use a widget point as a pixel
// position without scaling.
constexpr QSize kChartSize{248, 153};
// Of the 153 rows, 0 to 127 hold the hues and 128 to 152 the plain colours.
constexpr int kStripHeight = 25;

// The strip's index in colourChartImage is worked out for 16 entries, so a change in their number
// must be made there too.
const std::array<QColor, 16>& plainColours() {
    static const std::array<QColor, 16> colours{
        QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(0, 0, 255),   QColor(255, 255, 0),
        QColor(0, 255, 255),   QColor(255, 0, 255),   QColor(255, 128, 0), QColor(128, 0, 255),
        QColor(128, 0, 0),     QColor(0, 128, 0),     QColor(0, 0, 128),   QColor(128, 128, 0),
        QColor(255, 255, 255), QColor(192, 192, 192), QColor(128, 128, 128), QColor(0, 0, 0)};
    return colours;
}

// Runs from a at t = 0 to b at t = 1. Adding 0.5 before the cut to int rounds to nearest: 255 to 0
// at t = 0.5 gives 128.
QColor mixed(const QColor& a, const QColor& b, double t) {
    auto part = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

QLabel* label(QGroupBox& box, const char* name, const char* caption, QRect geometry) {
    auto* l = new QLabel(QString::fromUtf8(caption), &box);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(geometry);
    return l;
}

// The clamp keeps both digit indexes within 0 to 15: 10 gives "0A", and 300 gives "FF".
std::string hexPart(int v) {
    static const char* digits = "0123456789ABCDEF";
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    return {digits[v / 16], digits[v % 16]};
}

}  // namespace

ColourChart::ColourChart(QWidget* parent) : QLabel(parent) {}

const QImage& ColourChart::image() const {
    static const QImage image = colourChartImage(kChartSize);
    return image;
}

void ColourChart::showEvent(QShowEvent* event) {
    // Only the first show finds the pixmap null; later ones keep the one already set.
    if (pixmap().isNull()) setPixmap(QPixmap::fromImage(image()));
    QLabel::showEvent(event);
}

ScreenColour ColourChart::colourAt(QPoint local) const {
    if (!image().rect().contains(local)) return {};
    const QColor c = image().pixelColor(local);
    return {c.red(), c.green(), c.blue()};
}

void ColourChart::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // The point goes out in screen coordinates, the form colourUnderPointer takes for both the
    // screen read and the chart lookup.
    if (event->button() == Qt::LeftButton) emit leftPressed(event->globalPosition().toPoint());
}

QImage colourChartImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A size no taller than the strip leaves no hue rows, and the plain colours fill the whole
    // image.
    const int hueRows = size.height() - kStripHeight;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            QColor c;
            if (y < hueRows) {
                // The hue stops at 359, the highest QColor accepts: at width 248, x = 0 gives 0
                // and x = 247 gives 359. The max guards the division for an image one pixel wide.
                const QColor hue = QColor::fromHsv(359 * x / std::max(1, size.width() - 1), 255, 255);
                // At 128 hue rows t is 0 in row 0 (white) and 1 in row 127 (black). The pure hue
                // lies at t = 0.5, between rows 63 and 64, where the mix changes its pair of
                // colours.
                const double t = static_cast<double>(y) / std::max(1, hueRows - 1);
                c = t < 0.5 ? mixed(Qt::white, hue, t * 2) : mixed(hue, Qt::black, (t - 0.5) * 2);
            } else {
                // At width 248 each colour is 15 or 16 pixels wide: x = 15 still gives index 0, x
                // = 16 gives 1, and x = 247 gives 15, so the index stays in the array.
                c = plainColours()[static_cast<size_t>(x * 16 / size.width())];
            }
            image.setPixelColor(x, y, c);
        }
    return image;
}

// The three numbers at the end are chartX, redX and greenX. The fields are filled by position, so
// their order here must follow the struct.
const PaletteNames& htmlPaletteNames() {
    static const PaletteNames n{"HTML_图片框", "标签3",        "HTML_标签红", "HTML_标签绿",  "HTML_标签蓝",
                                "HTML_标签合值", "合值_编辑框", "HTML_颜色选择器", 3, 55, 82};
    return n;
}

const PaletteNames& cssPaletteNames() {
    static const PaletteNames n{"CSS_图片框",   "标签2",           "CSS_标签红",     "CSS_标签绿", "CSS_标签蓝",
                                "CSS_标签合值", "CSS_合值_编辑框", "CSS_颜色选择器", 4, 56, 84};
    return n;
}

// Apart from the chart and the label of the last value, these controls carry CSS_ names ending in
// 1; the positions equal those of the CSS palette.
const PaletteNames& jsPaletteNames() {
    static const PaletteNames n{"JS_图片框",     "标签1",            "CSS_标签红1",     "CSS_标签绿1", "CSS_标签蓝1",
                                "CSS_标签合值1", "CSS_合值_编辑框1", "CSS_颜色选择器1", 4, 56, 84};
    return n;
}

// The group box is the parent of every control made here and deletes them with itself; the
// returned struct only points at them. The two fixed captions are not returned, as
// showPaletteTexts does not change them.
PaletteControls buildColourPalette(QGroupBox& box, const PaletteNames& names) {
    PaletteControls c;
    c.chart = new ColourChart(&box);
    c.chart->setObjectName(QString::fromUtf8(names.chart));
    c.chart->setGeometry(names.chartX, 13, kChartSize.width(), kChartSize.height());
    label(box, names.lastValueLabel, "上次的值", {4, 167, 50, 16});
    c.red = label(box, names.red, "红", {names.redX, 166, 26, 16});
    c.green = label(box, names.green, "绿", {names.greenX, 167, 28, 16});
    c.blue = label(box, names.blue, "蓝", {112, 167, 26, 16});
    label(box, names.combinedLabel, "合值", {138, 167, 24, 16});
    c.value = new QLineEdit(&box);
    c.value->setObjectName(QString::fromUtf8(names.value));
    c.value->setGeometry(162, 166, 50, 18);
    c.picker = new SwatchPicker(&box);
    c.picker->setObjectName(QString::fromUtf8(names.picker));
    c.picker->setGeometry(212, 166, 40, 19);
    return c;
}

PaletteTexts paletteTexts(ScreenColour colour) {
    const std::string rr = hexPart(colour.red), gg = hexPart(colour.green), bb = hexPart(colour.blue);
    return {gb("红") + rr, gb("绿") + gg, gb("蓝") + bb, "#" + rr + gg + bb};
}

void showPaletteTexts(PaletteControls& controls, const PaletteTexts& texts) {
    controls.red->setText(fromGb(texts.red));
    controls.green->setText(fromGb(texts.green));
    controls.blue->setText(fromGb(texts.blue));
    // Without the blocker, filling the box would emit textChanged to its listeners as a change of
    // the value.
    const QSignalBlocker block(controls.value);
    controls.value->setText(fromGb(texts.value));
}

// A readable screen wins even when the pointer is off the chart. The chart answers only while it
// is visible and holds the point.
ScreenColour colourUnderPointer(const ColourChart& chart, QPoint globalPos, ScreenColour fallback) {
    if (screenGrabAvailable()) return screenPixelColour(globalPos);
    const QPoint local = chart.mapFromGlobal(globalPos);
    if (chart.rect().contains(local) && chart.isVisible()) return chart.colourAt(local);
    return fallback;
}

PaletteWrite htmlPaletteWrite(const std::string& colourText, const std::string& editorUtf8, int caret) {
    Globals& g = globals();
    const HintAnchor& a = g.openHintAnchor;
    PaletteWrite w;
    if (g.htmlPaletteReplaces) {
        // From the "#" up to the caret of the Backspace that opened the palette.
        w.replacement = keptOnStretch({a.lineStart + a.markBytePos - 1, a.caret, colourText}, g.anchorStretch,
                                      editorUtf8, caret);
        w.giveFocus = true;
    } else {
        // Start and end are equal, so this inserts and removes nothing.
        w.replacement = keptOnStretch({g.paletteInsertPos + 1, g.paletteInsertPos + 1, colourText},
                                      g.paletteInsertStretch, editorUtf8, caret);
    }
    g.htmlTypedCount = 0;
    return w;
}

PaletteWrite cssPaletteWrite(const std::string& colourText, const std::string& editorUtf8, int selectionStart,
                             int selectionEnd) {
    Globals& g = globals();
    HintAnchor& a = g.openHintAnchor;
    PaletteWrite w;
    const TextReplacement shown{a.lineStart + a.markBytePos, a.caret, colourText + ";"};
    // Both conditions are needed: the palette was opened on an existing "#" value, and the text
    // there is still what Backspace saw. Otherwise the selection is overwritten, or with an empty
    // selection the colour goes in at the caret, and the focus is not asked for.
    if (g.cssPaletteReplaces && placeStands(shown, g.anchorStretch, editorUtf8)) {
        w.replacement = shown;
        w.giveFocus = true;
    } else {
        w.replacement = {selectionStart, selectionEnd, colourText + ";"};
    }
    a.lastSpacePos = 0;
    g.cssTypedCount = 0;
    return w;
}

}  // namespace tarvel
