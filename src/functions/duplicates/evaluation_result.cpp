/*
 * Builds the evaluation's snapshot from the duplicate table and answers lookups by group or by
 * row. Each table row r becomes element r of files_ and carries r as its tableIndex, which is why
 * file() and rename() can index directly.
 */
#include "functions/duplicates/evaluation_result.h"

#include "storage/dyn_grid.h"

#include <algorithm>

TEvaluationResult TEvaluationResult::copyOf(const TdynGrid& table)
{
    TEvaluationResult result;
    const int columns = table.colcount();
    for (int r = 0; r < table.rowcount(); ++r) {
        // Columns beyond the table's width read as empty, so a narrow table gives empty fields and
        // group 0.
        const auto cell = [&](int c) { return c < columns ? table.getcell(c, r) : QString(); };
        REvaluationFile f;
        f.tableIndex = r;
        f.path = cell(0);
        f.info = cell(1);
        f.size = cell(2);
        // A negative or non-numeric group becomes 0, and group() never returns group 0. Column 4
        // is not read.
        f.group = std::max(0, cell(3).trimmed().toInt());
        f.vglinfo = cell(5);
        result.files_.append(f);
    }
    return result;
}

int TEvaluationResult::maxGroup() const
{
    int max = 0;
    for (const REvaluationFile& f : files_)
        max = std::max(max, f.group);
    return max;
}

QList<REvaluationFile> TEvaluationResult::group(int n) const
{
    QList<REvaluationFile> members;
    // Group 0 or below means no group, so nothing is returned without scanning.
    if (n <= 0)
        return members;
    for (const REvaluationFile& f : files_)
        if (f.group == n)
            members.append(f);
    return members;
}

std::optional<REvaluationFile> TEvaluationResult::file(int tableIndex) const
{
    if (tableIndex < 0 || tableIndex >= files_.size())
        return std::nullopt;
    return files_.at(tableIndex);
}

void TEvaluationResult::rename(int tableIndex, const QString& path)
{
    if (tableIndex >= 0 && tableIndex < files_.size())
        files_[tableIndex].path = path;
}
