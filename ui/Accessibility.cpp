#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QWidget>

namespace omq {

namespace {
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // A plain widget reads as a filler, which screen readers pass over; the
    // paint box holds the chart, read with its name (the title) and
    // description (the day's values).
    if (className == QLatin1String("TPaintBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}
} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void reportCheckChanges(QAction *action)
{
    QObject::connect(action, &QAction::toggled, action, [action] {
        if (!QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(action, changed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace omq
