#pragma once

#include <QApplication>

// The desktop application with the global error handler: an exception that no window handled is
// reported to the user, who may send a report to the support address.
class VeltrasondApplication : public QApplication {
    Q_OBJECT
public:
    VeltrasondApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports an unexpected error with what is on screen right now.
void reportUnexpectedError(const QString& message);
