#include "core/widgets/accessible.h"

#include <QAccessibleWidget>
#include <QMetaObject>

namespace tandelo {
namespace {

constexpr char roleProperty[] = "tdAccessibleRole";

class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role)
    {
        if (role == QAccessible::Button)
            addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled()) {
            QMetaObject::invokeMethod(widget(), "activate", Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

// Qt's own interface for scroll areas hands out a child by its index without checking it, and
// an assistive tool that counted the children before the area changed (a scroll bar hidden, a
// page replaced) asks for one that is gone: the program then reads past the list and crashes.
// The plain widget interface checks the index and lists the same children (the viewport with the
// content, the scroll bars' containers).
QAccessibleInterface* scrollAreaFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
}

} // namespace

void installAccessibleFactories()
{
    // Factories are asked newest first, and the application installs Qt's own when it is made:
    // ours go in once after that.
    static const bool installed = [] {
        QAccessible::installFactory(scrollAreaFactory);
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installAccessibleFactories();
    widget->setProperty(roleProperty, int(role));
}

} // namespace tandelo
