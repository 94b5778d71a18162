#pragma once

#include "session/memory_release.h"
#include "session/shell_state.h"

#include <QString>

// Marks a function of the result step active for the lifetime of the object: the wizard and the
// forms start nothing else meanwhile, and every way out (an exception included) clears the mark,
// after releasing the working memory when a reason is given.
class ActiveFunction {
public:
    explicit ActiveFunction(QString releaseReason = {}) : releaseReason_(std::move(releaseReason))
    {
        SetFunctionActive();
        RefreshAllCW();
    }
    ~ActiveFunction()
    {
        if (!releaseReason_.isEmpty())
            Speicherfreigabe(false, releaseReason_);
        SetFunctionInactive();
    }
    ActiveFunction(const ActiveFunction&) = delete;
    ActiveFunction& operator=(const ActiveFunction&) = delete;

private:
    QString releaseReason_;
};
