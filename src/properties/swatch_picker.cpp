// Colour picker swatch and palette pop-up.
#include "properties/swatch_picker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace tarvel {
namespace {

// The palette of the usual desktop colour picker, as 0xRRGGBB.
constexpr uint32_t kPalette[] = {
    0xFFFFFF, 0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0,
    0xFF80FF, 0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0,
    0xFF00FF, 0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040,
    0xFF0080, 0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080,
    0x8000FF, 0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040,
    0x400080, 0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0xFFA8FF,
};
constexpr int kPaletteColumns = 8;

}  // namespace

QColor swatchColour(uint32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

uint32_t swatchBgr(const QColor& colour) {
    return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
}

SwatchPicker::SwatchPicker(QWidget* parent) : QToolButton(parent) {
    setPopupMode(QToolButton::InstantPopup);
    setFocusPolicy(Qt::NoFocus);
    buildPalette();
    updateSwatch();
}

void SwatchPicker::setColour(uint32_t colour) {
    colour_ = colour & 0xFFFFFF;
    updateSwatch();
}

void SwatchPicker::pick(uint32_t colour) {
    setColour(colour);
    emit colourChanged();
}

void SwatchPicker::buildPalette() {
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (menu->isEmpty()) fillPalette(menu);
    });
    setMenu(menu);
}

void SwatchPicker::fillPalette(QMenu* menu) {
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < int(std::size(kPalette)); ++i) {
        const QColor c = QColor::fromRgb(kPalette[i]);
        auto* swatch = new QToolButton(grid);
        swatch->setFixedSize(18, 18);
        swatch->setStyleSheet(QString("background:%1;border:1px solid #808080;").arg(c.name()));
        connect(swatch, &QToolButton::clicked, this, [this, menu, c] {
            menu->close();
            pick(swatchBgr(c));
        });
        layout->addWidget(swatch, i / kPaletteColumns, i % kPaletteColumns);
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(grid);
    menu->addAction(action);
    menu->addSeparator();
    menu->addAction(QString::fromUtf8("其他颜色..."), this, [this] {
        auto* dialog = new QColorDialog(swatchColour(colour_), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, this,
                [this](const QColor& c) { pick(swatchBgr(c)); });
        dialog->open();
    });
}

void SwatchPicker::updateSwatch() {
    QPixmap pixmap(16, 12);
    pixmap.fill(swatchColour(colour_));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 11);
    setIcon(QIcon(pixmap));
}

}  // namespace tarvel
