// Polish requests swept off the queue: the widgets that still need theirs
// get them back.
#include "platform/polish_requests.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

bool polished(const QWidget& w) { return w.testAttribute(Qt::WA_WState_Polished); }

TEST(PolishRequests, OnlyTheWidgetsNotPolishedAndKeptGetTheirRequestBack) {
    QLabel waiting, done, left;
    done.ensurePolished();
    requeuePolishRequests([&left](const QWidget* w) { return w != &left; });
    EXPECT_FALSE(polished(waiting));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    EXPECT_TRUE(polished(waiting));
    EXPECT_TRUE(polished(done));
    EXPECT_FALSE(polished(left));
}

}  // namespace
}  // namespace tarvel
