#pragma once

#include <QString>

#include <stdexcept>

// A programming error caught at run time (a lock entered twice, left without being held ...).
// It is raised, not reported, so that the global error handler shows it with its report.
class InternalError : public std::runtime_error {
public:
    InternalError(const QString& message, const QString& source)
        : std::runtime_error(message.toStdString()),
          source_(source)
    {}
    const QString& source() const { return source_; }

private:
    QString source_;
};
