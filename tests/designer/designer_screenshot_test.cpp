// The designer with a few drawn components beside the component box, as a
// picture: saved when TARVEL_SCREENSHOT_DIR names a folder.
#include "designer_fixture.h"

#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "platform/text.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdlib>

namespace tarvel::test {
namespace {

using K = ComponentKind;

void draw(K kind, const std::string& number, QRect r) {
    const ControlRef ref = copyComponentTemplate(kind);
    QWidget* w = controlWidget(ref);
    w->setGeometry(r);
    setTag(w, number);
    if (kind != K::EditBox && kind != K::Table && kind != K::ComboBox) setControlText(w, kindWord(kind) + number);
    w->show();
    globals().kind(kind).controls.push_back(ref);
}

TEST_F(DesignerFixture, PictureOfTheDesignerAndTheBox) {
    designer->onDesignerWindowCreated();
    host->resize(1400, 620);
    designer->setGeometry(10, 60, 1240, 520);
    designer->setCaption(QString::fromUtf8("我的主页"));
    host->show();
    designer->show();
    draw(K::Label, "1", {40, 30, 120, 24});
    draw(K::Button, "1", {40, 70, 90, 30});
    draw(K::EditBox, "1", {40, 120, 200, 60});
    draw(K::RadioButton, "1", {260, 30, 90, 24});
    draw(K::CheckBox, "1", {260, 60, 90, 24});
    draw(K::Table, "1", {260, 100, 128, 96});
    draw(K::RectBar, "1", {420, 30, 120, 40});
    QTest::mouseClick(box->entry(K::Button), Qt::LeftButton);
    const QPixmap picture = host->grab();
    EXPECT_EQ(picture.size(), host->size() * picture.devicePixelRatio());
    EXPECT_TRUE(box->isPressed(K::Button));
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(picture.save(QDir(QString::fromLocal8Bit(dir)).filePath("designer.png")));
    }
}

}  // namespace
}  // namespace tarvel::test
