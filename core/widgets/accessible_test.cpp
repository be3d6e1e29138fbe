#include "core/widgets/accessible.h"

#include <QAccessibleInterface>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace tandelo;

// An assistive tool that counted a scroll area's children before the area changed asks for an
// index that is gone: it gets nothing, and the content stays reachable through the viewport.
TEST(Accessible, AScrollAreaAnswersAChildIndexThatIsGoneWithNothing)
{
    installAccessibleFactories();
    QScrollArea area;
    auto* content = new QLabel(QStringLiteral("A long text"));
    content->setMinimumSize(600, 600);
    area.setWidget(content);
    area.resize(200, 100);
    area.show();

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&area);
    ASSERT_NE(iface, nullptr);
    const int before = iface->childCount();
    ASSERT_GT(before, 0);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const int index : {before, before + 1, 1000, -1})
        EXPECT_EQ(iface->child(index), nullptr) << index;

    QAccessibleInterface* viewport = nullptr;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i); child && child->object() == area.viewport())
            viewport = child;
    ASSERT_NE(viewport, nullptr);
    ASSERT_EQ(viewport->childCount(), 1);
    EXPECT_EQ(viewport->child(0)->object(), content);
    EXPECT_EQ(viewport->parent(), iface);
}
