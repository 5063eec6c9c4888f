#include "controllock.h"

namespace {

// A widget's own state: a widget disabled only through its parent counts as enabled.
bool ownEnabledState(const QWidget *widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

bool ownEnabledState(const QAction *action)
{
    return action->isEnabled();
}

template<typename Control>
void holdDisabled(const QList<Control *> &controls, QList<QPair<QPointer<Control>, bool>> &states)
{
    for (Control *control : controls) {
        if (!control)
            continue;
        states.append({control, ownEnabledState(control)});
        control->setEnabled(false);
    }
}

template<typename Control>
void giveBack(QList<QPair<QPointer<Control>, bool>> &states)
{
    for (const auto &[control, wasEnabled] : std::as_const(states)) {
        if (control)
            control->setEnabled(wasEnabled);
    }
    states.clear();
}

} // namespace

void ControlLock::lock(const QList<QWidget *> &widgets, const QList<QAction *> &actions)
{
    release();
    holdDisabled(widgets, widgetStates);
    holdDisabled(actions, actionStates);
}

void ControlLock::release()
{
    giveBack(widgetStates);
    giveBack(actionStates);
}
