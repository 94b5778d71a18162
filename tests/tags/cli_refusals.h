#pragma once

#include "../app/cli_run.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>

// A call of veltrasond-cli that must be refused as wrong, with the text it must show.
struct CliRefusal {
    QStringList args;
    const char* refusal;
};

// Each call, on the folder and with the questions answered Yes, ends with exit code 2 and the text.
inline void expectRefusals(std::initializer_list<CliRefusal> cases, const QString& folder)
{
    for (const CliRefusal& c : cases) {
        const CliRun result = cli(QStringList{"--yes"} + c.args + QStringList{folder});
        EXPECT_EQ(result.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.refusal))) << result.err.toStdString();
    }
}
