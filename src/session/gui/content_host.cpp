/*
 * Hosts forms inside the main window's menu and content panels. Registered factories create forms
 * by class name, the first child implementing iCWInterface counts as the hosted form, and
 * replacing a form first asks the old one to close. Factories, the main interface and the fallback
 * form name live in session state. Without a main interface, the show calls do nothing and the get
 * calls return null.
 */
#include "session/gui/content_host.h"

#include "session/session.h"

#include <QLayout>
#include <QMap>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <stdexcept>

namespace {
// What the session's forms are made from, and the window that hosts them.
struct FormHost {
    QMap<QString, FormFactory> factories;
    iMainInterface* main = nullptr;
    QString fallback;
};

QMap<QString, FormFactory>& factories() { return session().state<FormHost>().factories; }

iMainInterface*& currentMain() { return session().state<FormHost>().main; }

// The hosted form of a container: its first child that is a form.
QWidget* hostedForm(QWidget* container)
{
    if (container == nullptr)
        return nullptr;
    // Only direct children are searched, in child order, so a more deeply nested form is not
    // found.
    for (QObject* child : container->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && dynamic_cast<iCWInterface*>(widget))
            return widget;
    return nullptr;
}

QWidget* matching(QWidget* form, const QString& formClass)
{
    // An empty class name matches any hosted form.
    if (form == nullptr || (!formClass.isEmpty() && formClass != QLatin1String(form->metaObject()->className())))
        return nullptr;
    return form;
}

QVBoxLayout* fillLayout(QWidget* container)
{
    if (auto* layout = qobject_cast<QVBoxLayout*>(container->layout()))
        return layout;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
}  // namespace

void registerForm(const QString& formClass, FormFactory factory) { factories().insert(formClass, std::move(factory)); }

bool isFormRegistered(const QString& formClass) { return factories().contains(formClass); }

void setMainInterface(iMainInterface* main) { currentMain() = main; }

iMainInterface* mainInterface() { return currentMain(); }

void CreateCW(QWidget* container, const QString& formClass)
{
    QWidget* existing = hostedForm(container);
    // A form of the requested class that is already hosted is kept, so creating the same class
    // twice leaves one form.
    if (matching(existing, formClass))
        return;
    if (existing) {
        // If the old form vetoes in closeQuery or refuses close, nothing changes and no new form
        // is made.
        if (!dynamic_cast<iCWInterface*>(existing)->closeQuery() || !existing->close())
            return;
        // Detaching before deleteLater keeps hostedForm from finding the old form while its
        // deletion is pending, so the new form becomes the first child.
        existing->setParent(nullptr);
        existing->deleteLater();
    }
    const auto factory = factories().find(formClass);
    // An unknown class name throws, with the name appended to "CreateCW".
    if (factory == factories().end())
        throw std::runtime_error(("CreateCW" + formClass).toStdString());
    QWidget* form = nullptr;
    try {
        form = (*factory)(container);
    } catch (const std::exception& e) {
        // The factory's error is thrown again with the class name added to its message.
        throw std::runtime_error(("CreateCW() " + formClass + " " + QString::fromLocal8Bit(e.what())).toStdString());
    }
    // A null result, or one that is not an iCWInterface, is deleted and reported with the same
    // message as an unknown class.
    if (form == nullptr || dynamic_cast<iCWInterface*>(form) == nullptr) {
        delete form;
        throw std::runtime_error(("CreateCW" + formClass).toStdString());
    }
    form->setParent(container);
    // Qt::Widget lets a form built as a top-level window embed in the panel.
    form->setWindowFlags(Qt::Widget);
    fillLayout(container)->addWidget(form);
    form->show();
}

void ShowMenuCW(const QString& formClass)
{
    if (iMainInterface* main = mainInterface())
        CreateCW(main->menuPanel(), formClass);
}

void ShowCW(const QString& formClass)
{
    iMainInterface* main = mainInterface();
    if (main == nullptr)
        return;
    CreateCW(main->contentPanel(), formClass);
    main->refreshMain();
}

iCWInterface* GetCW(const QString& formClass)
{
    iMainInterface* main = mainInterface();
    return main ? dynamic_cast<iCWInterface*>(matching(hostedForm(main->contentPanel()), formClass)) : nullptr;
}

iCWInterface* GetMenuCW(const QString& formClass)
{
    iMainInterface* main = mainInterface();
    return main ? dynamic_cast<iCWInterface*>(matching(hostedForm(main->menuPanel()), formClass)) : nullptr;
}

iCWDragDropInterface* GetCWDragDrop(const QString& formClass)
{
    iMainInterface* main = mainInterface();
    return main ? dynamic_cast<iCWDragDropInterface*>(matching(hostedForm(main->contentPanel()), formClass)) : nullptr;
}

void CloseCW()
{
    iMainInterface* main = mainInterface();
    if (main == nullptr)
        return;
    QWidget* form = hostedForm(main->contentPanel());
    // The fallback form itself is not closed here, so a shown fallback stays in the content panel.
    if (form == nullptr || isFallbackContentForm(QString::fromLatin1(form->metaObject()->className())))
        return;
    if (!form->close())
        return;
    form->setParent(nullptr);
    form->deleteLater();
    const QString& fallback = session().state<FormHost>().fallback;
    // With no registered fallback, the content panel is left empty.
    if (isFormRegistered(fallback))
        CreateCW(main->contentPanel(), fallback);
    main->refreshMain();
}

void setFallbackContentForm(const QString& formClass) { session().state<FormHost>().fallback = formClass; }

bool isFallbackContentForm(const QString& formClass)
{
    const QString& fallback = session().state<FormHost>().fallback;
    // An empty fallback name matches no form, so without a fallback every content form can be
    // closed.
    return !fallback.isEmpty() && formClass == fallback;
}
