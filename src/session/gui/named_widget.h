#pragma once

#include <QString>
#include <QWidget>

#include <utility>

// A child widget made with its object name, by which tests and the accessibility mode find it. The
// arguments come before the parent, as Qt's constructors take them (a caption, say).
template <typename Widget, typename... Args>
Widget* namedWidget(const QString& name, QWidget* parent, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}
